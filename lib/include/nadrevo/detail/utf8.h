#pragma once

#include <nadrevo/common.h>

#include <cstddef>
#include <iterator>
#include <string_view>

// Inline, so that nadrevo-cli, which reads text as the library does, builds them into itself
// rather than linking the library's objects again.

NADREVO_BEGIN_NAMESPACE
namespace detail {

// How far the sequence at the front of a text reaches.
struct TUtf8Prefix
{
    // Of the sequence that the first byte opens; 0 for a byte that opens none.
    std::size_t Length = 0;
    // How many of its bytes are in Text and in place.
    std::size_t Valid = 0;
};

constexpr TUtf8Prefix Utf8Prefix(std::string_view Text)
{
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80)
        return {1, 1};
    std::size_t Length = 0;
    unsigned char Low = 0x80, High = 0xBF; // the range of the second byte
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    std::size_t Valid = 1;
    if (Text.size() > 1 && Byte(1) >= Low && Byte(1) <= High)
        for (Valid = 2; Valid < Length && Valid < Text.size(); ++Valid)
            if (Byte(Valid) < 0x80 || Byte(Valid) > 0xBF)
                break;
    return {Length, Valid};
}

// The length of the well-formed UTF-8 sequence at the front of Text, or 0 when there is none:
// overlong forms, surrogates and code points past U+10FFFF are refused.
constexpr std::size_t Utf8SequenceLength(std::string_view Text)
{
    if (Text.empty())
        return 0;
    const TUtf8Prefix Prefix = Utf8Prefix(Text);
    return Prefix.Length != 0 && Prefix.Valid == Prefix.Length ? Prefix.Length : 0;
}

// Where no well-formed sequence starts Text: how many bytes at its front stand for one broken
// character, at least 1. They are the longest start of a well-formed sequence, or the first byte
// alone, so that each broken character is replaced once and the next one kept.
constexpr std::size_t Utf8BrokenLength(std::string_view Text)
{
    const TUtf8Prefix Prefix = Utf8Prefix(Text);
    return Prefix.Length == 0 ? 1 : Prefix.Valid;
}

// The code point of one well-formed sequence.
constexpr char32_t Utf8CodePoint(std::string_view Sequence)
{
    const auto Byte = [&](std::size_t I) {
        return static_cast<char32_t>(static_cast<unsigned char>(Sequence[I]));
    };
    switch (Sequence.size()) {
    case 1:
        return Byte(0);
    case 2:
        return (Byte(0) & 0x1F) << 6 | (Byte(1) & 0x3F);
    case 3:
        return (Byte(0) & 0x0F) << 12 | (Byte(1) & 0x3F) << 6 | (Byte(2) & 0x3F);
    default:
        return (Byte(0) & 0x07) << 18 | (Byte(1) & 0x3F) << 12 | (Byte(2) & 0x3F) << 6 |
               (Byte(3) & 0x3F);
    }
}

struct TInvisible
{
    char32_t First, Last;
};

// Shown back, these would hide or disguise the text around them.
inline constexpr TInvisible Invisibles[] = {
    {0x80, 0x9F},     {0x200B, 0x200B}, {0x200C, 0x200C}, {0x200D, 0x200D},
    {0x200E, 0x200E}, {0x200F, 0x200F}, {0x202A, 0x202A}, {0x202B, 0x202B},
    {0x202C, 0x202C}, {0x202D, 0x202D}, {0x202E, 0x202E}, {0x2066, 0x2066},
    {0x2067, 0x2067}, {0x2068, 0x2068}, {0x2069, 0x2069}, {0xFEFF, 0xFEFF},
};

// Where a character past ASCII that shows as nothing, or that reorders what follows, stands in
// Invisibles: U+0080 to U+009F, the zero-width and direction marks, embeddings, overrides and
// isolates, and U+FEFF. Invisibles.size() for any other character.
constexpr std::size_t Utf8InvisibleIndex(char32_t Code)
{
    std::size_t Index = 0;
    if (Code >= 0x80)
        for (const TInvisible &Row : Invisibles) {
            if (Code >= Row.First && Code <= Row.Last)
                return Index;
            ++Index;
        }
    return std::size(Invisibles);
}

constexpr bool Utf8IsInvisible(char32_t Code)
{
    return Utf8InvisibleIndex(Code) < std::size(Invisibles);
}

} // namespace detail
NADREVO_END_NAMESPACE
