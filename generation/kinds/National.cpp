// 國民身分證統一編號: the window's numbers, over all 26 letters.
#include "generation/Kinds.h"
#include "generation/LetterNumbers.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Serials = 10'000'000;

// An index counts serials fastest, then sexes, then letters.
std::uint64_t Capacity(const DrawOptions &Filter)
{
    return Serials * Filter.Regions.size() << SexBits(Filter);
}

void Compose(const DrawOptions &Filter, std::uint64_t Index, TNumberText &Text)
{
    // Below 2^32: 32-bit division is the faster.
    const auto Rest = static_cast<std::uint32_t>(Index / Serials);
    const char Letter = Filter.Regions[WithoutSex(Filter, Rest)];
    const int SexDigit = MaleOf(Filter, Rest) ? 1 : 2;
    TSerialDigits Serial;
    SetLastDigits(Serial, Serial.size(), static_cast<std::uint32_t>(Index % Serials));
    ComposeLetterNumber(Letter, static_cast<char>('0' + SexDigit), SexDigit, Serial, Text);
}

std::uint64_t Index(const DrawOptions &Filter, std::string_view Number)
{
    return LetterAndSex(Filter, Number[0], Number[1] == '1') * Serials + DigitsValue(Number, 2, 9);
}

// As the window draws for a Generate: the seven serial digits, and then, where the filter leaves
// them open, the letter and the sex.
void Draw(const DrawOptions &Filter, TDigitSource &Source, TNumberText &Text)
{
    TSerialDigits Serial;
    DrawSerial(Source, Serial);
    const auto Letters = static_cast<std::int32_t>(Filter.Regions.size());
    const std::uint64_t Letter = Letters > 1 ? static_cast<std::uint64_t>(Source.Draw(Letters)) : 0;
    // The drawn sex is kept as a value, not tested: a branch on a coin toss is mispredicted every
    // other number.
    const bool Open = Filter.Sex == nadrevo::Sex::Either;
    const std::int32_t Female = Open ? Source.Draw(2) : Filter.Sex == nadrevo::Sex::Female;
    const int SexDigit = 1 + Female;
    ComposeLetterNumber(Filter.Regions[Letter], static_cast<char>('0' + SexDigit), SexDigit, Serial,
                        Text);
}

} // namespace

extern const TKind NationalKind{NationalRule,
                                {
                                    .Summary = TText::SummaryNational,
                                    .Options = TakesRegion | TakesSex,
                                    .DefaultRegions = ListRegions,
                                    .Capacity = Capacity,
                                    .Compose = Compose,
                                    .Index = Index,
                                    .Draw = Draw,
                                    .Sum = SexDigitSum,
                                }};

} // namespace detail
NADREVO_END_NAMESPACE
