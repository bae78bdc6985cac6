#include "generation/IdNumber.h"

#include "generation/DigitSource.h"
#include "generation/RegionCode.h"

namespace {

constexpr char DigitChar(int Digit)
{
    return static_cast<char>('0' + Digit);
}

// Inlined into both callers, and given the row looked up before the draws: as a call, or with
// the lookup after the draws, composing a number took a third longer.
inline std::string BuildText(const std::optional<TRegionCode> &Region, bool Male,
                             const TSerialDigits &Serial)
{
    const int SexDigit = Male ? 1 : 2;
    const int Check = CheckDigit(Region ? Region->FirstDigit : 0, Region ? Region->SecondDigit : 0,
                                 SexDigit, Serial);
    const char Text[10] = {
        Region ? Region->Letter : NoRegionLetter,
        DigitChar(SexDigit),
        DigitChar(Serial[0]),
        DigitChar(Serial[1]),
        DigitChar(Serial[2]),
        DigitChar(Serial[3]),
        DigitChar(Serial[4]),
        DigitChar(Serial[5]),
        DigitChar(Serial[6]),
        DigitChar(Check),
    };
    return {Text, sizeof Text};
}

} // namespace

std::string IdNumberText(std::int32_t Position, bool Male, const TSerialDigits &Serial)
{
    return BuildText(FindRegionCode(Position), Male, Serial);
}

std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    const auto Region = FindRegionCode(Position);
    TDigitSource &Source = ThreadDigitSource();
    Source.Seed(Seed);
    TSerialDigits Serial;
    for (int &Digit : Serial)
        Digit = Source.Draw(10);
    return BuildText(Region, Male, Serial);
}

std::string ComposeIdNumber(std::int32_t Position, bool Male)
{
    return ComposeIdNumber(Position, Male, ClockSeed());
}
