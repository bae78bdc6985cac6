#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

const TKind *FindKind(std::string_view Name)
{
    for (const TKind *Kind : Kinds)
        if (Kind->Name() == Name)
            return Kind;
    return nullptr;
}

} // namespace detail
NADREVO_END_NAMESPACE
