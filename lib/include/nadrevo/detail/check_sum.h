#pragma once

#include <nadrevo/common.h>

#include <array>
#include <cstddef>
#include <utility>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The seven serial digits of an identity number, in drawing order.
using TSerialDigits = std::array<int, 7>;

// The weights of the check sum of a number that opens with a region letter, term by term: the two
// digits of the letter's code, the second character, the seven serial digits and the check digit.
inline constexpr std::array<int, 11> LetterNumberWeights{1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1};
static_assert(LetterNumberWeights.back() == 1, "the check digit is what the rest lacks of a 10");

// The serial digits' terms, spelt out term by term, constants the compiler folds, as a loop at
// -O2 is not.
template <std::size_t... I>
constexpr int SerialTerms(const TSerialDigits &Serial, std::index_sequence<I...>)
{
    return (0 + ... + (Serial[I] * LetterNumberWeights[3 + I]));
}

// The digit that brings the weighted sum of a letter counted as LetterTerm, the sex digit and the
// serial digits to a multiple of 10.
constexpr int CheckDigitAfter(int LetterTerm, int SexDigit, const TSerialDigits &Serial)
{
    const int Sum =
        LetterTerm + SexDigit * LetterNumberWeights[2] +
        SerialTerms(Serial, std::make_index_sequence<std::tuple_size_v<TSerialDigits>>{});
    // 10 - Sum % 10, and 0 for 10: one remainder of a multiple of 10 past any sum (at most 372)
    // less the sum, which a check of every number asks for.
    return static_cast<int>(static_cast<unsigned>(400 - Sum) % 10);
}

// A letter's two code digits as the check sum counts them.
constexpr int CodeTerm(int FirstDigit, int SecondDigit)
{
    return FirstDigit * LetterNumberWeights[0] + SecondDigit * LetterNumberWeights[1];
}

// The same for the letter's code digits.
constexpr int CheckDigit(int FirstDigit, int SecondDigit, int SexDigit, const TSerialDigits &Serial)
{
    return CheckDigitAfter(CodeTerm(FirstDigit, SecondDigit), SexDigit, Serial);
}

} // namespace detail
NADREVO_END_NAMESPACE
