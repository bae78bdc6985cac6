#include <nadrevo/version.h>

NADREVO_BEGIN_NAMESPACE

std::string_view Version()
{
    return NADREVO_VERSION_STRING;
}

NADREVO_END_NAMESPACE
