#pragma once

// What each kind's numbers are made of and how their check digit is found: the one description
// that validating, at run time and in constant expressions, and generating both read.

#include <nadrevo/detail/char_class.h>
#include <nadrevo/detail/check_sum.h>
#include <nadrevo/detail/letter_codes.h>
#include <nadrevo/kind.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// How a text whose kind is not given is told to be of a kind: its first character is one the
// kind's first place takes; its second, where Second is set, one of that class; and its length
// in characters lies from Shortest to Longest. No two kinds are told by the same text.
struct TToldBy
{
    const TCharClass *Second = nullptr;
    std::size_t Shortest = 0;
    std::size_t Longest = std::numeric_limits<std::size_t>::max();
};

// How a kind's check digit is found.
enum class TCheck : std::uint8_t
{
    None,
    // The national rule over a letter, a sex digit and seven serial digits.
    SexDigit,
    // The same with a second letter in place of the sex digit.
    SecondLetter,
    // The business numbers' weighted sum, by the rule asked for.
    Business,
};

// The shape and check rule of one kind: all that judging a text as that kind reads.
struct TRule
{
    nadrevo::Kind Id;
    // In characters; the longest is the shape's length.
    std::size_t MinLength;
    // The characters allowed in each place.
    Table<TCharClass> Shape;
    // The first place from which every place takes a digit, or the longest length.
    std::size_t DigitsFrom;
    TToldBy ToldBy;
    TCheck Check;

    constexpr std::size_t MaxLength() const { return Shape.size(); }
    constexpr bool HasCheckDigit() const { return Check != TCheck::None; }
    // The digits that may end a number whose characters fit the shape, one bit each (bit 0 for
    // 0), under the rule where the kind has more than one; none for a kind without a check
    // digit. A switch rather than a function a kind points to, so that a check of one kind
    // compiles into its caller.
    constexpr std::uint16_t CheckDigits(std::string_view Number, nadrevo::BusinessRule Rule) const;
};

// The bit of one check digit, as CheckDigits returns it.
constexpr std::uint16_t CheckDigitBit(int Digit)
{
    return static_cast<std::uint16_t>(1u << Digit);
}

template <std::size_t N>
constexpr Table<TCharClass> ShapeOf(const std::array<TCharClass, N> &Places)
{
    return {Places.data(), N};
}

// The first place of a shape from which every place takes a digit; its length when the last does
// not.
constexpr std::size_t TrailingDigitsFrom(Table<TCharClass> Shape)
{
    std::size_t From = Shape.size();
    while (From > 0 && Shape[From - 1].Members == Digits.Members)
        --From;
    return From;
}

// The rule of a kind of that shape, its longest length, from MinLength characters on.
template <std::size_t N>
constexpr TRule MakeRule(nadrevo::Kind Id, const std::array<TCharClass, N> &Shape, TToldBy ToldBy,
                         TCheck CheckDigits, std::size_t MinLength = N)
{
    const Table<TCharClass> Places(Shape.data(), N);
    return {Id, MinLength, Places, TrailingDigitsFrom(Places), ToldBy, CheckDigits};
}

// The ten-character numbers that open with a place letter: national and resident. Their second
// character counts at weight 8 by SecondValue, the seven characters after it are the "serial" of
// the national check rule, and the tenth is its check digit.

// A place letter, the second character, and eight digits.
constexpr std::array<TCharClass, 10> LetterNumberShape(const TCharClass &Second)
{
    return {CapitalLetters, Second, Digits, Digits, Digits, Digits, Digits, Digits, Digits, Digits};
}

// Each letter's code digits as the check sum counts them, weighted 1 and 9, from A to Z: worked
// out once, since a number's check reads them every time.
inline constexpr std::array<int, 26> LetterTerms = [] {
    std::array<int, 26> Terms{};
    for (std::size_t I = 0; I < Terms.size(); ++I)
        Terms[I] = CodeTerm(LetterCodes[I].FirstDigit, LetterCodes[I].SecondDigit);
    return Terms;
}();

// The term of a capital letter A to Z in the check sum.
constexpr int LetterTerm(char Letter)
{
    return LetterTerms[static_cast<std::size_t>(Letter - 'A')];
}

