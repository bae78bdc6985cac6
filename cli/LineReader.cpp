#include "cli/LineReader.h"

#include <algorithm>
#include <cstring>

TLineReader::TLineReader(std::FILE *Stream, std::size_t MaxKept)
    : Stream(Stream), MaxKept(MaxKept), Buffer(std::max<std::size_t>(1 << 16, 2 * MaxKept))
{}

std::optional<TInputLine> TLineReader::Next()
{
    std::size_t Skipped = 0; // bytes of an overlong line already passed over
    for (;;) {
        const char *Start = Buffer.data() + Begin;
        const std::size_t Available = End - Begin;
        if (const void *Newline = std::memchr(Start, '\n', Available)) {
            const auto Length =
                static_cast<std::size_t>(static_cast<const char *>(Newline) - Start);
            Begin += Length + 1;
            if (Skipped > 0 || Length > MaxKept)
                return TInputLine{{}, Skipped + Length};
            return TInputLine{{Start, Length}, Length};
        }
        if (AtEnd) {
            if (Available == 0 && Skipped == 0)
                return std::nullopt;
            Begin = End;
            if (Skipped > 0 || Available > MaxKept)
                return TInputLine{{}, Skipped + Available};
            return TInputLine{{Start, Available}, Available};
        }
        if (Skipped > 0 || Available > MaxKept) {
            Skipped += Available;
            Begin = End = 0;
        } else if (Begin > 0) {
            std::memmove(Buffer.data(), Start, Available);
            Begin = 0;
            End = Available;
        }
        AtEnd = !Fill();
    }
}

bool TLineReader::Fill()
{
    const std::size_t Read = std::fread(Buffer.data() + End, 1, Buffer.size() - End, Stream);
    End += Read;
    if (Read == 0 && std::ferror(Stream))
        ReadFailed = true;
    return Read > 0;
}
