#include "cli/CliMain.h"
#include "cli/Language.h"

#include <cstdlib>

int main(int argc, char **argv)
{
    return CliMain(
        argc, argv,
        LocaleLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}