constexpr std::uint16_t LetterNumberCheckDigits(std::string_view Number, int SecondValue)
{
    TSerialDigits Serial{};
    for (std::size_t I = 0; I < Serial.size(); ++I)
        Serial[I] = Number[2 + I] - '0';
    return CheckDigitBit(CheckDigitAfter(LetterTerm(Number[0]), SecondValue, Serial));
}

// The check digits of a number whose second character is a sex digit, counted as it stands.
constexpr std::uint16_t SexDigitCheckDigits(std::string_view Number)
{
    return LetterNumberCheckDigits(Number, Number[1] - '0');
}

// 國民身分證統一編號: the letter, 1 or 2, seven digits and the check digit.
inline constexpr TCharClass NationalSexDigits{"12", TClassName::NationalSex};
inline constexpr std::array<TCharClass, 10> NationalShape = LetterNumberShape(NationalSexDigits);
inline constexpr TRule NationalRule =
    MakeRule(nadrevo::Kind::National, NationalShape, {&NationalSexDigits}, TCheck::SexDigit);

// 外來人口統一證號 since 2021: the national number's letters and check rule, 8 or 9 for the sex
// and a category digit.
inline constexpr TCharClass ResidentSexDigits{"89", TClassName::ResidentSex};
inline constexpr std::array<TCharClass, 10> ResidentShape = LetterNumberShape(ResidentSexDigits);
inline constexpr TRule ResidentRule =
    MakeRule(nadrevo::Kind::Resident, ResidentShape, {&ResidentSexDigits}, TCheck::SexDigit);

// 外來人口統一證號 before 2021: a second letter in place of the sex digit, counted in the check
// sum by the last digit of its code (A 10, B 11, C 12, D 13).
inline constexpr TCharClass ResidentOldSecondLetters{"ABCD", TClassName::SecondLetter};
inline constexpr std::array<TCharClass, 10> ResidentOldShape =
    LetterNumberShape(ResidentOldSecondLetters);
constexpr int ResidentOldSecondValue(char Second)
{
    return Second - 'A';
}
constexpr std::uint16_t ResidentOldCheckDigits(std::string_view Number)
{
    return LetterNumberCheckDigits(Number, ResidentOldSecondValue(Number[1]));
}
// Two letters are an earlier resident number while nearer its ten characters than a
// certificate's sixteen, whatever the second letter, which the check then names.
inline constexpr TRule ResidentOldRule = MakeRule(nadrevo::Kind::ResidentOld, ResidentOldShape,
                                                  {&CapitalLetters, 0, 12}, TCheck::SecondLetter);

// 營利事業統一編號: eight digits weighted 1, 2, 1, 2, 1, 2, 4, 1, each product counted by the sum
// of its digits. The sum must be divisible by 5 (the rule since 2023-04-01) or, under the legacy
// rule, by 10. When the seventh digit is 7 its product 28 may count as 1 as well as 10, so the sum
// plus 1 may be divisible instead.
inline constexpr std::array<TCharClass, 8> BusinessShape{
    Digits, Digits, Digits, Digits, Digits, Digits, Digits, Digits,
};
using TBusinessPrefix = std::array<int, 7>;
// The check digit's last: it counts at its own value, as the sums below add it.
inline constexpr std::array<int, 8> BusinessWeights{1, 2, 1, 2, 1, 2, 4, 1};
static_assert(BusinessWeights.back() == 1, "the check digit is added as it stands");

// What the sum counts of a digit at its weight: the product's digits added up.
constexpr int BusinessCounted(int Digit, int Weight)
{
    const int Product = Digit * Weight;
    return Product / 10 + Product % 10;
}

// The weighted sum of the first seven digits.
constexpr int BusinessPrefixSum(const TBusinessPrefix &Prefix)
{
    int Sum = 0;
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        Sum += BusinessCounted(Prefix[I], BusinessWeights[I]);
    return Sum;
}

constexpr bool BusinessAccepts(const TBusinessPrefix &Prefix, int Check, int Divisor)
{
    const int Sum = BusinessPrefixSum(Prefix) + Check;
    return Sum % Divisor == 0 || (Prefix[6] == 7 && (Sum + 1) % Divisor == 0);
}

constexpr TBusinessPrefix BusinessPrefixOf(std::string_view Number)
{
    TBusinessPrefix Prefix{};
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        Prefix[I] = Number[I] - '0';
    return Prefix;
}

