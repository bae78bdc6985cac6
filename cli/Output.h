#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

// Buffered writing to a stream that remembers whether any write failed, so that a full disk or a
// closed pipe ends the run with an error instead of a quiet success.
class TOutput
{
  public:
    explicit TOutput(std::FILE *Stream) : Stream(Stream) {}
    // Writing into a text instead, once flushed.
    explicit TOutput(std::string &Into) : Stream(nullptr), Into(&Into) {}
    TOutput(const TOutput &) = delete;
    TOutput &operator=(const TOutput &) = delete;
    ~TOutput() { Flush(); }

    // Inline for the common case, a short text that fits: most lines are written a few bytes
    // at a time.
    void Write(std::string_view Text)
    {
        if (Text.size() > Buffer.size() - Used) {
            WriteLong(Text);
            return;
        }
        std::memcpy(Buffer.data() + Used, Text.data(), Text.size());
        Used += Text.size();
    }
    void Write(char Character)
    {
        if (Used == Buffer.size())
            Flush();
        Buffer[Used++] = Character;
    }

    // Room for up to Size bytes at the end of what is buffered, written out first where it is
    // too full; Commit then counts the bytes used. Size is at most MaxReserve.
    static constexpr std::size_t MaxReserve = 1 << 15;
    char *Reserve(std::size_t Size)
    {
        if (Size > Buffer.size() - Used)
            Flush();
        return Buffer.data() + Used;
    }
    void Commit(std::size_t Size) { Used += Size; }

    // Writes out what is buffered; false once any write has failed.
    bool Flush();
    bool Failed() const { return WriteFailed; }
    // The system's error number for the first failed write.
    int Error() const { return FirstError; }

  private:
    void WriteLong(std::string_view Text);

    bool Send(std::string_view Bytes);

    std::FILE *Stream;
    std::string *Into = nullptr;
    std::array<char, 1 << 16> Buffer;
    std::size_t Used = 0;
    bool WriteFailed = false;
    int FirstError = 0;

    void Check(bool Succeeded);
};
