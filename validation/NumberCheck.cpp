#include "validation/NumberCheck.h"

#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

// The longest number of any kind.
constexpr std::size_t MaxCharacters = 16;

// What the first two places take when they fit no kind, for the message: a character fault
// without a kind is at one of them.
constexpr TCharClass FirstCharacters{"", "a capital letter, a digit or '/'"};
constexpr TCharClass AfterALetter{"", "1, 2, 8, 9 or a capital letter"};

constexpr bool IsBlank(char Character)
{
    return Character == ' ' || Character == '\t';
}

// Printable ASCII other than the blank: what nearly every number begins and ends with.
constexpr bool IsPrintableAscii(char Character)
{
    const auto Byte = static_cast<unsigned char>(Character);
    return Byte > ' ' && Byte < 0x7F;
}

// Blanks around a number are trimmed first, so a tab here is one inside it.
constexpr bool IsControl(char Character)
{
    const auto Byte = static_cast<unsigned char>(Character);
    return Byte < 0x20 || Byte == 0x7F;
}

// The ASCII character a full-width form of three bytes stands for, or none. Out of line, so that
// the decoding weighs nothing on the plain characters nearly every text has: inline, it kept
// the recognising of a kind out of line in turn, and a plain number's check took a seventh
// longer.
[[gnu::noinline]] char FullWidthAscii(std::string_view Character)
{
    const char32_t Code = Utf8CodePoint(Character);
    return Code >= 0xFF01 && Code <= 0xFF5E ? static_cast<char>(Code - 0xFF01 + '!') : '\0';
}

// The ASCII character a full-width form or a lower-case letter stands for, as an IME types or a
// hand writes it: a capital letter for a letter; none for a character of neither sort.
char Folded(std::string_view Character)
{
    char Ascii = '\0';
    if (Character.size() == 1)
        Ascii = Character[0];
    else if (Character.size() == 3)
        Ascii = FullWidthAscii(Character);
    return Ascii >= 'a' && Ascii <= 'z' ? static_cast<char>(Ascii - 'a' + 'A') : Ascii;
}

// The one kind of a set of one; null for a set of none or more.
const TKind *SingleKind(KindSet Accepted)
{
    const unsigned Mask = Accepted.Mask();
    return Mask != 0 && (Mask & (Mask - 1)) == 0
               ? Kinds[static_cast<std::size_t>(std::countr_zero(Mask))]
               : nullptr;
}

// What the first two characters (or what they stand for) and the length in characters call for:
// a kind, or the fault that none is, and where.
struct TRecognised
{
    const TKind *Kind = nullptr;
    nadrevo::Fault Fault = nadrevo::Fault::Length;
    std::size_t Where = 0;
};

[[gnu::always_inline]] inline TRecognised RecogniseBy(char First, char Second, std::size_t Count)
{
    // Where no kind is told, the fault is at the first character no kind's first places take.
    bool FirstFits = false, SecondAsked = false, SecondFits = false;
    for (const TKind *Kind : Kinds) {
        if (!Kind->Shape[0].Contains(First))
            continue;
        FirstFits = true;
        if (const TCharClass *Wanted = Kind->ToldBy.Second) {
            SecondAsked = true;
            if (Count < 2 || !Wanted->Contains(Second))
                continue;
            SecondFits = true;
        }
        if (Count >= Kind->ToldBy.Shortest && Count <= Kind->ToldBy.Longest)
            return {Kind};
    }
    if (!FirstFits)
        return {nullptr, Fault::Character, 1};
    if (SecondAsked && Count >= 2 && !SecondFits)
        return {nullptr, Fault::Character, 2};
    return {nullptr, Fault::Length, Count};
}

// Whether each of eight bytes is a digit: none below '0', none above '9'.
constexpr bool AllDigits(std::uint64_t Bytes)
{
    constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = Ones * 0x80;
    const std::uint64_t Below = (Bytes - Ones * '0') & ~Bytes & Highs;
    const std::uint64_t Above = (((Bytes & ~Highs) + Ones * (127 - '9')) | Bytes) & Highs;
    return (Below | Above) == 0;
}

// The place of the first byte of a plain ASCII Number, of the kind's length, that its place does
// not take, or the length. The digits that end most kinds are looked at eight at a time.
std::size_t FirstMisfit(const TKind &Kind, std::string_view Number)
{
    std::size_t I = 0;
    for (; I < Kind.DigitsFrom; ++I)
        if (!Kind.Shape[I].Contains(Number[I]))
            return I;
    for (std::uint64_t Bytes; I + sizeof Bytes <= Number.size(); I += sizeof Bytes) {
        std::memcpy(&Bytes, Number.data() + I, sizeof Bytes);
        if (!AllDigits(Bytes))
            break;
    }
    for (; I < Number.size(); ++I)
        if (!Kind.Shape[I].Contains(Number[I]))
            return I;
    return I;
}

