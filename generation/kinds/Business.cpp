// 營利事業統一編號: eight digits weighted 1, 2, 1, 2, 1, 2, 4, 1, each product counted by the sum
// of its digits. The sum must be divisible by 5 (the rule since 2023-04-01) or, under the legacy
// rule, by 10. When the seventh digit is 7 its product 28 may count as 1 as well as 10, so the sum
// plus 1 may be divisible instead. The numbers only the current rule accepts are those whose sum
// (or sum plus 1) ends in 5.
#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Prefixes = 10'000'000;

constexpr std::array<TCharClass, 8> Shape{
    Digits, Digits, Digits, Digits, Digits, Digits, Digits, Digits,
};

// The check digit's last: it counts at its own value, as the sums below add it.
constexpr std::array<int, 8> Weights{1, 2, 1, 2, 1, 2, 4, 1};
static_assert(Weights.back() == 1);

// What the sum counts of a digit at its weight: the product's digits added up.
constexpr int Counted(int Digit, int Weight)
{
    const int Product = Digit * Weight;
    return Product / 10 + Product % 10;
}

// The weighted sum of the first seven digits.
int PrefixSum(const std::array<int, 7> &Prefix)
{
    int Sum = 0;
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        Sum += Counted(Prefix[I], Weights[I]);
    return Sum;
}

bool Accepts(const std::array<int, 7> &Prefix, int Check, int Divisor)
{
    const int Sum = PrefixSum(Prefix) + Check;
    return Sum % Divisor == 0 || (Prefix[6] == 7 && (Sum + 1) % Divisor == 0);
}

std::array<int, 7> PrefixOf(std::string_view Number)
{
    std::array<int, 7> Prefix;
    for (std::size_t I = 0; I < Prefix.size(); ++I)
        Prefix[I] = Number[I] - '0';
    return Prefix;
}

std::uint16_t CheckDigitsBy(const std::array<int, 7> &Prefix, int Divisor)
{
    std::uint16_t Bits = 0;
    for (int Check = 0; Check < 10; ++Check)
        if (Accepts(Prefix, Check, Divisor))
            Bits |= CheckDigitBit(Check);
    return Bits;
}

std::uint16_t CheckDigits(std::string_view Number, nadrevo::BusinessRule Rule)
{
    const std::array<int, 7> Prefix = PrefixOf(Number);
    using nadrevo::BusinessRule;
    if (Rule == BusinessRule::CurrentOnly)
        return static_cast<std::uint16_t>(CheckDigitsBy(Prefix, 5) & ~CheckDigitsBy(Prefix, 10));
    return CheckDigitsBy(Prefix, Rule == BusinessRule::Current ? 5 : 10);
}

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
    std::array<int, 7> Prefix;
    std::uint32_t Power = 1;
    for (std::size_t I = Prefix.size(); I > 0; --I, Power *= 10)
        Prefix[I - 1] = static_cast<int>(PrefixValue / Power % 10);
    const int Sum = PrefixSum(Prefix) + (PlusOne ? 1 : 0);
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
    const std::array<int, 7> Prefix = PrefixOf(Number);
    const int Check =
        (Number[7] - '0' + (Filter.Rule == nadrevo::BusinessRule::CurrentOnly ? 5 : 0)) % 10;
    const int Divisor = CurrentRule(Filter) ? 5 : 10;
    const bool PlusOne = (PrefixSum(Prefix) + Check) % Divisor != 0;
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
        Result.Terms[Place] = {Place, Digit, Weights[Place], Counted(Digit, Weights[Place])};
        Result.Sum += Result.Terms[Place].Counted;
    }
    if (Number[6] == '7')
        Result.OtherSum = Result.Sum - 9;
    return Result;
}

Facts Describe(std::string_view Number)
{
    const std::array<int, 7> Prefix = PrefixOf(Number);
    const int Check = Number[7] - '0';
    using nadrevo::RulesPassed;
    return {.Rules = Accepts(Prefix, Check, 10)  ? RulesPassed::CurrentAndLegacy
                     : Accepts(Prefix, Check, 5) ? RulesPassed::CurrentOnly
                                                 : RulesPassed::Neither,
            .CheckDigit = Check};
}

} // namespace

extern const TKind BusinessKind{
    .Id = nadrevo::Kind::Business,
    .Summary = "營利事業統一編號, the business administration number: eight digits, the last a "
               "check digit",
    .Options = TakesRule,
    .MinLength = Shape.size(),
    .Shape = Shape,
    .DigitsFrom = TrailingDigitsFrom(Shape),
    .ToldBy = {.Shortest = Shape.size(), .Longest = Shape.size()},
    .CheckDigits = CheckDigits,
    .Capacity = Capacity,
    .Compose = Compose,
    .Index = Index,
    .Describe = Describe,
    .Sum = TermsOf,
};

} // namespace detail
NADREVO_END_NAMESPACE
