#pragma once

#include "generation/DigitSource.h"
#include "generation/Kind.h"
#include "generation/Regions.h"

#include <string_view>
#include <utility>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The ten-character numbers that open with a place letter: national and resident. Their second
// character counts at weight 8 by SecondValue, the seven characters after it are the "serial" of
// the national check rule, and the tenth is its check digit. Inline, since composing is most of
// what generating a number costs.

// The check sum of a number whose second character counts as SecondValue, term by term.
inline CheckSum LetterNumberSum(std::string_view Number, int SecondValue)
{
    const TLetterCode &Code = LetterCodes[static_cast<std::size_t>(Number[0] - 'A')];
    CheckSum Sum;
    const auto Add = [&Sum](std::size_t Place, int Digit) {
        const int Weight = LetterNumberWeights[Sum.TermCount];
        Sum.Terms[Sum.TermCount++] = {Place, Digit, Weight, Digit * Weight};
        Sum.Sum += Digit * Weight;
    };
    Add(0, Code.FirstDigit);
    Add(0, Code.SecondDigit);
    Add(1, SecondValue);
    for (std::size_t Place = 2; Place < 10; ++Place)
        Add(Place, Number[Place] - '0');
    return Sum;
}

inline CheckSum SexDigitSum(std::string_view Number, nadrevo::BusinessRule)
{
    return LetterNumberSum(Number, Number[1] - '0');
}

// The number of a letter counted as Term in the check sum, and of a place letter.
inline void ComposeLetterNumber(char Letter, int Term, char Second, int SecondValue,
                                const TSerialDigits &Serial, TNumberText &Text)
{
    Text.Size = 10;
    Text.Chars[0] = Letter;
    Text.Chars[1] = Second;
    for (std::size_t I = 0; I < Serial.size(); ++I)
        Text.Chars[2 + I] = static_cast<char>('0' + Serial[I]);
    Text.Chars[9] = static_cast<char>('0' + CheckDigitAfter(Term, SecondValue, Serial));
}

inline void ComposeLetterNumber(char Letter, char Second, int SecondValue,
                                const TSerialDigits &Serial, TNumberText &Text)
{
    ComposeLetterNumber(Letter, LetterTerm(Letter), Second, SecondValue, Serial, Text);
}

// The serial digits' draws, spelt out digit by digit: as a loop, -O3 vectorizes them, and SSE2
// takes three multiplications for each of 64 bits, which made a number a fifth slower.
template <std::size_t... I>
void DrawDigits(const TDigitSource &Source, TSerialDigits &Serial, std::index_sequence<I...>)
{
    ((Serial[I] = Source.Ahead(I) % 10), ...);
}

// Sets Serial to seven digits drawn one after the other, as the window draws them.
inline void DrawSerial(TDigitSource &Source, TSerialDigits &Serial)
{
    DrawDigits(Source, Serial, std::make_index_sequence<std::tuple_size_v<TSerialDigits>>{});
    Source.Skip(Serial.size());
}

// The decimal value of the digits of Number from First to Last.
constexpr std::uint32_t DigitsValue(std::string_view Number, std::size_t First, std::size_t Last)
{
    std::uint32_t Value = 0;
    for (std::size_t I = First; I < Last; ++I)
        Value = Value * 10 + static_cast<std::uint32_t>(Number[I] - '0');
    return Value;
}

// Where a letter and sex stand among the filter's: the index's count above its serials, as
// Compose reads it back with WithoutSex and MaleOf.
constexpr std::uint32_t LetterAndSex(const DrawOptions &Filter, char Letter, bool Male)
{
    const auto Position = static_cast<std::uint32_t>(Filter.Regions.find(Letter));
    return (Position << SexBits(Filter)) + (SexBits(Filter) != 0 && !Male ? 1 : 0);
}

// The last Count serial digits set to the decimal digits of Value, below 10^Count. Each digit is
// divided out of Value on its own, rather than one after the other, so that they are worked out
// side by side.
inline void SetLastDigits(TSerialDigits &Serial, std::size_t Count, std::uint32_t Value)
{
    std::uint32_t Power = 1;
    for (std::size_t I = Serial.size(); I > Serial.size() - Count; --I, Power *= 10)
        Serial[I - 1] = static_cast<int>(Value / Power % 10);
}

} // namespace detail
NADREVO_END_NAMESPACE