// How many characters a text has, and where each of the first ones starts. Plain ASCII, where
// bytes are characters, needs no table; no other text this long has an offset past 16 bits.
struct TCharacters
{
    static_assert(MaxTextBytes < 65536);
    std::size_t Count = 0;
    bool PlainAscii = false;
    // Up to the character after the last, where there is one.
    std::array<std::uint16_t, MaxCharacters + 1> Starts;

    std::size_t Start(std::size_t I) const { return PlainAscii ? I : Starts[I]; }
};

class TJudge
{
  public:
    TJudge(std::string_view Number, const TCharacters &Characters, Validation &Check)
        : Number(Number), Characters(Characters), Check(Check)
    {}

    // The kind the first characters and the length call for, or none after a fault. A kind is
    // told by what its first characters stand for, so that a lower-case or a full-width letter is
    // named as the kind's character out of place.
    const TKind *Recognise() const
    {
        const TRecognised Found =
            RecogniseBy(Folded(Character(0)), Characters.Count < 2 ? '\0' : Folded(Character(1)),
                        Characters.Count);
        return Found.Kind ? Found.Kind : Fail(Found.Fault, Found.Where);
    }

    void Judge(const TKind &Kind, BusinessRule Rule) const
    {
        Check.Kind = Kind.Id;
        if (Characters.Count < Kind.MinLength || Characters.Count > Kind.MaxLength()) {
            Fail(Fault::Length, Characters.Count);
            return;
        }
        // Plain ASCII, nearly every line, needs no look at where characters start.
        std::size_t I = 0;
        if (Characters.PlainAscii)
            I = FirstMisfit(Kind, Number);
        else
            while (I < Characters.Count && IsAscii(I) &&
                   Kind.Shape[I].Contains(Number[Characters.Start(I)]))
                ++I;
        if (I < Characters.Count) {
            Fail(Fault::Character, I + 1);
            return;
        }
        if (!Kind.CheckDigits)
            return;
        Check.Expected = Kind.CheckDigits(Number, Rule);
        if ((Check.Expected & CheckDigitBit(Number.back() - '0')) == 0)
            Fail(Fault::CheckDigit, Characters.Count);
    }

  private:
    bool IsAscii(std::size_t I) const { return Characters.Start(I + 1) - Characters.Start(I) == 1; }
    std::string_view Character(std::size_t I) const
    {
        return Number.substr(Characters.Start(I), Characters.Start(I + 1) - Characters.Start(I));
    }

    const TKind *Fail(Fault Fault, std::size_t Where) const
    {
        Check.Fault = Fault;
        Check.Where = Where;
        if (Fault == Fault::Character || Fault == Fault::CheckDigit)
            Check.Offender = Number.substr(Characters.Start(Where - 1),
                                           Characters.Start(Where) - Characters.Start(Where - 1));
        return nullptr;
    }

    std::string_view Number;
    const TCharacters &Characters;
    Validation &Check;
};

// The judgement of a text of plain ASCII no longer than the longest number, a character a byte:
// the kind it is judged as, with its fault in Check, or none where no kind accepted is told by it.
// Validate judges nearly every text so, and IsValid every text it finds valid; inlined into each,
// so that IsValid stays one function and the record it does not read costs nothing.
[[gnu::always_inline]] inline const TKind *JudgePlain(const TKind *Single, KindSet Accepted,
                                                      BusinessRule Rule, Validation &Check)
{
    const TCharacters Plain{.Count = Check.Number.size(), .PlainAscii = true, .Starts = {}};
    const TJudge Judge(Check.Number, Plain, Check);
    const TKind *Kind = Single ? Single : Judge.Recognise();
    if (!Kind || !Accepted.Contains(Kind->Id))
        return nullptr;
    Judge.Judge(*Kind, Rule);
    return Kind;
}

// The kind of Text when it is a valid number of one of the Accepted kinds; none otherwise.
[[gnu::always_inline]] inline const TKind *ValidKindRow(std::string_view Text, KindSet Accepted,
                                                        BusinessRule Rule)
{
    Validation Check{.Number = TrimBlanks(Text)};
    if (Check.Number.empty() || Check.Number.size() > MaxCharacters)
        return nullptr;
    const TKind *Kind = JudgePlain(SingleKind(Accepted), Accepted, Rule, Check);
    return Check.Fault ? nullptr : Kind;
}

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

// Whether each byte of Text is a character of its own, none of them a control.
bool IsPlainAscii(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char Character) {
        return static_cast<unsigned char>(Character) < 0x80 && !IsControl(Character);
    });
}

