#include "validation/NumberCheck.h"

#include <bit>
#include <cstdio>
#include <string>

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

// What the first two places take when they fit no kind, for the message: a character fault
// without a kind is at one of them. No member is listed, so that no fold is offered where no
// kind is told.
constexpr TCharClass FirstCharacters{"", TClassName::First};
constexpr TCharClass AfterALetter{"", TClassName::AfterLetter};

// Whether Place of some kind, one whose first place takes a letter where Second is set, takes
// Character.
constexpr bool AnyKindTakes(std::size_t Place, char Character)
{
    for (const Kind Each : AllKinds) {
        const TRule &Rule = RuleOf(Each);
        if (Place < Rule.Shape.size() && Rule.Shape[Place].Contains(Character) &&
            (Place == 0 || Rule.Shape[0].Contains('A')))
            return true;
    }
    return false;
}

// Whether the characters those places of the kinds take are Named's, every ASCII character asked.
constexpr bool TakenAre(std::size_t Place, std::string_view Named)
{
    for (int Code = 1; Code < 0x80; ++Code) {
        const auto Character = static_cast<char>(Code);
        if (AnyKindTakes(Place, Character) != (Named.find(Character) != std::string_view::npos))
            return false;
    }
    return true;
}

// The names of the two classes (the catalog's ClassFirst and ClassAfterLetter) list these
// characters: a kind that opens otherwise needs them worded anew.
static_assert(TakenAre(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/"),
              "the kinds' first characters are no longer those ClassFirst names");
static_assert(TakenAre(1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1289"),
              "the characters after a letter are no longer those ClassAfterLetter names");

// The digits of Bits as a list: "9", "3 or 8", "1, 4 or 7".
std::string DigitList(std::uint16_t Bits, Language In)
{
    std::string Text;
    int Left = std::popcount(Bits);
    for (int Digit = 0; Digit < 10; ++Digit)
        if ((Bits & CheckDigitBit(Digit)) != 0) {
            const char Shown = static_cast<char>('0' + Digit);
            AppendSpaced(Text, 0, {&Shown, 1}, In);
            --Left;
            if (Left > 0)
                AppendSpaced(Text, 0, CatalogText(Left > 1 ? TText::ListComma : TText::ListOr, In),
                             In);
        }
    return Text;
}

} // namespace

std::optional<Kind> ValidKind(std::string_view Text, KindSet Accepted, BusinessRule Rule)
{
    const TRule *Kind = ValidKindRule(Text, Accepted, Rule);
    return Kind ? std::optional(Kind->Id) : std::nullopt;
}

} // namespace detail

using namespace detail;

Validation TooLongText(std::size_t Bytes) noexcept
{
    return {.Fault = Fault::TooLong, .Where = Bytes};
}

std::string Validation::Message() const
{
    return Message(Language::English);
}

std::string Validation::Message(Language In) const
{
    const Validation &Check = *this;
    if (!Check.Fault)
        return {};
    // Written into one string that is allocated once: a list of faulty texts asks for a message
    // for each, and the pieces' own strings cost more than the judging.
    std::string Text;
    Text.reserve(96);
    const auto Add = [&](TText Id, std::initializer_list<std::string_view> Values = {}) {
        AppendText(Text, Id, In, Values);
    };
    switch (*Check.Fault) {
    case Fault::Blank:
        Add(TText::Blank);
        break;
    case Fault::TooLong:
        Add(TText::TooLong, {std::to_string(Check.Where)});
        break;
    case Fault::NulByte:
        Add(TText::NulByte);
        break;
    case Fault::NotUtf8:
        Add(TText::NotUtf8);
        break;
    case Fault::ControlCharacter: {
        char Code[12];
        std::snprintf(Code, sizeof Code, Check.Where < 0x80 ? "0x%02X" : "U+%04X",
                      static_cast<unsigned>(Check.Where));
        const auto Character = static_cast<char32_t>(Check.Where);
        if (Character < 0x80 || Utf8InvisibleName(Character) == "control character")
            Add(TText::ControlCharacter, {Code});
        else
            Add(TText::InvisibleCharacter, {Code, Utf8InvisibleName(Character, In)});
        break;
    }
    case Fault::Length:
        Text = LengthFault(Check.Where, Check.Kind, In);
        break;
    case Fault::Character: {
        const TCharClass &Wanted = Check.Kind         ? RuleOf(*Check.Kind).Shape[Check.Where - 1]
                                   : Check.Where == 1 ? FirstCharacters
                                                      : AfterALetter;
        Add(TText::Character,
            {std::to_string(Check.Where), Check.Offender, CatalogText(ClassText(Wanted.Name), In)});
        // A lower-case or a full-width form of what the place takes: say what to type.
        if (const char Meant = Folded(Check.Offender); Meant != '\0' && Wanted.Contains(Meant))
            Add(TText::DidYouMean, {std::string_view(&Meant, 1)});
        break;
    }
    case Fault::CheckDigit:
        Add(TText::CheckDigit, {Check.Offender, DigitList(Check.Expected, In)});
        break;
    case Fault::KindNotAccepted:
        Add(TText::KindNotAccepted, {KindText(*Check.Kind, In)});
        break;
    }
    return Text;
}

namespace detail {

std::string LengthFault(std::size_t Characters, std::optional<Kind> Kind, Language In, TText NoKind)
{
    const bool One = Characters == 1;
    std::string Text;
    const std::string Count = std::to_string(Characters);
    if (!Kind) {
        AppendText(Text, TextAfter(NoKind, One ? 1 : 0), In, {Count});
        return Text;
    }
    const TRule &Row = RuleOf(*Kind);
    // A partial number is told the length it lacks its check digit at.
    const std::size_t Less = NoKind == TText::LengthNoKind ? 0 : 1;
    std::string Wanted = std::to_string(Row.MinLength - Less);
    if (Row.MinLength != Row.MaxLength())
        Wanted =
            FilledText(TText::LengthRange, In, {Wanted, std::to_string(Row.MaxLength() - Less)});
    AppendText(Text, One ? TText::LengthNotOne : TText::LengthNot, In, {Count, Wanted});
    return Text;
}

} // namespace detail

NADREVO_END_NAMESPACE
