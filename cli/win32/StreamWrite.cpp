// A console is written in UTF-16, so that Chinese shows in any code page; anything else gets the
// bytes as they are, as on every other platform.
#include "cli/StreamWrite.h"

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

bool WriteToConsole(HANDLE Console, std::string_view Bytes)
{
    std::wstring Text(Bytes.size(), L'\0'); // never more UTF-16 units than bytes
    Text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, Bytes.data(), static_cast<int>(Bytes.size()), Text.data(),
                            static_cast<int>(Text.size()))));
    for (std::size_t Done = 0; Done < Text.size();) {
        DWORD Written = 0;
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Text.size() - Done, 16384));
        if (!WriteConsoleW(Console, Text.data() + Done, Chunk, &Written, nullptr) || Written == 0) {
            errno = EIO;
            return false;
        }
        Done += Written;
    }
    return true;
}

bool WriteToFile(HANDLE File, std::string_view Bytes)
{
    for (std::size_t Done = 0; Done < Bytes.size();) {
        DWORD Written = 0;
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Bytes.size() - Done, 1 << 20));
        if (!WriteFile(File, Bytes.data() + Done, Chunk, &Written, nullptr)) {
            const DWORD Error = GetLastError();
            const bool ReaderGone = Error == ERROR_NO_DATA || Error == ERROR_BROKEN_PIPE ||
                                    Error == ERROR_PIPE_NOT_CONNECTED;
            const bool Full = Error == ERROR_DISK_FULL || Error == ERROR_HANDLE_DISK_FULL;
            errno = ReaderGone ? EPIPE : Full ? ENOSPC : EIO;
            return false;
        }
        Done += Written;
    }
    return true;
}

} // namespace

bool WriteToStream(std::FILE *Stream, std::string_view Bytes)
{
    // Nothing else writes through the stream's own buffer, but empty it all the same.
    if (std::fflush(Stream) != 0)
        return false;
    const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(Stream)));
    if (Handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    DWORD Mode = 0;
    if (GetConsoleMode(Handle, &Mode))
        return WriteToConsole(Handle, Bytes);
    return WriteToFile(Handle, Bytes);
}
