#include "cli/LineReader.h"

#include "cli/Interrupt.h"
#include "cli/StreamRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#ifndef _WIN32
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The descriptor of a stream that is a pipe, a socket or a terminal, whose writer may wait for
// an answer before it writes more; -1 for a file, which is read in whole blocks.
int LiveDescriptor([[maybe_unused]] std::FILE *Stream)
{
#ifndef _WIN32
    const int Descriptor = fileno(Stream);
    struct stat Status;
    if (Descriptor >= 0 && fstat(Descriptor, &Status) == 0 && !S_ISREG(Status.st_mode) &&
        !S_ISBLK(Status.st_mode) && !S_ISDIR(Status.st_mode))
        return Descriptor;
#endif
    return -1;
}

#ifndef _WIN32
// Waits until Ready's descriptor has input, as poll does, or a signal comes. The signals that ask
// to stop are held back from the look at whether one came to the wait, which lets them in:
// one that came between the two would otherwise be waited through.
int WaitForInput(pollfd &Ready)
{
    sigset_t Stops, Was;
    sigemptyset(&Stops);
    sigaddset(&Stops, SIGINT);
    sigaddset(&Stops, SIGTERM);
    sigprocmask(SIG_BLOCK, &Stops, &Was);
    int Polled = -1;
    if (Interruption() == 0)
        Polled = ppoll(&Ready, 1, nullptr, &Was);
    else
        errno = EINTR;
    const int Error = errno;
    sigprocmask(SIG_SETMASK, &Was, nullptr);
    errno = Error;
    return Polled;
}
#endif

} // namespace

TLineReader::TLineReader(std::FILE *Stream, std::size_t MaxKept, std::function<void()> BeforeWait)
    : Stream(Stream), MaxKept(MaxKept), BeforeWait(std::move(BeforeWait)),
      Live(LiveDescriptor(Stream)), Console(IsConsole(Stream)),
      Buffer(std::max<std::size_t>(1 << 16, 2 * MaxKept))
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

std::optional<TForeignEncoding> TLineReader::TakeEncodingProblem()
{
    return std::exchange(EncodingProblem, std::nullopt);
}

std::optional<TLineReader::TLineEnd> TLineReader::FindLineEnd()
{
    const char *Start = Buffer.data() + Begin;
    const std::size_t Available = End - Begin;
    if (!LoneCrs) {
        // A CR before the LF is the line end's too, which cleaning would otherwise keep.
        const void *Lf = std::memchr(Start, '\n', Available);
        if (!Lf)
            return std::nullopt;
        const auto Length = static_cast<std::size_t>(static_cast<const char *>(Lf) - Start);
        if (Length > 0 && Start[Length - 1] == '\r')
            return TLineEnd{Length - 1, 2};
        return TLineEnd{Length, 1};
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
    if (Stopped)
        return std::nullopt;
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
            // A last line's CR is its end, as one before an LF is.
            const std::size_t Length =
                Available - (Available > 0 && Start[Available - 1] == '\r' ? 1 : 0);
            if (Skipped > 0 || Length > MaxKept)
                return TInputLine{{}, Skipped + Length};
            return TInputLine{{Start, Length}, Length};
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
        // A line cut short by the signal is not judged.
        if (Stopped)
            return std::nullopt;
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
    const std::size_t Got = Read(Buffer.data() + End, Buffer.size() - End);
    End += Got;
    return Got > 0;
}

// Up to Size bytes into Into; 0 at the end, on a failure and on a signal, each noted. A file
// fills the room; a live stream gives what its writer has written, waiting only when it has
// nothing, after BeforeWait.
std::size_t TLineReader::Read(char *Into, std::size_t Size)
{
    if (Ended || Stopped || ReadFailed)
        return 0;
    if (Console) {
        if (BeforeWait)
            BeforeWait();
        const TConsoleRead Got = ReadConsoleText(Stream, Into, Size);
        // Ctrl+C ends a console's read as it ends the run.
        Stopped = Interruption() != 0;
        if (Stopped)
            return 0;
        ReadFailed = Got.Failed;
        Ended = Got.Ended;
        return Got.Bytes;
    }
#ifndef _WIN32
    if (Live >= 0) {
        for (;;) {
            pollfd Ready{Live, POLLIN, 0};
            int Polled = poll(&Ready, 1, 0);
            if (Polled == 0) {
                if (BeforeWait)
                    BeforeWait();
                Polled = WaitForInput(Ready);
            }
            if (Polled < 0) {
                if (errno != EINTR) {
                    ReadFailed = true;
                    return 0;
                }
                Stopped = Interruption() != 0;
                if (Stopped)
                    return 0;
                continue;
            }
            const ssize_t Got = read(Live, Into, Size);
            if (Got > 0)
                return static_cast<std::size_t>(Got);
            if (Got < 0 && errno == EINTR)
                continue;
            (Got == 0 ? Ended : ReadFailed) = true;
            return 0;
        }
    }
#endif
    const std::size_t Got = std::fread(Into, 1, Size, Stream);
    if (Got == 0)
        (std::ferror(Stream) ? ReadFailed : Ended) = true;
    return Got;
}

// Reads UTF-16 into Raw and puts its UTF-8 in the buffer; returns the bytes put there.
std::size_t TLineReader::ReadUtf16()
{
    // Two bytes of UTF-16 make at most three of UTF-8.
    const std::size_t Room = (Buffer.size() - End) / 3 * 2;
    const std::size_t Carried = Raw.size();
    if (Carried < Room) {
        Raw.resize(Room);
        Raw.resize(Carried + Read(Raw.data() + Carried, Room - Carried));
    }
    const bool Last = (Ended || ReadFailed || Stopped) && Raw.size() <= Room;
    Converted.clear();
    const std::size_t Used = AppendUtf16(std::string_view(Raw).substr(0, Room),
                                         Encoding == TInputEncoding::Utf16Be, Last, Converted);
    Raw.erase(0, Used);
    std::memcpy(Buffer.data() + End, Converted.data(), Converted.size());
    End += Converted.size();
    return Converted.size();
}