// Judges a text that is not a number of plain ASCII with every character in its place, read
// whole: a fault of its bytes comes before a fault of its shape. Out of line, so that the
// decoding of UTF-8 it needs weighs nothing on the plain numbers judged before it.
[[gnu::noinline]] void JudgeWhole(const TKind *Single, KindSet Accepted, BusinessRule Rule,
                                  Validation &Check)
{
    const std::string_view Number = Check.Number;
    const auto Fail = [&](Fault Fault, std::size_t Where = 0) {
        Check.Fault = Fault;
        Check.Where = Where;
    };
    // Nearly every line is plain ASCII, where bytes are characters; others are decoded.
    TCharacters Characters;
    Characters.PlainAscii = IsPlainAscii(Number);
    if (Characters.PlainAscii) {
        Characters.Count = Number.size();
    } else {
        if (Number.find('\0') != std::string_view::npos) {
            Fail(Fault::NulByte);
            return;
        }
        std::optional<char32_t> Control;
        for (std::size_t At = 0; At < Number.size(); ++Characters.Count) {
            const auto Byte = static_cast<unsigned char>(Number[At]);
            const std::size_t Length = Byte < 0x80 ? 1 : Utf8SequenceLength(Number.substr(At));
            if (Length == 0) {
                Fail(Fault::NotUtf8);
                return;
            }
            if (!Control &&
                (IsControl(Number[At]) ||
                 (Length > 1 &&
                  !Utf8InvisibleName(Utf8CodePoint(Number.substr(At, Length))).empty())))
                Control = Utf8CodePoint(Number.substr(At, Length));
            if (Characters.Count < Characters.Starts.size())
                Characters.Starts[Characters.Count] = static_cast<std::uint16_t>(At);
            At += Length;
        }
        if (Control) {
            Fail(Fault::ControlCharacter, *Control);
            return;
        }
        if (Characters.Count < Characters.Starts.size())
            Characters.Starts[Characters.Count] = static_cast<std::uint16_t>(Number.size());
    }

    const TJudge Judge(Number, Characters, Check);
    const TKind *Kind = Single ? Single : Judge.Recognise();
    if (!Kind)
        return;
    if (!Accepted.Contains(Kind->Id)) {
        Check.Kind = Kind->Id;
        Fail(Fault::KindNotAccepted);
        return;
    }
    Judge.Judge(*Kind, Rule);
}

} // namespace

std::string_view TrimBlanks(std::string_view Text)
{
    if (!Text.empty() && IsPrintableAscii(Text.front()) && IsPrintableAscii(Text.back()))
        return Text;
    // U+3000, which Chinese text puts around a number, is a blank too.
    constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    if (!Text.empty() && Text.back() == '\r')
        Text.remove_suffix(1);
    for (;;)
        if (!Text.empty() && IsBlank(Text.front()))
            Text.remove_prefix(1);
        else if (Text.starts_with(IdeographicSpace))
            Text.remove_prefix(IdeographicSpace.size());
        else
            break;
    for (;;)
        if (!Text.empty() && IsBlank(Text.back()))
            Text.remove_suffix(1);
        else if (Text.ends_with(IdeographicSpace))
            Text.remove_suffix(IdeographicSpace.size());
        else
            break;
    return Text;
}

std::optional<Kind> ValidKind(std::string_view Text, KindSet Accepted, BusinessRule Rule)
{
    const TKind *Kind = ValidKindRow(Text, Accepted, Rule);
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

// Every return gives back the one Validation, so that it is built in the caller's place:
// copying it just after its fields were written one by one stalled the processor.
Validation Validate(std::string_view Text, KindSet Accepted, BusinessRule Rule)
{
    Validation Check{.Number = TrimBlanks(Text)};
    const std::string_view Number = Check.Number;
    const auto Fail = [&](Fault Fault, std::size_t Where = 0) {
        Check.Fault = Fault;
        Check.Where = Where;
    };
    if (Number.empty()) {
        Fail(Fault::Blank);
        return Check;
    }
    if (Number.size() > MaxTextBytes) {
        Fail(Fault::TooLong, Number.size());
        return Check;
    }
    const TKind *Single = SingleKind(Accepted);

    // Nearly every text is a number with every character in its place, and so plain ASCII: it is
    // judged as such at once. Only a text found otherwise is read whole below, since a fault of
    // its bytes comes before a fault of its shape; one of plain ASCII would be judged there as it
    // was here, but for a kind that is not accepted, which is named there.
    if (Number.size() <= MaxCharacters) {
        const bool Told = JudgePlain(Single, Accepted, Rule, Check) != nullptr;
        if ((Told && (!Check.Fault || *Check.Fault == Fault::CheckDigit)) ||
            ((Told || Check.Fault) && IsPlainAscii(Number)))
            return Check;
        Check = {.Number = Number};
    }

    JudgeWhole(Single, Accepted, Rule, Check);
    return Check;
}

bool IsValid(std::string_view Text, KindSet Accepted, BusinessRule Rule)
{
    return ValidKindRow(Text, Accepted, Rule) != nullptr;
}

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
            const TKind &Kind = KindRow(*Check.Kind);
            Add("not ", std::to_string(Kind.MinLength));
            if (Kind.MinLength != Kind.MaxLength())
                Add(" to ", std::to_string(Kind.MaxLength()));
        }
        break;
    case Fault::Character: {
        const TCharClass &Wanted = Check.Kind         ? KindRow(*Check.Kind).Shape[Check.Where - 1]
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
