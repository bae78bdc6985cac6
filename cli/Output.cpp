#include "cli/Output.h"

#include <cerrno>
#include <cstring>

void TOutput::Write(std::string_view Text)
{
    if (Text.size() > Buffer.size() - Used) {
        Flush();
        if (Text.size() > Buffer.size()) {
            Check(std::fwrite(Text.data(), 1, Text.size(), Stream) == Text.size());
            return;
        }
    }
    std::memcpy(Buffer.data() + Used, Text.data(), Text.size());
    Used += Text.size();
}

void TOutput::Write(char Character)
{
    Write(std::string_view(&Character, 1));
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
