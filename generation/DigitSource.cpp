#include "generation/DigitSource.h"

#include <ctime>

NADREVO_BEGIN_NAMESPACE
namespace detail {

std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

} // namespace detail
NADREVO_END_NAMESPACE
