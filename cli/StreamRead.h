#pragma once

#include <cstddef>
#include <cstdio>

// What a user types into a console on Windows, where typed input comes as UTF-16 from the
// console itself and a line is ended by Enter; elsewhere a terminal is read as any stream is.

// Whether Stream is a Windows console; never elsewhere.
bool IsConsole(std::FILE *Stream);

// One read of what the user has typed, waiting until a line is ended: the text as UTF-8 in Into,
// up to Size bytes (16 at least), with its CR LF. Ended where the user ended the typing, with
// Ctrl+Z at the start of a line and Enter, as Windows programs take it.
struct TConsoleRead
{
    std::size_t Bytes = 0;
    bool Ended = false;
    bool Failed = false;
};
TConsoleRead ReadConsoleText(std::FILE *Stream, char *Into, std::size_t Size);
