#include "generation/IdNumber.h"

#include "generation/DigitSource.h"
#include "generation/RegionCode.h"

namespace {

constexpr char DigitChar(int Digit)
{
    return static_cast<char>('0' + Digit);
}

} // namespace

std::array<char, 10> IdNumberText(std::int32_t Position, bool Male, const TSerialDigits &Serial)
{
    const auto Region = FindRegionCode(Position);
    const int SexDigit = Male ? 1 : 2;
    const int Check = CheckDigit(Region ? Region->FirstDigit : 0, Region ? Region->SecondDigit : 0,
                                 SexDigit, Serial);
    return {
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
}

std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    TDigitSource &Source = ThreadDigitSource();
    Source.Seed(Seed);
    TSerialDigits Serial;
    for (int &Digit : Serial)
        Digit = Source.Draw(10);
    const std::array<char, 10> Text = IdNumberText(Position, Male, Serial);
    return {Text.data(), Text.size()};
}

std::string ComposeIdNumber(std::int32_t Position, bool Male)
{
    return ComposeIdNumber(Position, Male, ClockSeed());
}
