// 自然人憑證: the citizen digital certificate's number, two capital letters and fourteen digits.
// No check digit is published for it.
#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr std::uint64_t Serials = 100'000'000'000'000;

constexpr const auto &Shape = CertificateShape;

constexpr std::uint64_t Letters = 26;

std::uint64_t Capacity(const DrawOptions &)
{
    return Letters * Letters * Serials;
}

void Compose(const DrawOptions &, std::uint64_t Index, TNumberText &Text)
{
    const std::uint64_t Pair = Index / Serials;
    Text.Size = Shape.size();
    Text.Chars[0] = static_cast<char>('A' + Pair / Letters);
    Text.Chars[1] = static_cast<char>('A' + Pair % Letters);
    std::uint64_t Serial = Index % Serials;
    for (std::size_t I = Text.Size; I > 2; --I, Serial /= 10)
        Text.Chars[I - 1] = static_cast<char>('0' + Serial % 10);
}

std::uint64_t Index(const DrawOptions &, std::string_view Number)
{
    std::uint64_t Value = static_cast<std::uint64_t>(Number[0] - 'A') * Letters +
                          static_cast<std::uint64_t>(Number[1] - 'A');
    for (std::size_t I = 2; I < Shape.size(); ++I)
        Value = Value * 10 + static_cast<std::uint64_t>(Number[I] - '0');
    return Value;
}

} // namespace

extern const TKind CertificateKind{CertificateRule,
                                   {
                                       .Summary = TText::SummaryCertificate,
                                       .Capacity = Capacity,
                                       .Compose = Compose,
                                       .Index = Index,
                                   }};

} // namespace detail
NADREVO_END_NAMESPACE
