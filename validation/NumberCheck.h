#pragma once

#include "kinds/Kinds.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Why a text is not a valid number: the library's own list.
using TFault = nadrevo::Fault;

// Texts longer than this are refused unread: the longest number has sixteen characters.
inline constexpr std::size_t MaxNumberTextBytes = nadrevo::MaxTextBytes;

struct TNumberCheck
{
    // The text without its surrounding blanks.
    std::string_view Number{};
    // The kind it was judged as; none when its first characters fit no kind.
    const TKind *Kind = nullptr;
    std::optional<TFault> Fault{};
    // Length: the length in characters; TooLong: in bytes; Character: the character's place,
    // from 1; ControlCharacter: the byte.
    std::size_t Where = 0;
    // The offending character, as it stands in the text.
    std::string_view Offender{};
    // Character: what its place takes.
    const TCharClass *Wanted = nullptr;
    // CheckDigit: the digits that the other characters allow, one bit each.
    std::uint16_t Expected = 0;
};

// Judges one text (a line or an argument) as a number of one of the Accepted kinds, each listed
// at most once. With one
// kind it is judged as that kind; with more, its kind is recognised from its first characters
// and its length. Blanks and tabs around it, and a carriage return at its end, are ignored.
TNumberCheck CheckNumber(std::string_view Text, std::span<const TKind *const> Accepted = Kinds);

// The check of a text refused for its length before it was read whole.
TNumberCheck TooLongText(std::size_t Bytes);

// The reason, as a phrase to follow "invalid: " or, for a text not shown back, to follow the
// text's name ("line 4 "). Never empty for a faulty text.
std::string DescribeFault(const TNumberCheck &Check);

// What a number tells, once its characters are all in place; its check digit right or not.
std::optional<TFacts> DecodeNumber(const TNumberCheck &Check);
