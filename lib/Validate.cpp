#include "validation/NumberCheck.h"

#include <nadrevo/decode.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

std::string_view FaultCode(Fault Of) noexcept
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

std::optional<CheckSum> CheckSumOf(std::string_view Text, BusinessRule Rule)
{
    const Validation Check = Validate(Text, KindSet::All(), Rule);
    if (!Check.Kind || (Check.Fault && *Check.Fault != Fault::CheckDigit))
        return std::nullopt;
    const TKind &Kind = KindRow(*Check.Kind);
    if (!Kind.Sum)
        return std::nullopt;
    CheckSum Result = Kind.Sum(Check.Number, Rule);
    Result.Passes = Check.Valid();
    return Result;
}

namespace {

// A fact's entry in the catalog: First for the first value after None or Either.
template <class TFact> std::string_view Phrase(TFact Of, TText First, Language In)
{
    const auto Value = static_cast<std::size_t>(Of);
    return Value == 0 ? std::string_view{} : CatalogText(TextAfter(First, Value - 1), In);
}

} // namespace

std::string_view SexName(Sex Of) noexcept
{
    return SexName(Of, Language::English);
}

std::string_view SexName(Sex Of, Language In) noexcept
{
    return Phrase(Of, TText::SexMale, In);
}

std::string_view FormatText(ResidentFormat Of) noexcept
{
    return FormatText(Of, Language::English);
}

std::string_view FormatText(ResidentFormat Of, Language In) noexcept
{
    return Phrase(Of, TText::FormatCurrent, In);
}

std::string_view CategoryText(Category Of) noexcept
{
    return CategoryText(Of, Language::English);
}

std::string_view CategoryText(Category Of, Language In) noexcept
{
    return Phrase(Of, TText::CategoryForeign, In);
}

std::string_view RulesText(RulesPassed Of) noexcept
{
    return RulesText(Of, Language::English);
}

std::string_view RulesText(RulesPassed Of, Language In) noexcept
{
    return Phrase(Of, TText::RulesNeither, In);
}

std::string_view SexCode(Sex Of) noexcept
{
    switch (Of) {
    case Sex::Either:
        break;
    case Sex::Male:
        return "male";
    case Sex::Female:
        return "female";
    }
    return {};
}

std::string_view FormatCode(ResidentFormat Of) noexcept
{
    switch (Of) {
    case ResidentFormat::None:
        break;
    case ResidentFormat::Current:
        return "current";
    case ResidentFormat::Earlier:
        return "earlier";
    }
    return {};
}

std::string_view CategoryCode(Category Of) noexcept
{
    switch (Of) {
    case Category::None:
        break;
    case Category::Foreign:
    case Category::UnregisteredNational:
    case Category::HongKongMacao:
    case Category::MainlandChina:
        return ResidentCategories()[static_cast<std::size_t>(Of) - 1].Name;
    case Category::EarlierForeign:
        return ResidentCategories()[0].Name;
    case Category::EarlierNationalOrChinese:
        return "national-or-chinese";
    }
    return {};
}

std::string_view RulesCode(RulesPassed Of) noexcept
{
    switch (Of) {
    case RulesPassed::None:
        break;
    case RulesPassed::Neither:
        return "none";
    case RulesPassed::CurrentOnly:
        return "current-only";
    case RulesPassed::CurrentAndLegacy:
        return "both";
    }
    return {};
}

std::string_view FormatIssuedSince(ResidentFormat Of) noexcept
{
    return Of == ResidentFormat::Current ? "2021-01-02" : "";
}

std::string_view FormatValidUntil(ResidentFormat Of) noexcept
{
    return Of == ResidentFormat::Earlier ? "2030-12-31" : "";
}

NADREVO_END_NAMESPACE
