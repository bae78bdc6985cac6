#include "cli/Output.h"

#include <cerrno>
#include <cstring>

void TOutput::WriteLong(std::string_view Text)
{
    Flush();
    if (Text.size() > Buffer.size()) {
        Check(std::fwrite(Text.data(), 1, Text.size(), Stream) == Text.size());
        return;
    }
    std::memcpy(Buffer.data(), Text.data(), Text.size());
    Used = Text.size();
}

bool TOutput::Flush()
{
    if (Used > 0 && !WriteFailed)
        Check(std::fwrite(Buffer.data(), 1, Used, Stream) == Used);
    Used = 0;
    Check(std::fflush(Stream) == 0);
    return !WriteFailed;
}

void TOutput::Check(bool Succeeded)
{
    if (Succeeded || WriteFailed)
        return;
    WriteFailed = true;
    FirstError = errno;
}
