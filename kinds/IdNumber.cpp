#include "kinds/IdNumber.h"

#include "kinds/DigitSource.h"
#include "kinds/LetterNumbers.h"
#include "kinds/RegionCode.h"

namespace {

// The letter's place and code digits for a position that selects no region.
constexpr nadrevo::Place NoRegion{NoRegionLetter, 0, {}, false, std::nullopt};

} // namespace

// The national kind's composition, with the window's own letters: the row is looked up before
// the draws, since with the lookup after them composing a number took a third longer.
std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    const auto Region = FindRegionCode(Position);
    TDigitSource &Source = ThreadDigitSource();
    Source.Seed(Seed);
    const TSerialDigits Serial = DrawSerial(Source);
    const int SexDigit = Male ? 1 : 2;
    TNumberText Text;
    ComposeLetterNumber(Region ? PlaceLetter(Region->Letter) : NoRegion,
                        static_cast<char>('0' + SexDigit), SexDigit, Serial, Text);
    return std::string(Text.View());
}

std::string ComposeIdNumber(std::int32_t Position, bool Male)
{
    return ComposeIdNumber(Position, Male, ClockSeed());
}
