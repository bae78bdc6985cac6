#include "cli/LineReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

TLineReader::TLineReader(std::FILE *Stream, std::size_t MaxKept)
    : Stream(Stream), MaxKept(MaxKept), Buffer(std::max<std::size_t>(1 << 16, 2 * MaxKept))
{}

namespace {

// Whether a CR in Text ends a line without an LF after it, as in old Mac files.
bool HasLoneCr(std::string_view Text)
{
    for (std::size_t Cr = Text.find('\r'); Cr != std::string_view::npos;
         Cr = Text.find('\r', Cr + 1))
        if (Cr + 1 < Text.size() && Text[Cr + 1] != '\n')
            return true;
    return false;
}

} // namespace

std::optional<std::string> TLineReader::TakeEncodingProblem()
{
    return std::exchange(EncodingProblem, std::nullopt);
}

std::optional<TLineReader::TLineEnd> TLineReader::FindLineEnd()
{
    const char *Start = Buffer.data() + Begin;
    const std::size_t Available = End - Begin;
    if (!LoneCrs) {
        // A CR before the LF stays, for validation to pass over as it does in an argument.
        const void *Lf = std::memchr(Start, '\n', Available);
        if (!Lf)
            return std::nullopt;
        return TLineEnd{static_cast<std::size_t>(static_cast<const char *>(Lf) - Start), 1};
    }
    if (!NextLf || *NextLf < Begin) {
        const void *Lf = std::memchr(Start, '\n', Available);
        NextLf = Lf ? static_cast<std::size_t>(static_cast<const char *>(Lf) - Buffer.data()) : End;
    }
    const std::size_t ToLf = *NextLf - Begin;
    if (const void *Cr = std::memchr(Start, '\r', ToLf)) {
        const auto Length = static_cast<std::size_t>(static_cast<const char *>(Cr) - Start);
        if (Length + 1 < Available)
            return TLineEnd{Length, Start[Length + 1] == '\n' ? 2u : 1u};
        if (AtEnd)
            return TLineEnd{Length, 1};
        return std::nullopt; // an LF may follow
    }
    if (ToLf < Available)
        return TLineEnd{ToLf, 1};
    return std::nullopt;
}

std::optional<TInputLine> TLineReader::Next()
{
    if (!Started)
        Start();
    std::size_t Skipped = 0; // bytes of an overlong line already passed over
    for (;;) {
        const char *Start = Buffer.data() + Begin;
        const std::size_t Available = End - Begin;
        if (const auto Found = FindLineEnd()) {
            Begin += Found->Length + Found->EndLength;
            if (Skipped > 0 || Found->Length > MaxKept)
                return TInputLine{{}, Skipped + Found->Length};
            return TInputLine{{Start, Found->Length}, Found->Length};
        }
        if (AtEnd) {
            if (Available == 0 && Skipped == 0)
                return std::nullopt;
            Begin = End;
            if (Skipped > 0 || Available > MaxKept)
                return TInputLine{{}, Skipped + Available};
            return TInputLine{{Start, Available}, Available};
        }
        // A CR at the end stays, to meet the LF that may follow it.
        const std::size_t Kept = Available > 0 && Start[Available - 1] == '\r' ? 1 : 0;
        if (Skipped > 0 || Available > MaxKept) {
            Skipped += Available - Kept;
            Begin = End - Kept;
        }
        if (Begin > 0) {
            std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
            End -= Begin;
            Begin = 0;
        }
        NextLf.reset();
        AtEnd = !Fill();
    }
}

void TLineReader::Start()
{
    Started = true;
    AtEnd = !Fill();
    const TByteOrderMark Mark = FindByteOrderMark({Buffer.data(), End});
    Begin = Mark.Length;
    Encoding = Mark.Encoding;
    LoneCrs = HasLoneCr({Buffer.data(), End});
    if (Encoding != TInputEncoding::Utf8) {
        Raw.assign(Buffer.data() + Begin, End - Begin);
        Begin = End = 0;
        AtEnd = ReadUtf16() == 0 && AtEnd;
        LoneCrs = HasLoneCr({Buffer.data(), End});
    } else if (Mark.Length == 0) {
        EncodingProblem = ForeignEncoding({Buffer.data(), End});
    }
}

bool TLineReader::Fill()
{
    if (Encoding != TInputEncoding::Utf8)
        return ReadUtf16() > 0;
    const std::size_t Read = std::fread(Buffer.data() + End, 1, Buffer.size() - End, Stream);
    End += Read;
    if (Read == 0 && std::ferror(Stream))
        ReadFailed = true;
    return Read > 0;
}

// Reads UTF-16 into Raw and puts its UTF-8 in the buffer; returns the bytes put there.
std::size_t TLineReader::ReadUtf16()
{
    // Two bytes of UTF-16 make at most three of UTF-8.
    const std::size_t Room = (Buffer.size() - End) / 3 * 2;
    const std::size_t Carried = Raw.size();
    if (Carried < Room) {
        Raw.resize(Room);
        const std::size_t Read = std::fread(Raw.data() + Carried, 1, Room - Carried, Stream);
        Raw.resize(Carried + Read);
        if (Read == 0 && std::ferror(Stream))
            ReadFailed = true;
    }
    const bool Last = (std::feof(Stream) || ReadFailed) && Raw.size() <= Room;
    Converted.clear();
    const std::size_t Used = AppendUtf16(std::string_view(Raw).substr(0, Room),
                                         Encoding == TInputEncoding::Utf16Be, Last, Converted);
    Raw.erase(0, Used);
    std::memcpy(Buffer.data() + End, Converted.data(), Converted.size());
    End += Converted.size();
    return Converted.size();
}
