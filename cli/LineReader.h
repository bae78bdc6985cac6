#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

// One line of input, without its newline.
struct TInputLine
{
    // The line's bytes; empty for a line longer than the reader keeps.
    std::string_view Text;
    // The line's length in bytes, however long it was.
    std::size_t Length;
};

// Reads a stream line by line in a fixed buffer. Lines longer than MaxKept bytes are passed over
// and reported by their length alone, so that a line of megabytes costs no memory.
class TLineReader
{
  public:
    TLineReader(std::FILE *Stream, std::size_t MaxKept);

    // The next line, or none at the end of the input. A last line without a newline counts.
    std::optional<TInputLine> Next();

    // Whether reading stopped on an error rather than at the end.
    bool Failed() const { return ReadFailed; }

  private:
    bool Fill();

    std::FILE *Stream;
    std::size_t MaxKept;
    std::vector<char> Buffer;
    std::size_t Begin = 0, End = 0;
    bool AtEnd = false, ReadFailed = false;
};
