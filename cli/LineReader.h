#pragma once

#include "cli/InputEncoding.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of input, without its line end.
struct TInputLine
{
    // The line's bytes; empty for a line longer than the reader keeps.
    std::string_view Text;
    // The line's length in bytes, however long it was.
    std::size_t Length;
};

// Reads a stream line by line in a fixed buffer, as UTF-8. Lines longer than MaxKept bytes are
// passed over and reported by their length alone, so that a line of megabytes costs no memory.
// Input as Windows programs save it reads as it was meant: a UTF-8 byte-order mark is skipped,
// UTF-16 with one is read as UTF-16, and lines may end in LF, CR LF or, where the start of the
// input has one, a lone CR. A pipe or a terminal is read as its writer writes: BeforeWait is
// called whenever no more input is ready, before waiting for it, and a signal that asks the run
// to stop (see Interrupt.h) ends the waiting. A Windows console is read as it is typed, each line
// once Enter ends it, until Ctrl+Z begins one.
class TLineReader
{
  public:
    TLineReader(std::FILE *Stream, std::size_t MaxKept, std::function<void()> BeforeWait = {});

    // The next line, or none at the end of the input or once a signal has asked to stop. A last
    // line without a line end counts.
    std::optional<TInputLine> Next();

    // Whether reading stopped on an error rather than at the end.
    bool Failed() const { return ReadFailed; }

    // Once the first line is read: what the input looks like where it is neither UTF-8 nor marked
    // as UTF-16, and how to convert it.
    std::optional<TForeignEncoding> TakeEncodingProblem();

  private:
    // Where the line that starts at Begin ends, and how long its line end is; none until more
    // is read.
    struct TLineEnd
    {
        std::size_t Length, EndLength;
    };
    std::optional<TLineEnd> FindLineEnd();
    bool Fill();
    std::size_t Read(char *Into, std::size_t Size);
    std::size_t ReadUtf16();
    void Start();

    std::FILE *Stream;
    std::size_t MaxKept;
    std::function<void()> BeforeWait;
    // The stream's descriptor where it is a pipe or a terminal, read as it is written; else -1.
    int Live = -1;
    // A Windows console, read a typed line at a time.
    bool Console = false;
    bool Ended = false, Stopped = false;
    std::vector<char> Buffer;
    std::size_t Begin = 0, End = 0;
    // Where the next LF at or after Begin is, End for none in the buffer; kept between lines so
    // that a text of lone CRs is not searched to its end for each line.
    std::optional<std::size_t> NextLf;
    bool AtEnd = false, ReadFailed = false, Started = false, LoneCrs = false;
    TInputEncoding Encoding = TInputEncoding::Utf8;
    // UTF-16 read but not yet converted: a unit or a surrogate pair cut short.
    std::string Raw, Converted;
    std::optional<TForeignEncoding> EncodingProblem;
};
