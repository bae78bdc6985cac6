// Feeds one arbitrary line through validation and decoding, as every kind, as each kind alone and
// as a set of kinds, through each way it is printed, through masking, and through the check of a
// record and the reading of birth dates; and draws, seeded from the same bytes, a number of each
// kind, which must come back valid as that kind. Any crash, sanitizer report or broken promise
// below aborts the run.
#include "cli/Output.h"
#include "cli/Records.h"
#include <nadrevo/detail/utf8.h>

#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace nadrevo::detail;

namespace {

// Well-formed UTF-8 with no control character and nothing that shows as nothing or reorders
// the text: safe on a terminal and in JSON.
bool IsShowable(std::string_view Text)
{
    for (std::size_t At = 0; At < Text.size();) {
        const auto Byte = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Utf8SequenceLength(Text.substr(At));
        if (Length == 0 || Byte < 0x20 || Byte == 0x7F ||
            Utf8IsInvisible(Utf8CodePoint(Text.substr(At, Length))))
            return false;
        At += Length;
    }
    return true;
}

void Require(bool Condition)
{
    if (!Condition)
        std::abort();
}

void Judge(const nadrevo::Validation &Check, std::FILE *Sink)
{
    const std::string Message = Check.Message();
    const std::string Chinese = Check.Message(nadrevo::Language::TraditionalChinese);
    Require(Check.Valid() == Message.empty() && Check.Valid() == Chinese.empty());
    Require(Check.Valid() ? Check.Kind.has_value() : !nadrevo::FaultCode(*Check.Fault).empty());
    if (Check.Showable()) {
        Require(IsShowable(Check.Number) && IsShowable(Message) && IsShowable(Chinese));
        TOutput Out(Sink);
        for (const auto In : {nadrevo::Language::English, nadrevo::Language::TraditionalChinese}) {
            WriteValidated(Out, TFormat::Text, Check, In);
            WriteValidated(Out, TFormat::Jsonl, Check, In);
        }
    }
}

// Judged with a set of two to six kinds, taken from the line's last byte: a number of a kind
// not asked for must be said to be one, and a valid one must be of a kind asked for.
void JudgeAsSomeKinds(std::string_view Line, std::FILE *Sink)
{
    const unsigned Bits = Line.empty() ? 0u : static_cast<unsigned char>(Line.back());
    nadrevo::KindSet Accepted;
    std::size_t Count = 0;
    for (std::size_t I = 0; I < nadrevo::AllKinds.size(); ++I)
        if ((Bits >> I & 1u) != 0 && Count < 6) {
            Accepted.Add(nadrevo::AllKinds[I]);
            ++Count;
        }
    for (std::size_t I = 0; Count < 2; ++I)
        if (!Accepted.Contains(nadrevo::AllKinds[I])) {
            Accepted.Add(nadrevo::AllKinds[I]);
            ++Count;
        }
    const nadrevo::Validation Check = nadrevo::Validate(Line, Accepted);
    Judge(Check, Sink);
    // The cheap check agrees with the whole one.
    Require(nadrevo::IsValid(Line, Accepted) == Check.Valid());
    if (Check.Valid())
        Require(Accepted.Contains(*Check.Kind));
    if (Check.Fault == nadrevo::Fault::KindNotAccepted)
        Require(Check.Kind && !Accepted.Contains(*Check.Kind));
}

// The line cleaned as pasted text is judged like any other, and cleaning a text that can be
// shown back twice changes nothing;
// a completion, as the line taken for a number without its check digit, is valid.
void CleanAndComplete(std::string_view Line, std::FILE *Sink)
{
    const std::string Clean = nadrevo::CleanNumber(Line);
    const nadrevo::Validation Check = nadrevo::Validate(Clean);
    Judge(Check, Sink);
    if (Check.Showable())
        Require(nadrevo::CleanNumber(Clean) == Clean);
    const nadrevo::Completion Done = nadrevo::Complete(Line);
    Require((Done.CheckDigits == 0) != Done.Problem.empty());
    for (int Digit = 0; Digit < 10; ++Digit)
        if ((Done.CheckDigits >> Digit & 1u) != 0) {
            const std::string Number = std::string(Done.Partial) + static_cast<char>('0' + Digit);
            const nadrevo::Validation Check =
                nadrevo::Validate(Number, nadrevo::CheckDigitKinds, nadrevo::BusinessRule::Both);
            Require(Check.Valid() && Check.Kind == Done.Kind);
        }
}

void Decode(std::string_view Line, std::FILE *Sink)
{
    const nadrevo::Decoding Decoded = nadrevo::Decode(Line);
    Judge(Decoded.Check, Sink);
    if (Decoded.Check.Valid())
        Require(Decoded.Facts.has_value());
    if (Decoded.Facts && Decoded.Facts->CheckDigit >= 0)
        Require(Decoded.Facts->CheckDigit == Decoded.Check.Number.back() - '0');
    if (Decoded.Check.Showable()) {
        TOutput Out(Sink);
        for (const auto In : {nadrevo::Language::English, nadrevo::Language::TraditionalChinese}) {
            WriteDecoded(Out, TFormat::Text, Decoded, In);
            WriteDecoded(Out, TFormat::Jsonl, Decoded, In);
        }
    }
}

// A number of Kind drawn with a seed and a sex taken from the input's first bytes.
void DrawFrom(std::string_view Line, nadrevo::Kind Kind)
{
    std::uint32_t Seed = 0;
    std::memcpy(&Seed, Line.data(), std::min(Line.size(), sizeof Seed));
    nadrevo::DrawOptions Options;
    if (nadrevo::Takes(Kind, nadrevo::Option::Sex) && Seed % 3 != 0)
        Options.Sex = Seed % 3 == 1 ? nadrevo::Sex::Male : nadrevo::Sex::Female;
    if (nadrevo::Takes(Kind, nadrevo::Option::Rule) && Seed % 2 == 0)
        Options.Rule = nadrevo::BusinessRule::Current;
    auto Made = nadrevo::MakeGenerator(Kind, Options, Seed, Seed % 5 == 0);
    Require(Made.Numbers.has_value());
    const nadrevo::Validation Check = nadrevo::Validate(Made.Numbers->Next());
    Require(Check.Valid() && Check.Kind == Kind);
}

// A valid number, and only one with nothing around it, gets a stand-in, under either keep: a
// valid number of the same kind, which comes back as the number.
void Mask(std::string_view Line)
{
    static std::optional<nadrevo::Masker> Maskers[] = {
        nadrevo::MakeMasker(nadrevo::MaskKey{}, nadrevo::MaskKeep::Facts),
        nadrevo::MakeMasker(nadrevo::MaskKey{}, nadrevo::MaskKeep::Kind)};
    const nadrevo::Validation Check = nadrevo::Validate(Line);
    for (std::optional<nadrevo::Masker> &Masker : Maskers) {
        if (!Masker)
            return;
        const std::string StandIn(Masker->Mask(Line));
        Require(StandIn.empty() != (Check.Valid() && Check.Number.size() == Line.size()));
        if (StandIn.empty())
            continue;
        Require(nadrevo::Validate(StandIn).Kind == Check.Kind);
        Require(Masker->Unmask(StandIn) == Line);
    }
}

// The line's tab-separated fields as a person's record (a company's, when it opens with an odd
// byte), checked; and the line as the option texts of birth dates. A day read must be the line
// written back.
void CheckAsRecord(std::string_view Line)
{
    const bool Company = !Line.empty() && (static_cast<unsigned char>(Line[0]) & 1) != 0;
    std::vector<nadrevo::RecordField> Fields;
    std::size_t Key = 0;
    for (std::size_t At = 0; At <= Line.size(); ++Key) {
        const std::size_t Tab = std::min(Line.find('\t', At), Line.size());
        const std::string_view Name = Company
                                          ? nadrevo::CompanyKeys[Key % nadrevo::CompanyKeys.size()]
                                          : nadrevo::PersonKeys[Key % nadrevo::PersonKeys.size()];
        Fields.push_back({Name, Line.substr(At, Tab - At)});
        At = Tab + 1;
    }
    for (const nadrevo::Disagreement &Found : nadrevo::CheckRecord(Fields))
        Require(!Found.Field.empty() && !Found.Reason.empty() && !Found.Message.empty());
    if (const auto Day = nadrevo::ParseDate(Line)) {
        char Written[16];
        std::snprintf(Written, sizeof Written, "%04d-%02d-%02d", Day->Year, Day->Month, Day->Day);
        Require(Line == Written);
    }
    if (const auto Born = nadrevo::ParseDateRange(Line))
        Require(!(Born->second < Born->first));
    if (const auto Born = nadrevo::ParseAges(Line, {2024, 2, 29}))
        Require(!(Born->second < Born->first));
    nadrevo::PersonOptions Options;
    const std::string Problem =
        nadrevo::ReadPersonTexts({Line, std::nullopt, std::nullopt, Line}, "--", Options);
    Require(Problem.empty() == (nadrevo::ParseDateRange(Line).has_value() &&
                                (Line == "registered" || Line == "anywhere")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static std::FILE *const Sink = std::fopen("/dev/null", "w");
    const std::string_view Line(reinterpret_cast<const char *>(Data), Size);
    Require(IsShowable(nadrevo::Printable(Line)));

    Decode(Line, Sink);
    JudgeAsSomeKinds(Line, Sink);
    CleanAndComplete(Line, Sink);
    Mask(Line);
    CheckAsRecord(Line);
    const nadrevo::Validation Whole = nadrevo::Validate(Line);
    Require(nadrevo::IsValid(Line) == Whole.Valid());
    // The C interface tells a valid number the quick way: its record is the whole one's all the
    // same.
    nadrevo_validation Record;
    Require(nadrevo_validate(Line.data(), Line.size(), 0, NADREVO_RULE_CURRENT, &Record) == 0);
    Require(Record.kind == (Whole.Kind ? static_cast<int>(*Whole.Kind) : -1) &&
            Record.fault == (Whole.Fault ? static_cast<int>(*Whole.Fault) : NADREVO_VALID) &&
            Record.number_length == Whole.Number.size() &&
            (Whole.Number.empty() ||
             Record.number_offset == static_cast<std::size_t>(Whole.Number.data() - Line.data())));
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        const nadrevo::Validation Check = nadrevo::Validate(Line, {Kind});
        Require(nadrevo::IsValid(Line, {Kind}) == Check.Valid());
        Judge(Check, Sink);
        DrawFrom(Line, Kind);
    }
    return 0;
}
