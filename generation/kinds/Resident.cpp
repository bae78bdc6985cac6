// 外來人口統一證號, the current format (issued since 2021-01-02): the national number's letters
// and check rule, 8 or 9 for the sex and a category digit.
#include "generation/Kinds.h"
#include "generation/LetterNumbers.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Serials = 1'000'000;

// An index counts serials fastest, then categories, sexes and letters.
std::uint64_t Capacity(const DrawOptions &Filter)
{
    return Serials * Filter.Categories.size() * Filter.Regions.size() << SexBits(Filter);
}

void Compose(const DrawOptions &Filter, std::uint64_t Index, TNumberText &Text)
{
    // Below 2^32: 32-bit division is the faster.
    auto Rest = static_cast<std::uint32_t>(Index / Serials);
    const auto Categories = static_cast<std::uint32_t>(Filter.Categories.size());
    const char Category = Filter.Categories[Rest % Categories];
    Rest /= Categories;
    const char Letter = Filter.Regions[WithoutSex(Filter, Rest)];
    const int SexDigit = MaleOf(Filter, Rest) ? 8 : 9;
    TSerialDigits Serial;
    Serial[0] = Category - '0';
    SetLastDigits(Serial, 6, static_cast<std::uint32_t>(Index % Serials));
    ComposeLetterNumber(Letter, static_cast<char>('0' + SexDigit), SexDigit, Serial, Text);
}

std::uint64_t Index(const DrawOptions &Filter, std::string_view Number)
{
    const std::uint64_t Category = Filter.Categories.find(Number[2]);
    const std::uint64_t Rest =
        LetterAndSex(Filter, Number[0], Number[1] == '8') * Filter.Categories.size() + Category;
    return Rest * Serials + DigitsValue(Number, 3, 9);
}

} // namespace

extern const TKind ResidentKind{ResidentRule,
                                {
                                    .Summary = TText::SummaryResident,
                                    .Options = TakesRegion | TakesSex | TakesCategory,
                                    .DefaultRegions = IssuedRegions,
                                    .Capacity = Capacity,
                                    .Compose = Compose,
                                    .Index = Index,
                                    .Sum = SexDigitSum,
                                }};

} // namespace detail
NADREVO_END_NAMESPACE
