#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Why a text is not a valid identity number. The first five describe texts that cannot safely be
// shown back to the user; the others are judged on the text itself.
enum class TIdFault
{
    Blank,
    TooLong,
    NulByte,
    NotUtf8,
    ControlCharacter,
    Length,
    Letter,
    SexDigit,
    NotDigit,
    CheckDigit,
};

// Texts longer than this are refused unread: an identity number has ten characters.
inline constexpr std::size_t MaxIdTextBytes = 256;

struct TIdCheck
{
    // The text without its surrounding blanks.
    std::string_view Number{};
    std::optional<TIdFault> Fault{};
    // Length: the length in characters; TooLong: in bytes; NotDigit: the character's place, from
    // 1; ControlCharacter: the byte.
    std::size_t Where = 0;
    // The offending character, as it stands in the text.
    std::string_view Offender{};
    // The check digit the first nine characters call for, once they are known to be sound.
    int ExpectedCheck = -1;
};

// Judges one text (a line or an argument) as an identity number: a capital letter A to Z, the sex
// digit 1 or 2, seven serial digits and the check digit. Blanks and tabs around it, and a carriage
// return at its end, are ignored.
TIdCheck CheckIdNumber(std::string_view Text);

// The check of a text refused for its length before it was read whole.
TIdCheck TooLongText(std::size_t Bytes);

// Whether the text may be echoed: it is UTF-8 without control characters, and short.
constexpr bool CanShowBack(const TIdCheck &Check)
{
    return !Check.Fault || *Check.Fault > TIdFault::ControlCharacter;
}

// The reason, as a phrase to follow "invalid: " or, for a text not shown back, to follow the
// text's name ("line 4 "). Never empty for a faulty text.
std::string DescribeFault(const TIdCheck &Check);
