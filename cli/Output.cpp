#include "cli/Output.h"

#include "cli/StreamWrite.h"

#include <cerrno>
#include <cstring>

void TOutput::WriteLong(std::string_view Text)
{
    Flush();
    if (Text.size() > Buffer.size()) {
        if (!WriteFailed)
            Check(Send(Text));
        return;
    }
    std::memcpy(Buffer.data(), Text.data(), Text.size());
    Used = Text.size();
}

bool TOutput::Flush()
{
    if (!WriteFailed)
        Check(Send(std::string_view(Buffer.data(), Used)));
    Used = 0;
    return !WriteFailed;
}

bool TOutput::Send(std::string_view Bytes)
{
    if (!Into)
        return WriteToStream(Stream, Bytes);
    Into->append(Bytes);
    return true;
}

void TOutput::Check(bool Succeeded)
{
    if (Succeeded || WriteFailed)
        return;
    WriteFailed = true;
    FirstError = errno;
}
