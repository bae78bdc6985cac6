#include "validation/NumberCheck.h"

#include <bit>
#include <cstdio>
#include <string>

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

// What the first two places take when they fit no kind, for the message: a character fault
// without a kind is at one of them.
constexpr TCharClass FirstCharacters{"", "a capital letter, a digit or '/'"};
constexpr TCharClass AfterALetter{"", "1, 2, 8, 9 or a capital letter"};

// The digits of Bits as a list: "9", "3 or 8", "1, 4 or 7".
void AppendDigitList(std::string &Text, std::uint16_t Bits)
{
    int Left = std::popcount(Bits);
    for (int Digit = 0; Digit < 10; ++Digit)
        if ((Bits & CheckDigitBit(Digit)) != 0) {
            Text += static_cast<char>('0' + Digit);
            --Left;
            Text += Left > 1 ? ", " : Left == 1 ? " or " : "";
        }
}

} // namespace

std::optional<Kind> ValidKind(std::string_view Text, KindSet Accepted, BusinessRule Rule)
{
    const TRule *Kind = ValidKindRule(Text, Accepted, Rule);
    return Kind ? std::optional(Kind->Id) : std::nullopt;
}

std::optional<Facts> DecodeNumber(const Validation &Check)
{
    if (!Check.Kind || (Check.Fault && *Check.Fault != Fault::CheckDigit))
        return std::nullopt;
    return KindRow(*Check.Kind).Describe(Check.Number);
}

} // namespace detail

using namespace detail;

Validation TooLongText(std::size_t Bytes)
{
    return {.Fault = Fault::TooLong, .Where = Bytes};
}

std::string Validation::Message() const
{
    const Validation &Check = *this;
    if (!Check.Fault)
        return {};
    // Written into one string that is allocated once: a list of faulty texts asks for a message
    // for each, and the pieces' own strings cost more than the judging.
    std::string Text;
    Text.reserve(96);
    const auto Add = [&Text](const auto &...Parts) { ((Text += Parts), ...); };
    switch (*Check.Fault) {
    case Fault::Blank:
        Add("is blank");
        break;
    case Fault::TooLong:
        Add("is ", std::to_string(Check.Where), " bytes long");
        break;
    case Fault::NulByte:
        Add("contains a NUL byte");
        break;
    case Fault::NotUtf8:
        Add("is not UTF-8 text");
        break;
    case Fault::ControlCharacter: {
        char Code[12];
        std::snprintf(Code, sizeof Code, Check.Where < 0x80 ? "0x%02X" : "U+%04X",
                      static_cast<unsigned>(Check.Where));
        const std::string_view Name = Check.Where < 0x80
                                          ? "control character"
                                          : Utf8InvisibleName(static_cast<char32_t>(Check.Where));
        if (Name == "control character")
            Add("contains the control character ", Code);
        else
            Add("contains the invisible character ", Code, " (", Name, ")");
        break;
    }
    case Fault::Length:
        Add(std::to_string(Check.Where),
            Check.Where == 1 ? " character long, " : " characters long, ");
        if (!Check.Kind) {
            Add("which fits no kind");
        } else {
            const TRule &Kind = RuleOf(*Check.Kind);
            Add("not ", std::to_string(Kind.MinLength));
            if (Kind.MinLength != Kind.MaxLength())
                Add(" to ", std::to_string(Kind.MaxLength()));
        }
        break;
    case Fault::Character: {
        const TCharClass &Wanted = Check.Kind         ? RuleOf(*Check.Kind).Shape[Check.Where - 1]
                                   : Check.Where == 1 ? FirstCharacters
                                                      : AfterALetter;
        Add("character ", std::to_string(Check.Where), " '", Check.Offender, "' is not ",
            Wanted.Name);
        // A lower-case or a full-width form of what the place takes: say what to type.
        if (const char Meant = Folded(Check.Offender); Meant != '\0' && Wanted.Contains(Meant))
            Add("; did you mean ", Meant, "?");
        break;
    }
    case Fault::CheckDigit:
        Add("check digit ", Check.Offender, " should be ");
        AppendDigitList(Text, Check.Expected);
        break;
    case Fault::KindNotAccepted:
        Add("a ", KindName(*Check.Kind), " number, not a kind asked for");
        break;
    }
    return Text;
}

NADREVO_END_NAMESPACE
