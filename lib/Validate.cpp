#include "lib/KindMapping.h"
#include "validation/NumberCheck.h"

#include <nadrevo/decode.h>

namespace nadrevo {

namespace {

Validation Published(const TNumberCheck &Check)
{
    return {.Number = Check.Number,
            .Kind = Check.Kind ? std::optional(PublicKind(*Check.Kind)) : std::nullopt,
            .Fault = Check.Fault,
            .Message = Check.Fault ? DescribeFault(Check) : std::string()};
}

} // namespace

std::string_view FaultCode(Fault Of)
{
    switch (Of) {
    case Fault::Blank:
        return "blank";
    case Fault::TooLong:
        return "too-long";
    case Fault::NulByte:
        return "nul-byte";
    case Fault::NotUtf8:
        return "not-utf8";
    case Fault::ControlCharacter:
        return "control-character";
    case Fault::Length:
        return "length";
    case Fault::Character:
        return "character";
    case Fault::CheckDigit:
        return "check-digit";
    case Fault::KindNotAccepted:
        return "kind";
    }
    return {};
}

Validation Validate(std::string_view Text, KindSet Accepted)
{
    if (Accepted == KindSet::All())
        return Published(CheckNumber(Text));
    std::array<const TKind *, AllKinds.size()> Rows;
    std::size_t Count = 0;
    for (const Kind Each : AllKinds)
        if (Accepted.Contains(Each))
            Rows[Count++] = &KindRow(Each);
    return Published(CheckNumber(Text, std::span(Rows.data(), Count)));
}

Validation TooLongText(std::size_t Bytes)
{
    return Published(::TooLongText(Bytes));
}

Decoding Decode(std::string_view Text)
{
    const TNumberCheck Check = CheckNumber(Text);
    Decoding Result{.Check = Published(Check)};
    Result.Facts = DecodeNumber(Check);
    return Result;
}

} // namespace nadrevo
