// Everywhere but Windows a terminal is a stream like any other.
#include "cli/StreamRead.h"

bool IsConsole(std::FILE *)
{
    return false;
}

TConsoleRead ReadConsoleText(std::FILE *, char *, std::size_t)
{
    return {.Bytes = 0, .Ended = false, .Failed = true};
}
