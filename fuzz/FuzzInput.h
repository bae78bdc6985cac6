#pragma once

// What a fuzz target reads from its input: small numbers from its first bytes, texts from the
// rest. A read past the end gives zeros and empty texts, so that every input is a run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

class TFuzzInput
{
  public:
    TFuzzInput(const std::uint8_t *Data, std::size_t Size)
        : Bytes(reinterpret_cast<const char *>(Data), Size)
    {}

    template <class T> T Take()
    {
        T Value{};
        const std::size_t Length = std::min(sizeof Value, Bytes.size());
        std::memcpy(&Value, Bytes.data(), Length);
        Bytes.remove_prefix(Length);
        return Value;
    }
    std::string_view Text(std::size_t Length)
    {
        const std::string_view Taken = Bytes.substr(0, Length);
        Bytes.remove_prefix(Taken.size());
        return Taken;
    }
    std::string_view Rest() { return Text(Bytes.size()); }
    bool Empty() const { return Bytes.empty(); }

  private:
    std::string_view Bytes;
};

// Ends the run, which libFuzzer reports with its input, where a promise is broken.
inline void Require(bool Condition)
{
    if (!Condition)
        std::abort();
}

// What a call that writes as snprintf does wrote into a buffer of Size bytes, Buffer, for Whole.
inline void RequireWritten(std::int32_t Length, const char *Buffer, std::size_t Size,
                           std::string_view Whole)
{
    Require(Length == static_cast<std::int32_t>(Whole.size()));
    if (Size == 0)
        return;
    const std::size_t Kept = std::min(Whole.size(), Size - 1);
    Require(std::string_view(Buffer, Kept) == Whole.substr(0, Kept) && Buffer[Kept] == '\0');
}
