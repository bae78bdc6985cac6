#pragma once

#include <nadrevo/common.h>

#include <array>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The seven serial digits of an identity number, in drawing order.
using TSerialDigits = std::array<int, 7>;

// The digit that brings the weighted sum of a letter counted as LetterTerm, the sex digit (8) and
// the serial digits (7 down to 1) to a multiple of 10.
constexpr int CheckDigitAfter(int LetterTerm, int SexDigit, const TSerialDigits &Serial)
{
    const int Sum = LetterTerm + SexDigit * 8 + Serial[0] * 7 + Serial[1] * 6 + Serial[2] * 5 +
                    Serial[3] * 4 + Serial[4] * 3 + Serial[5] * 2 + Serial[6];
    // 10 - Sum % 10, and 0 for 10: one remainder of a multiple of 10 past any sum (at most 372)
    // less the sum, which a check of every number asks for.
    return static_cast<int>(static_cast<unsigned>(400 - Sum) % 10);
}

// A letter's two code digits as the check sum counts them: weighted 1 and 9.
constexpr int CodeTerm(int FirstDigit, int SecondDigit)
{
    return FirstDigit + SecondDigit * 9;
}

// The same for the letter's code digits.
constexpr int CheckDigit(int FirstDigit, int SecondDigit, int SexDigit, const TSerialDigits &Serial)
{
    return CheckDigitAfter(CodeTerm(FirstDigit, SecondDigit), SexDigit, Serial);
}

} // namespace detail
NADREVO_END_NAMESPACE
