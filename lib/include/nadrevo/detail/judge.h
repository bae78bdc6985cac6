#pragma once

// The judgement of a text as a number: Validate and IsValid are this, inline, so that a check in
// a loop compiles into it and a check of a constant is one.

#include <nadrevo/detail/rules.h>
#include <nadrevo/detail/utf8.h>
#include <nadrevo/fault.h>
#include <nadrevo/kind.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The longest number of any kind.
inline constexpr std::size_t MaxCharacters = 16;

// What a validation records, in plain values that a constant expression of C++17 may change as
// it goes; Validate gives it as a Validation.
struct TJudgement
{
    std::string_view Number{};
    const TRule *Kind = nullptr;
    bool Failed = false;
    nadrevo::Fault Fault = nadrevo::Fault::Blank;
    std::size_t Where = 0;
    std::string_view Offender{};
    std::uint16_t Expected = 0;

    constexpr void Fail(nadrevo::Fault Why, std::size_t At = 0)
    {
        Failed = true;
        Fault = Why;
        Where = At;
    }
};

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

// Text without the blanks around it: spaces, tabs and U+3000, and a carriage return at its end.
// The helpers a check of a number always calls are inlined: in WebAssembly a string view passed to
// or returned by a call goes through memory, written in halves and read whole, which stalls the
// processor, and a check called from JavaScript took 1.6 times as long.
[[gnu::always_inline]] constexpr std::string_view TrimBlanks(std::string_view Text)
{
    if (!Text.empty() && IsPrintableAscii(Text.front()) && IsPrintableAscii(Text.back()))
        return Text;
    // U+3000, which Chinese text puts around a number, is a blank too.
    constexpr std::string_view IdeographicSpace = "\xE3\x80\x80";
    const std::size_t Wide = IdeographicSpace.size();
    if (!Text.empty() && Text.back() == '\r')
        Text.remove_suffix(1);
    for (;;)
        if (!Text.empty() && IsBlank(Text.front()))
            Text.remove_prefix(1);
        else if (Text.substr(0, Wide) == IdeographicSpace)
            Text.remove_prefix(Wide);
        else
            break;
    for (;;)
        if (!Text.empty() && IsBlank(Text.back()))
            Text.remove_suffix(1);
        else if (Text.size() >= Wide && Text.substr(Text.size() - Wide) == IdeographicSpace)
            Text.remove_suffix(Wide);
        else
            break;
    return Text;
}

// The ASCII character a full-width form of three bytes stands for, or none. Out of line, so that
// the decoding weighs nothing on the plain characters nearly every text has: inline, it kept
// the recognising of a kind out of line in turn, and a plain number's check took a seventh
// longer.
[[gnu::noinline]] constexpr char FullWidthAscii(std::string_view Character)
{
    const char32_t Code = Utf8CodePoint(Character);
    return Code >= 0xFF01 && Code <= 0xFF5E ? static_cast<char>(Code - 0xFF01 + '!') : '\0';
}

// The ASCII character a full-width form or a lower-case letter stands for, as an IME types or a
// hand writes it: a capital letter for a letter; none for a character of neither sort.
constexpr char Folded(std::string_view Character)
{
    char Ascii = '\0';
    if (Character.size() == 1)
        Ascii = Character[0];
    else if (Character.size() == 3)
        Ascii = FullWidthAscii(Character);
    return Ascii >= 'a' && Ascii <= 'z' ? static_cast<char>(Ascii - 'a' + 'A') : Ascii;
}

// The one kind of a set of one; null for a set of none or more.
constexpr const TRule *SingleKind(KindSet Accepted)
{
    const unsigned Mask = Accepted.Mask();
    if (Mask == 0 || (Mask & (Mask - 1)) != 0)
        return nullptr;
    std::size_t I = 0;
    while ((Mask >> I) != 1)
        ++I;
    return Rules[I];
}

// What the first two characters (or what they stand for) and the length in characters call for:
// a kind, or the fault that none is, and where.
struct TRecognised
{
    const TRule *Kind = nullptr;
    nadrevo::Fault Fault = nadrevo::Fault::Length;
    std::size_t Where = 0;
};

[[gnu::always_inline]] constexpr TRecognised RecogniseBy(char First, char Second, std::size_t Count)
{
    // Where no kind is told, the fault is at the first character no kind's first places take.
    bool FirstFits = false, SecondAsked = false, SecondFits = false;
    for (const TRule *Kind : Rules) {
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
            return {Kind, nadrevo::Fault::Length, 0};
    }
    if (!FirstFits)
        return {nullptr, Fault::Character, 1};
    if (SecondAsked && Count >= 2 && !SecondFits)
        return {nullptr, Fault::Character, 2};
    return {nullptr, Fault::Length, Count};
}

