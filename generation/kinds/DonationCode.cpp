// 電子發票捐贈碼: the code of a charity that an e-invoice is donated to, three to seven digits.
#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::size_t Shortest = DonationCodeShortest;
constexpr const auto &Shape = DonationCodeShape;

// Every code of three digits, then of four, and so on.
std::uint64_t Capacity(const DrawOptions &)
{
    std::uint64_t Count = 0, OfLength = 1000;
    for (std::size_t Length = Shortest; Length <= Shape.size(); ++Length, OfLength *= 10)
        Count += OfLength;
    return Count;
}

void Compose(const DrawOptions &, std::uint64_t Index, TNumberText &Text)
{
    std::size_t Length = Shortest;
    for (std::uint64_t OfLength = 1000; Index >= OfLength; OfLength *= 10, ++Length)
        Index -= OfLength;
    Text.Size = Length;
    for (std::size_t I = Length; I > 0; --I, Index /= 10)
        Text.Chars[I - 1] = static_cast<char>('0' + Index % 10);
}

std::uint64_t Index(const DrawOptions &, std::string_view Number)
{
    std::uint64_t Shorter = 0, OfLength = 1000;
    for (std::size_t Length = Shortest; Length < Number.size(); ++Length, OfLength *= 10)
        Shorter += OfLength;
    std::uint64_t Value = 0;
    for (const char Digit : Number)
        Value = Value * 10 + static_cast<std::uint64_t>(Digit - '0');
    return Shorter + Value;
}

} // namespace

extern const TKind DonationCodeKind{DonationCodeRule,
                                    {
                                        .Summary = TText::SummaryDonationCode,
                                        .Capacity = Capacity,
                                        .Compose = Compose,
                                        .Index = Index,
                                    }};

} // namespace detail
NADREVO_END_NAMESPACE
