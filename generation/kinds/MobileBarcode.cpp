// 電子發票手機條碼: the e-invoice mobile barcode, "/" and seven characters of a 39-character set.
#include "generation/Kinds.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

constexpr const auto &Shape = MobileBarcodeShape;

std::uint64_t Capacity(const DrawOptions &)
{
    std::uint64_t Count = 1;
    for (std::size_t I = 1; I < Shape.size(); ++I)
        Count *= BarcodeCharacters.Members.size();
    return Count;
}

void Compose(const DrawOptions &, std::uint64_t Index, TNumberText &Text)
{
    const std::uint64_t Base = BarcodeCharacters.Members.size();
    Text.Size = Shape.size();
    Text.Chars[0] = '/';
    for (std::size_t I = Text.Size; I > 1; --I, Index /= Base)
        Text.Chars[I - 1] = BarcodeCharacters.Members[Index % Base];
}

std::uint64_t Index(const DrawOptions &, std::string_view Number)
{
    std::uint64_t Value = 0;
    for (std::size_t I = 1; I < Shape.size(); ++I)
        Value =
            Value * BarcodeCharacters.Members.size() + BarcodeCharacters.Members.find(Number[I]);
    return Value;
}

} // namespace

extern const TKind MobileBarcodeKind{MobileBarcodeRule,
                                     {
                                         .Summary = TText::SummaryMobileBarcode,
                                         .Capacity = Capacity,
                                         .Compose = Compose,
                                         .Index = Index,
                                     }};

} // namespace detail
NADREVO_END_NAMESPACE