constexpr std::uint16_t BusinessCheckDigitsBy(const TBusinessPrefix &Prefix, int Divisor)
{
    std::uint16_t Bits = 0;
    for (int Check = 0; Check < 10; ++Check)
        if (BusinessAccepts(Prefix, Check, Divisor))
            Bits = static_cast<std::uint16_t>(Bits | CheckDigitBit(Check));
    return Bits;
}

constexpr std::uint16_t BusinessCheckDigits(std::string_view Number, nadrevo::BusinessRule Rule)
{
    const TBusinessPrefix Prefix = BusinessPrefixOf(Number);
    if (Rule == nadrevo::BusinessRule::CurrentOnly)
        return static_cast<std::uint16_t>(BusinessCheckDigitsBy(Prefix, 5) &
                                          ~BusinessCheckDigitsBy(Prefix, 10));
    return BusinessCheckDigitsBy(Prefix, Rule == nadrevo::BusinessRule::Current ? 5 : 10);
}

inline constexpr TRule BusinessNumberRule =
    MakeRule(nadrevo::Kind::Business, BusinessShape, {nullptr, 8, 8}, TCheck::Business);

// 自然人憑證: two capital letters and fourteen digits. No check digit is published for it.
inline constexpr std::array<TCharClass, 16> CertificateShape{
    CapitalLetters, CapitalLetters, Digits, Digits, Digits, Digits, Digits, Digits,
    Digits,         Digits,         Digits, Digits, Digits, Digits, Digits, Digits,
};
// Two letters are a certificate from 13 characters on, nearer its sixteen than an earlier
// resident number's ten.
inline constexpr TRule CertificateRule =
    MakeRule(nadrevo::Kind::Certificate, CertificateShape, {&CapitalLetters, 13}, TCheck::None);

// 電子發票手機條碼: "/" and seven characters of a 39-character set.
inline constexpr TCharClass BarcodeSlash{"/", TClassName::Slash};
inline constexpr TCharClass BarcodeCharacters{"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-.",
                                              TClassName::Barcode};
inline constexpr std::array<TCharClass, 8> MobileBarcodeShape{
    BarcodeSlash,      BarcodeCharacters, BarcodeCharacters, BarcodeCharacters,
    BarcodeCharacters, BarcodeCharacters, BarcodeCharacters, BarcodeCharacters,
};
inline constexpr TRule MobileBarcodeRule =
    MakeRule(nadrevo::Kind::MobileBarcode, MobileBarcodeShape, {}, TCheck::None);

// 電子發票捐贈碼: three to seven digits.
inline constexpr std::size_t DonationCodeShortest = 3;
inline constexpr std::array<TCharClass, 7> DonationCodeShape{
    Digits, Digits, Digits, Digits, Digits, Digits, Digits,
};
inline constexpr TRule DonationCodeRule =
    MakeRule(nadrevo::Kind::DonationCode, DonationCodeShape, {nullptr, DonationCodeShortest, 7},
             TCheck::None, DonationCodeShortest);

[[gnu::always_inline]] constexpr std::uint16_t TRule::CheckDigits(std::string_view Number,
                                                                  nadrevo::BusinessRule Rule) const
{
    switch (Check) {
    case TCheck::None:
        break;
    case TCheck::SexDigit:
        return SexDigitCheckDigits(Number);
    case TCheck::SecondLetter:
        return ResidentOldCheckDigits(Number);
    case TCheck::Business:
        return BusinessCheckDigits(Number, Rule);
    }
    return 0;
}

// Every kind's rule, in the order of AllKinds, which is the order kinds are told apart in.
inline constexpr std::array<const TRule *, 7> Rules{
    &NationalRule,    &ResidentRule,      &ResidentOldRule,  &BusinessNumberRule,
    &CertificateRule, &MobileBarcodeRule, &DonationCodeRule,
};
static_assert(Rules.size() == AllKinds.size());
static_assert([] {
    for (std::size_t I = 0; I < Rules.size(); ++I)
        if (Rules[I]->Id != AllKinds[I])
            return false;
    return true;
}());

constexpr const TRule &RuleOf(nadrevo::Kind Each)
{
    return *Rules[static_cast<std::size_t>(Each)];
}

} // namespace detail
NADREVO_END_NAMESPACE
