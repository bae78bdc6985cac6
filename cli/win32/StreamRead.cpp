// A console is read as it is typed, in UTF-16, so that Chinese typed by an input method comes
// whole whatever the console's code page, and Ctrl+Z ends the typing as Windows programs take it.
#include "cli/StreamRead.h"

#include <windows.h>

#include <io.h>

#include <string>

namespace {

HANDLE HandleOf(std::FILE *Stream)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(Stream)));
}

} // namespace

bool IsConsole(std::FILE *Stream)
{
    DWORD Mode = 0;
    return GetConsoleMode(HandleOf(Stream), &Mode) != 0;
}

TConsoleRead ReadConsoleText(std::FILE *Stream, char *Into, std::size_t Size)
{
    // A UTF-16 unit makes at most three bytes of UTF-8; one unit is kept for the rest of a pair
    // that the room would cut in two.
    std::wstring Typed(Size / 3, L'\0');
    DWORD Got = 0;
    if (!ReadConsoleW(HandleOf(Stream), Typed.data(), static_cast<DWORD>(Typed.size() - 1), &Got,
                      nullptr))
        return {.Bytes = 0, .Ended = false, .Failed = true};
    if (Got > 0 && Typed[Got - 1] >= 0xD800 && Typed[Got - 1] <= 0xDBFF) {
        DWORD Rest = 0;
        if (ReadConsoleW(HandleOf(Stream), Typed.data() + Got, 1, &Rest, nullptr))
            Got += Rest;
    }
    if (Got == 0 || Typed[0] == L'\x1A')
        return {.Bytes = 0, .Ended = true, .Failed = false};
    const int Bytes = WideCharToMultiByte(CP_UTF8, 0, Typed.data(), static_cast<int>(Got), Into,
                                          static_cast<int>(Size), nullptr, nullptr);
    return {.Bytes = static_cast<std::size_t>(Bytes), .Ended = false, .Failed = Bytes <= 0};
}
