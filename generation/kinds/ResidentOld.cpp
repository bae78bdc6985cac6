// 外來人口統一證號, the earlier format (valid until 2030-12-31): a second letter in place of the
// sex digit, counted in the check sum by the last digit of its code (A 10, B 11, C 12, D 13).
#include "generation/Kinds.h"
#include "generation/LetterNumbers.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Serials = 10'000'000;

// A and C are men, B and D women; A and B are nationals without household registration and
// residents of mainland China, Hong Kong and Macao, C and D foreign nationals.
std::string_view SecondLettersFor(const DrawOptions &Filter)
{
    switch (Filter.Sex) {
    case nadrevo::Sex::Male:
        return "AC";
    case nadrevo::Sex::Female:
        return "BD";
    case nadrevo::Sex::Either:
        break;
    }
    return ResidentOldSecondLetters.Members;
}

CheckSum TermsOf(std::string_view Number, nadrevo::BusinessRule)
{
    return LetterNumberSum(Number, ResidentOldSecondValue(Number[1]));
}

// An index counts serials fastest, then second letters, then letters.
std::uint64_t Capacity(const DrawOptions &Filter)
{
    return Serials * SecondLettersFor(Filter).size() * Filter.Regions.size();
}

void Compose(const DrawOptions &Filter, std::uint64_t Index, TNumberText &Text)
{
    const std::string_view Seconds = SecondLettersFor(Filter);
    // Below 2^32: 32-bit division is the faster.
    const auto Rest = static_cast<std::uint32_t>(Index / Serials);
    const char Second = Seconds[Rest % Seconds.size()];
    const char Letter = Filter.Regions[Rest / Seconds.size()];
    TSerialDigits Serial;
    SetLastDigits(Serial, Serial.size(), static_cast<std::uint32_t>(Index % Serials));
    ComposeLetterNumber(Letter, Second, ResidentOldSecondValue(Second), Serial, Text);
}

std::uint64_t Index(const DrawOptions &Filter, std::string_view Number)
{
    const std::string_view Seconds = SecondLettersFor(Filter);
    const std::uint64_t Rest =
        Filter.Regions.find(Number[0]) * Seconds.size() + Seconds.find(Number[1]);
    return Rest * Serials + DigitsValue(Number, 2, 9);
}

} // namespace

extern const TKind ResidentOldKind{ResidentOldRule,
                                   {
                                       .Summary = TText::SummaryResidentOld,
                                       .Options = TakesRegion | TakesSex,
                                       .DefaultRegions = AllRegions,
                                       .Capacity = Capacity,
                                       .Compose = Compose,
                                       .Index = Index,
                                       .Sum = TermsOf,
                                   }};

} // namespace detail
NADREVO_END_NAMESPACE
