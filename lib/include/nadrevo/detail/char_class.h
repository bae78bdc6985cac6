#pragma once

#include <nadrevo/common.h>

#include <array>
#include <cstdint>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// What a message calls the characters of a class; the library's catalog words each name in every
// language it speaks.
enum class TClassName : std::uint8_t
{
    Digit,
    CapitalLetter,
    NationalSex,
    ResidentSex,
    SecondLetter,
    Slash,
    Barcode,
    First,
    AfterLetter,
};

// The characters allowed in one place of a number, and how a message names them. Membership is
// a table of the ASCII characters, since validating a line asks it once a character.
class TCharClass
{
  public:
    constexpr TCharClass(std::string_view Of, TClassName Called) : Members(Of), Name(Called)
    {
        for (const char Member : Of)
            Table[static_cast<unsigned char>(Member)] = true;
    }

    constexpr bool Contains(char Character) const
    {
        const auto Byte = static_cast<unsigned char>(Character);
        return Byte < Table.size() && Table[Byte];
    }

    // In the order numbers are composed from.
    std::string_view Members;
    TClassName Name;

  private:
    std::array<bool, 128> Table{};
};

inline constexpr TCharClass Digits{"0123456789", TClassName::Digit};
inline constexpr TCharClass CapitalLetters{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", TClassName::CapitalLetter};

} // namespace detail
NADREVO_END_NAMESPACE
