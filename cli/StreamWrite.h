#pragma once

#include <cstdio>
#include <string_view>

// Writes Bytes, UTF-8, out to a standard stream at once. Where the stream is a console on
// Windows, it gets the text as UTF-16, whatever the console's code page; pipes and files get the
// bytes as they are. False on failure, with errno set: EPIPE when the reader has gone.
bool WriteToStream(std::FILE *Stream, std::string_view Bytes);
