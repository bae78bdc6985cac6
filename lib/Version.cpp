#include <nadrevo/version.h>

namespace nadrevo::inline v1 {

std::string_view Version()
{
    return NADREVO_VERSION_STRING;
}

} // namespace nadrevo::inline v1
