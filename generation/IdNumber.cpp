#include "generation/IdNumber.h"

#include "generation/DigitSource.h"
#include "generation/LetterNumbers.h"
#include "generation/RegionCode.h"

NADREVO_BEGIN_NAMESPACE

using namespace detail;

// The national kind's composition, with the window's own letters: the row is looked up before
// the draws, since with the lookup after them composing a number took a third longer.
std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    const auto Region = FindRegionCode(Position);
    TDigitSource &Source = ThreadDigitSource();
    Source.Seed(Seed);
    TSerialDigits Serial;
    DrawSerial(Source, Serial);
    const int SexDigit = Male ? 1 : 2;
    TNumberText Text;
    // Without a region its digits count 0.
    ComposeLetterNumber(Region ? Region->Letter : NoRegionLetter,
                        Region ? CodeTerm(Region->FirstDigit, Region->SecondDigit) : 0,
                        static_cast<char>('0' + SexDigit), SexDigit, Serial, Text);
    return std::string(Text.View());
}

std::string ComposeIdNumber(std::int32_t Position, bool Male)
{
    return ComposeIdNumber(Position, Male, ClockSeed());
}

NADREVO_END_NAMESPACE
