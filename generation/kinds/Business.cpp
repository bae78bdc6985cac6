// 營利事業統一編號, drawn by its check rule (BusinessNumberRule in <nadrevo/detail/rules.h>): the
// numbers only the current rule accepts are those whose sum (or sum plus 1) ends in 5.
#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Prefixes = 10'000'000;

constexpr const auto &Shape = BusinessShape;

// The check digit below Divisor that brings Sum to a multiple of it; a constant divisor makes
// this a multiplication.
template <int Divisor> constexpr int Completing(int Sum)
{
    return (Divisor - Sum % Divisor) % Divisor;
}

bool CurrentRule(const DrawOptions &Filter)
{
    return Filter.Rule == nadrevo::BusinessRule::Current;
}

// The current rule allows two check digits where the legacy rule allows one; the choice takes a
// bit of the index. Of those two, only the current rule allows one.
unsigned CheckBits(const DrawOptions &Filter)
{
    return CurrentRule(Filter) ? 1 : 0;
}

// Every prefix with each check digit that makes its sum divisible, and then every prefix whose
// seventh digit is 7 with each check digit that only the sum plus 1 allows. Of the numbers only
// the current rule accepts, a draw gives 9 in 11 a seventh digit other than 7, 1 in 11 a seventh
// digit 7 with a sum ending in 5, and 1 in 11 one whose sum plus 1 ends in 5.
std::uint64_t Capacity(const DrawOptions &Filter)
{
    return (Prefixes + Prefixes / 10) << CheckBits(Filter);
}

void Compose(const DrawOptions &Filter, std::uint64_t Index, TNumberText &Text)
{
    const std::uint64_t PlainNumbers = Prefixes << CheckBits(Filter);
    const bool PlusOne = Index >= PlainNumbers;
    const std::uint64_t Within = PlusOne ? Index - PlainNumbers : Index;
    const auto Rest = static_cast<std::uint32_t>(Within >> CheckBits(Filter));
    const std::uint32_t PrefixValue = PlusOne ? Rest * 10 + 7 : Rest;
    TBusinessPrefix Prefix;
    std::uint32_t Power = 1;
    for (std::size_t I = Prefix.size(); I > 0; --I, Power *= 10)
        Prefix[I - 1] = static_cast<int>(PrefixValue / Power % 10);
    const int Sum = BusinessPrefixSum(Prefix) + (PlusOne ? 1 : 0);
    const int Check = CurrentRule(Filter) ? Completing<5>(Sum) + static_cast<int>(Within & 1) * 5
                      : Filter.Rule == nadrevo::BusinessRule::CurrentOnly
                          ? (Completing<10>(Sum) + 5) % 10
                          : Completing<10>(Sum);
    Text.Size = Shape.size();
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        Text.Chars[I] = static_cast<char>('0' + Prefix[I]);
    Text.Chars[7] = static_cast<char>('0' + Check);
}

// A number whose check digit the sum itself does not complete is one of those that only the sum
// plus 1 allows; one that only the current rule accepts is read with its check digit moved back.
std::uint64_t Index(const DrawOptions &Filter, std::string_view Number)
{
    const TBusinessPrefix Prefix = BusinessPrefixOf(Number);
    const int Check =
        (Number[7] - '0' + (Filter.Rule == nadrevo::BusinessRule::CurrentOnly ? 5 : 0)) % 10;
    const int Divisor = CurrentRule(Filter) ? 5 : 10;
    const bool PlusOne = (BusinessPrefixSum(Prefix) + Check) % Divisor != 0;
    std::uint64_t PrefixValue = 0;
    for (const int Digit : Prefix)
        PrefixValue = PrefixValue * 10 + static_cast<std::uint64_t>(Digit);
    const std::uint64_t Within = ((PlusOne ? PrefixValue / 10 : PrefixValue) << CheckBits(Filter)) +
                                 (CurrentRule(Filter) && Check >= 5 ? 1 : 0);
    return PlusOne ? (Prefixes << CheckBits(Filter)) + Within : Within;
}

// The sum plus 1 of Accepts, shown as the sum with the seventh product's 10 counted as 1 + 0.
CheckSum TermsOf(std::string_view Number, nadrevo::BusinessRule Rule)
{
    CheckSum Result{.TermCount = Shape.size(),
                    .Divisor = Rule == nadrevo::BusinessRule::Current ? 5 : 10};
    for (std::size_t Place = 0; Place < Shape.size(); ++Place) {
        const int Digit = Number[Place] - '0';
        Result.Terms[Place] = {Place, Digit, BusinessWeights[Place],
                               BusinessCounted(Digit, BusinessWeights[Place])};
        Result.Sum += Result.Terms[Place].Counted;
    }
    if (Number[6] == '7')
        Result.OtherSum = Result.Sum - 9;
    return Result;
}

} // namespace

extern const TKind BusinessKind{BusinessNumberRule,
                                {
                                    .Summary = TText::SummaryBusiness,
                                    .Options = TakesRule,
                                    .Capacity = Capacity,
                                    .Compose = Compose,
                                    .Index = Index,
                                    .Sum = TermsOf,
                                }};

} // namespace detail
NADREVO_END_NAMESPACE
