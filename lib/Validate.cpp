#include "validation/NumberCheck.h"

#include <nadrevo/decode.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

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

Decoding Decode(std::string_view Text)
{
    Decoding Result{.Check = Validate(Text)};
    Result.Facts = DecodeNumber(Result.Check);
    return Result;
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

std::string_view SexName(Sex Of)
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

std::string_view FormatText(ResidentFormat Of)
{
    switch (Of) {
    case ResidentFormat::None:
        break;
    case ResidentFormat::Current:
        return "current, issued since 2021-01-02";
    case ResidentFormat::Earlier:
        return "earlier, valid until 2030-12-31";
    }
    return {};
}

std::string_view CategoryText(Category Of)
{
    switch (Of) {
    case Category::None:
        break;
    case Category::Foreign:
    case Category::UnregisteredNational:
    case Category::HongKongMacao:
    case Category::MainlandChina:
        return ResidentCategories()[static_cast<std::size_t>(Of) - 1].Meaning;
    case Category::EarlierForeign:
        return "foreign national";
    case Category::EarlierNationalOrChinese:
        return "national without household registration, or resident of mainland China, Hong "
               "Kong or Macao";
    }
    return {};
}

std::string_view RulesText(RulesPassed Of)
{
    switch (Of) {
    case RulesPassed::None:
        break;
    case RulesPassed::Neither:
        return "none";
    case RulesPassed::CurrentOnly:
        return "current only (since 2023-04-01)";
    case RulesPassed::CurrentAndLegacy:
        return "current and legacy";
    }
    return {};
}

NADREVO_END_NAMESPACE