// How many characters a text has, and where each of the first ones starts. Plain ASCII, where
// bytes are characters, needs no table; no other text this long has an offset past 16 bits.
struct TCharacters
{
    static_assert(MaxTextBytes < 65536);
    std::size_t Count = 0;
    bool PlainAscii = false;
    // Up to the character after the last, where there is one.
    std::array<std::uint16_t, MaxCharacters + 1> Starts{};

    constexpr std::size_t Start(std::size_t I) const { return PlainAscii ? I : Starts[I]; }
};

class TJudge
{
  public:
    constexpr TJudge(const TCharacters &Of, TJudgement &Into) : Characters(Of), Check(Into) {}

    // The kind the first characters and the length call for, or none after a fault. A kind is
    // told by what its first characters stand for, so that a lower-case or a full-width letter is
    // named as the kind's character out of place.
    [[gnu::always_inline]] constexpr const TRule *Recognise() const
    {
        const TRecognised Found =
            RecogniseBy(Folded(Character(0)), Characters.Count < 2 ? '\0' : Folded(Character(1)),
                        Characters.Count);
        return Found.Kind ? Found.Kind : Fail(Found.Fault, Found.Where);
    }

    // Inlined, so that a check of one kind compiles into its caller with that kind's shape.
    [[gnu::always_inline]] constexpr void Judge(const TRule &Kind, BusinessRule Rule) const
    {
        const std::string_view Number = Check.Number;
        Check.Kind = &Kind;
        if (Characters.Count < Kind.MinLength || Characters.Count > Kind.MaxLength()) {
            Fail(Fault::Length, Characters.Count);
            return;
        }
        // Plain ASCII, nearly every line, needs no look at where characters start; the digits
        // that end most kinds are compared rather than looked up.
        std::size_t I = 0;
        if (Characters.PlainAscii) {
            while (I < Kind.DigitsFrom && I < Number.size() && Kind.Shape[I].Contains(Number[I]))
                ++I;
            if (I == Kind.DigitsFrom)
                while (I < Number.size() && Number[I] >= '0' && Number[I] <= '9')
                    ++I;
        } else
            while (I < Characters.Count && IsAscii(I) &&
                   Kind.Shape[I].Contains(Number[Characters.Start(I)]))
                ++I;
        if (I < Characters.Count) {
            Fail(Fault::Character, I + 1);
            return;
        }
        if (!Kind.HasCheckDigit())
            return;
        Check.Expected = Kind.CheckDigits(Number, Rule);
        if ((Check.Expected & CheckDigitBit(Number.back() - '0')) == 0)
            Fail(Fault::CheckDigit, Characters.Count);
    }

  private:
    constexpr bool IsAscii(std::size_t I) const
    {
        return Characters.Start(I + 1) - Characters.Start(I) == 1;
    }
    constexpr std::string_view Character(std::size_t I) const
    {
        return Check.Number.substr(Characters.Start(I),
                                   Characters.Start(I + 1) - Characters.Start(I));
    }

    constexpr const TRule *Fail(nadrevo::Fault Why, std::size_t Where) const
    {
        Check.Fail(Why, Where);
        if (Why == Fault::Character || Why == Fault::CheckDigit)
            Check.Offender = Character(Where - 1);
        return nullptr;
    }

    const TCharacters &Characters;
    TJudgement &Check;
};

// The judgement of a text of plain ASCII no longer than the longest number, a character a byte:
// the kind it is judged as, with its fault in Check, or none where no kind accepted is told by it.
// Validate judges nearly every text so, and IsValid every text it finds valid.
[[gnu::always_inline]] constexpr const TRule *JudgePlain(const TRule *Single, KindSet Accepted,
                                                         BusinessRule Rule, TJudgement &Check)
{
    TCharacters Plain{};
    Plain.Count = Check.Number.size();
    Plain.PlainAscii = true;
    const TJudge Judge(Plain, Check);
    const TRule *Kind = Single ? Single : Judge.Recognise();
    if (!Kind || !Accepted.Contains(Kind->Id))
        return nullptr;
    Judge.Judge(*Kind, Rule);
    return Kind;
}

