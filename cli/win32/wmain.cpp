// The Windows entry: the arguments arrive in UTF-16 and go on in UTF-8, and pipes and files
// carry the same bytes as on every other platform; a console is written in UTF-16 (see
// StreamWrite.cpp), so its code page is left alone. Messages are in Chinese where the user's
// Windows is.
#include "cli/CliMain.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t *Text)
{
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text, -1, nullptr, 0, nullptr, nullptr);
    std::string Converted(Size > 0 ? Size - 1 : 0, '\0');
    if (Size > 1)
        WideCharToMultiByte(CP_UTF8, 0, Text, -1, Converted.data(), Size, nullptr, nullptr);
    return Converted;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    std::vector<std::string> Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments.push_back(Utf8(argv[I]));
    std::vector<char *> Pointers;
    for (std::string &Argument : Arguments)
        Pointers.push_back(Argument.data());
    Pointers.push_back(nullptr);

    // Lines end in LF, as elsewhere; a CR before it on input is ignored anyway.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Windows keeps the language in the user's settings, not in the environment.
    const bool Chinese =
        GetUserDefaultUILanguage() == MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
    return CliMain(argc, Pointers.data(),
                   Chinese ? nadrevo::Language::TraditionalChinese : nadrevo::Language::English);
}
