#include "generation/IdNumber.h"

#include "generation/DigitSource.h"
#include "generation/RegionCode.h"

namespace {

constexpr char DigitChar(int Digit)
{
    return static_cast<char>('0' + Digit);
}

} // namespace

std::string ComposeIdNumber(std::int32_t Position, bool Male, std::uint32_t Seed)
{
    const auto Region = FindRegionCode(Position);
    const int FirstDigit = Region ? Region->FirstDigit : 0;
    const int SecondDigit = Region ? Region->SecondDigit : 0;
    const int SexDigit = Male ? 1 : 2;

    TDigitSource &Source = ThreadDigitSource();
    Source.Seed(Seed);
    TSerialDigits Serial;
    for (int &Digit : Serial)
        Digit = Source.Draw(10);
    const int Check = CheckDigit(FirstDigit, SecondDigit, SexDigit, Serial);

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

std::string ComposeIdNumber(std::int32_t Position, bool Male)
{
    return ComposeIdNumber(Position, Male, ClockSeed());
}