// The kind of Text when it is a valid number of one of the Accepted kinds; none otherwise.
[[gnu::always_inline]] constexpr const TRule *ValidKindRule(std::string_view Text, KindSet Accepted,
                                                            BusinessRule Rule)
{
    TJudgement Check{};
    Check.Number = TrimBlanks(Text);
    if (Check.Number.empty() || Check.Number.size() > MaxCharacters)
        return nullptr;
    const TRule *Kind = JudgePlain(SingleKind(Accepted), Accepted, Rule, Check);
    return Check.Failed ? nullptr : Kind;
}

// Whether each byte of Text is a character of its own, none of them a control.
constexpr bool IsPlainAscii(std::string_view Text)
{
    for (const char Character : Text)
        if (static_cast<unsigned char>(Character) >= 0x80 || IsControl(Character))
            return false;
    return true;
}

// Judges a text that is not a number of plain ASCII with every character in its place, read
// whole: a fault of its bytes comes before a fault of its shape. Out of line, so that the
// decoding of UTF-8 it needs weighs nothing on the plain numbers judged before it.
[[gnu::noinline]] constexpr void JudgeWhole(const TRule *Single, KindSet Accepted,
                                            BusinessRule Rule, TJudgement &Check)
{
    const std::string_view Number = Check.Number;
    // Nearly every line is plain ASCII, where bytes are characters; others are decoded.
    TCharacters Characters{};
    Characters.PlainAscii = IsPlainAscii(Number);
    if (Characters.PlainAscii) {
        Characters.Count = Number.size();
    } else {
        if (Number.find('\0') != std::string_view::npos) {
            Check.Fail(Fault::NulByte);
            return;
        }
        bool HasControl = false;
        char32_t Control = 0;
        for (std::size_t At = 0; At < Number.size(); ++Characters.Count) {
            const auto Byte = static_cast<unsigned char>(Number[At]);
            const std::size_t Length = Byte < 0x80 ? 1 : Utf8SequenceLength(Number.substr(At));
            if (Length == 0) {
                Check.Fail(Fault::NotUtf8);
                return;
            }
            if (!HasControl &&
                (IsControl(Number[At]) ||
                 (Length > 1 && Utf8IsInvisible(Utf8CodePoint(Number.substr(At, Length)))))) {
                HasControl = true;
                Control = Utf8CodePoint(Number.substr(At, Length));
            }
            if (Characters.Count < Characters.Starts.size())
                Characters.Starts[Characters.Count] = static_cast<std::uint16_t>(At);
            At += Length;
        }
        if (HasControl) {
            Check.Fail(Fault::ControlCharacter, Control);
            return;
        }
        if (Characters.Count < Characters.Starts.size())
            Characters.Starts[Characters.Count] = static_cast<std::uint16_t>(Number.size());
    }

    const TJudge Judge(Characters, Check);
    const TRule *Kind = Single ? Single : Judge.Recognise();
    if (!Kind)
        return;
    if (!Accepted.Contains(Kind->Id)) {
        Check.Kind = Kind;
        Check.Fail(Fault::KindNotAccepted);
        return;
    }
    Judge.Judge(*Kind, Rule);
}

// Judges one text as Validate does.
[[gnu::always_inline]] constexpr TJudgement JudgeText(std::string_view Text, KindSet Accepted,
                                                      BusinessRule Rule)
{
    TJudgement Check{};
    Check.Number = TrimBlanks(Text);
    const std::string_view Number = Check.Number;
    if (Number.empty()) {
        Check.Fail(Fault::Blank);
        return Check;
    }
    if (Number.size() > MaxTextBytes) {
        Check.Fail(Fault::TooLong, Number.size());
        return Check;
    }
    const TRule *Single = SingleKind(Accepted);

    // Nearly every text is a number with every character in its place, and so plain ASCII: it is
    // judged as such at once. Only a text found otherwise is read whole below, since a fault of
    // its bytes comes before a fault of its shape; one of plain ASCII would be judged there as it
    // was here, but for a kind that is not accepted, which is named there.
    if (Number.size() <= MaxCharacters) {
        const bool Told = JudgePlain(Single, Accepted, Rule, Check) != nullptr;
        if ((Told && (!Check.Failed || Check.Fault == Fault::CheckDigit)) ||
            ((Told || Check.Failed) && IsPlainAscii(Number)))
            return Check;
        Check = TJudgement{};
        Check.Number = Number;
    }
    JudgeWhole(Single, Accepted, Rule, Check);
    return Check;
}

} // namespace detail
NADREVO_END_NAMESPACE
