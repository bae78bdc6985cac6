#include "generation/DigitSource.h"

#include <nadrevo/generate.h>

#include <ctime>

NADREVO_BEGIN_NAMESPACE

std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(std::time(nullptr));
}

NADREVO_END_NAMESPACE
