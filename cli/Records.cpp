#include "cli/Records.h"

#include "cli/JsonLine.h"
#include "messages/CliCatalog.h"
#include <nadrevo/options.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include <string>

using nadrevo::detail::AppendText;
using nadrevo::detail::CatalogText;
using nadrevo::detail::KindText;
using nadrevo::detail::TCliText;

namespace {

const nadrevo::Region &RegionOf(char Letter)
{
    return nadrevo::Regions()[static_cast<std::size_t>(Letter - 'A')];
}

// One fact of a number: its name in text and in JSON, its value in the language asked for, and
// in JSON its code beside it, the same in every language.
struct TFact
{
    TCliText Name;
    std::string_view Key;
    std::string_view Value;
    std::string_view CodeKey{};
    std::string_view Code{};
};

// The facts a number tells, in the order they are shown; only those of its holder for a
// generated number, every one but the check digit for a decoded one.
template <class TVisit>
void ForEachFact(const nadrevo::Facts &Facts, bool HolderOnly, nadrevo::Language In, TVisit Visit)
{
    const TFact All[] = {
        {TCliText::FieldFormat, "format",
         HolderOnly ? std::string_view{} : nadrevo::FormatText(Facts.Format, In), "format_code",
         nadrevo::FormatCode(Facts.Format)},
        {TCliText::FieldLetter, "letter",
         Facts.Letter ? std::string_view(&Facts.Letter, 1) : std::string_view{}},
        {TCliText::FieldRegion, "region",
         Facts.Letter ? RegionOf(Facts.Letter).Name : std::string_view{}},
        {TCliText::FieldSex, "sex", nadrevo::SexName(Facts.Sex, In), "sex_code",
         nadrevo::SexCode(Facts.Sex)},
        {TCliText::FieldCategory, "category", nadrevo::CategoryText(Facts.Category, In),
         "category_code", nadrevo::CategoryCode(Facts.Category)},
        {TCliText::FieldRules, "rules", nadrevo::RulesText(Facts.Rules, In), "rules_code",
         nadrevo::RulesCode(Facts.Rules)},
        {TCliText::FieldSerial, "serial", HolderOnly ? std::string_view{} : Facts.Serial},
    };
    for (const TFact &Fact : All)
        if (!Fact.Value.empty())
            Visit(Fact);
}

// What stands before and after the one placeholder of a catalog entry, to be written around a
// value without a string made for it.
struct TAround
{
    std::string_view Before, After;
};

TAround Around(TCliText Id, nadrevo::Language In)
{
    const std::string_view Text = CatalogText(Id, In);
    const std::size_t At = Text.find("{1}");
    return {Text.substr(0, At), Text.substr(At + 3)};
}

void WriteAround(TOutput &Out, TCliText Id, nadrevo::Language In, std::string_view Value)
{
    const TAround Parts = Around(Id, In);
    Out.Write(Parts.Before);
    Out.Write(Value);
    Out.Write(Parts.After);
}

// Text as wide as a terminal shows it: a column a character, two for one past ASCII, as the
// Chinese field names are.
std::size_t Columns(std::string_view Text)
{
    std::size_t Count = 0;
    for (const char Byte : Text)
        if ((static_cast<unsigned char>(Byte) & 0xC0) != 0x80)
            Count += static_cast<unsigned char>(Byte) < 0x80 ? 1 : 2;
    return Count;
}

} // namespace

void WriteCsvField(TOutput &Out, std::string_view Field)
{
    // A plain loop: find_first_of searches its two characters once a byte.
    if (std::none_of(Field.begin(), Field.end(),
                     [](char Character) { return Character == ',' || Character == '"'; })) {
        Out.Write(Field);
        return;
    }
    Out.Write('"');
    // A comma alone, as in a latin name, needs no character-by-character copy.
    if (Field.find('"') == std::string_view::npos)
        Out.Write(Field);
    else
        for (const char Character : Field) {
            if (Character == '"')
                Out.Write('"');
            Out.Write(Character);
        }
    Out.Write('"');
}

namespace {

std::string_view KindOf(const nadrevo::Validation &Check)
{
    return Check.Kind ? nadrevo::KindName(*Check.Kind) : std::string_view{};
}

// Whether a text can be written to a terminal as it stands: Printable would leave it alone. A
// validation tells it of its number; a typed text is looked at. In JSON, which a program reads,
// the typed text is escaped with its number, as the page's records have it.
bool Plain(std::string_view Text)
{
    // Printable ASCII, as nearly every typed text is, needs no closer look.
    if (std::all_of(Text.begin(), Text.end(),
                    [](char Byte) { return Byte >= 0x20 && Byte < 0x7F; }))
        return true;
    return nadrevo::Printable(Text, Text.size()) == Text;
}

// A text in a text record, escaped where it cannot be shown back; "" for an empty one, so that
// the record still starts with it.
void WriteShown(TOutput &Out, std::string_view Text, bool Showable)
{
    if (Text.empty())
        Out.Write("\"\"");
    else if (Showable)
        Out.Write(Text);
    else
        Out.Write(nadrevo::Printable(Text, Text.size()));
}

// The same in a JSON record.
void WriteShown(TJsonLine &Record, std::string_view Key, std::string_view Text, bool Showable)
{
    if (Showable)
        Record.String(Key, Text);
    else
        Record.Ascii(Key, Text);
}

// The reason code and the message of a validation, in the language,, both null for a valid number,
// and the input line; the record's end.
void EndWithReason(TJsonLine &Record, const nadrevo::Validation &Check, nadrevo::Language In,
                   std::uint64_t Line)
{
    Record.TextOrNull("reason", Check.Fault ? nadrevo::FaultCode(*Check.Fault) : "");
    Record.StringOrNull("message", Check.Message(In));
    if (Line > 0)
        Record.Int("line", static_cast<long long>(Line));
    Record.End();
}

void WriteDecodedText(TOutput &Out, const nadrevo::Decoding &Decoded, nadrevo::Language In)
{
    const nadrevo::Validation &Check = Decoded.Check;
    WriteShown(Out, Check.Number, Check.Showable());
    Out.Write('\n');
    if (!Decoded.Facts) {
        Out.Write("  ");
        WriteAround(Out, TCliText::Undecoded, In, Check.Message(In));
        Out.Write('\n');
        return;
    }
    const auto Field = [&](TCliText Name, std::string_view Value) {
        const std::string_view Shown = CatalogText(Name, In);
        Out.Write("  ");
        Out.Write(Shown);
        Out.Write(std::string(13 - Columns(Shown), ' '));
        Out.Write(Value);
        Out.Write('\n');
    };
    Field(TCliText::FieldKind, KindText(*Check.Kind, In));
    // A reader is told the place by its name today; the JSON keeps the list's name, which
    // scripts and the other programs match.
    ForEachFact(*Decoded.Facts, false, In, [&](const TFact &Fact) {
        Field(Fact.Name,
              Fact.Key == "region" ? nadrevo::RegionToday(Decoded.Facts->Letter, In) : Fact.Value);
    });
    if (Decoded.Facts->CheckDigit >= 0)
        Field(TCliText::FieldCheckDigit, std::to_string(Decoded.Facts->CheckDigit));
    std::string Verdict;
    if (Check.Valid())
        Verdict = CatalogText(TCliText::Yes, In);
    else
        AppendText(Verdict, TCliText::No, In, {Check.Message(In)});
    Field(TCliText::FieldValid, Verdict);
}

void WriteDecodedJson(TOutput &Out, const nadrevo::Decoding &Decoded, nadrevo::Language In,
                      std::uint64_t Line)
{
    const nadrevo::Validation &Check = Decoded.Check;
    TJsonLine Record(Out);
    WriteShown(Record, "number", Check.Number, Check.Showable());
    Record.TextOrNull("kind", KindOf(Check));
    if (const auto &Facts = Decoded.Facts) {
        ForEachFact(*Facts, false, In, [&](const TFact &Fact) {
            Record.Text(Fact.Key, Fact.Value);
            if (!Fact.Code.empty())
                Record.Text(Fact.CodeKey, Fact.Code);
        });
        if (const std::string_view Since = nadrevo::FormatIssuedSince(Facts->Format);
            !Since.empty())
            Record.Text("issued_since", Since);
        if (const std::string_view Until = nadrevo::FormatValidUntil(Facts->Format); !Until.empty())
            Record.Text("valid_until", Until);
        if (Facts->Letter) {
            const nadrevo::RegionChange History = nadrevo::RegionHistory(Facts->Letter, In);
            Record.Text("region_today", nadrevo::RegionToday(Facts->Letter, In));
            Record.Text("region_today_letter", std::string_view(&History.Today, 1));
            if (History.Until != 0) {
                Record.Text("former_name", History.FormerName);
                Record.Int("former_until", History.Until);
            }
        }
        if (Facts->CheckDigit >= 0)
            Record.Int("check_digit", Facts->CheckDigit);
    }
    Record.Bool("valid", Check.Valid());
    EndWithReason(Record, Check, In, Line);
}

} // namespace

namespace {

// The holders' facts: a place letter or none, a sex, a category and the rules passed.
constexpr std::size_t HolderCount = 27 * 3 * 8 * 4;

std::size_t HolderIndex(const nadrevo::Facts &Facts)
{
    const std::size_t Letter = Facts.Letter ? static_cast<std::size_t>(Facts.Letter - 'A' + 1) : 0;
    return ((Letter * 3 + static_cast<std::size_t>(Facts.Sex)) * 8 +
            static_cast<std::size_t>(Facts.Category)) *
               4 +
           static_cast<std::size_t>(Facts.Rules);
}

constexpr std::string_view JsonNumberKey = "{\"number\":\"";

// A workbook row: First, then each holder's fact, by its key or its value.
class TCells
{
  public:
    TCells(std::string_view First, const nadrevo::Facts &Facts, std::string_view TFact::*Part)
    {
        Cells[Count++] = First;
        ForEachFact(Facts, true, nadrevo::Language::English,
                    [&](const TFact &Fact) { Cells[Count++] = Fact.*Part; });
    }
    const std::string_view *begin() const { return Cells.data(); }
    const std::string_view *end() const { return Cells.data() + Count; }

  private:
    std::array<std::string_view, 8> Cells;
    std::size_t Count = 0;
};

TCells CellsOf(std::string_view First, const nadrevo::Facts &Facts, std::string_view TFact::*Part)
{
    return {First, Facts, Part};
}

// The record of an empty number.
std::string EmptyRecord(TFormat Format, const nadrevo::Facts &Facts)
{
    std::string Record;
    TOutput Out(Record);
    if (Format == TFormat::Csv) {
        ForEachFact(Facts, true, nadrevo::Language::English, [&](const TFact &Fact) {
            Out.Write(',');
            WriteCsvField(Out, Fact.Value);
        });
        Out.Write('\n');
    } else {
        TJsonLine Line(Out);
        Line.Text("number", "");
        ForEachFact(Facts, true, nadrevo::Language::English,
                    [&](const TFact &Fact) { Line.Text(Fact.Key, Fact.Value); });
        Line.End();
    }
    Out.Flush();
    return Record;
}

} // namespace

TGeneratedRecords::TGeneratedRecords(TFormat Format)
    : Format(Format), Tails(Format == TFormat::Csv || Format == TFormat::Jsonl ? HolderCount : 0)
{}

void TGeneratedRecords::WriteHeader(TOutput &Out, const nadrevo::Facts &FirstFacts)
{
    if (Format == TFormat::Xlsx) {
        Book.AddRow(CellsOf("number", FirstFacts, &TFact::Key));
        return;
    }
    if (Format != TFormat::Csv)
        return;
    Out.Write("number");
    ForEachFact(FirstFacts, true, nadrevo::Language::English, [&](const TFact &Fact) {
        Out.Write(',');
        Out.Write(Fact.Key);
    });
    Out.Write('\n');
}

// A run has few holders' facts, so the rest of a record is made once for each and copied after
// the number: a structured record then costs little more than a line of text.
void TGeneratedRecords::Write(TOutput &Out, std::string_view Number, const nadrevo::Facts &Facts)
{
    if (Format == TFormat::Text) {
        Out.Write(Number);
        Out.Write('\n');
        return;
    }
    if (Format == TFormat::Xlsx) {
        Book.AddRow(CellsOf(Number, Facts, &TFact::Value));
        return;
    }
    std::string &Tail = Tails[HolderIndex(Facts)];
    if (Tail.empty())
        Tail = EmptyRecord(Format, Facts)
                   .substr(Format == TFormat::Csv ? 0 : JsonNumberKey.size() + 1);
    if (Format == TFormat::Jsonl)
        Out.Write(JsonNumberKey);
    Out.Write(Number);
    if (Format == TFormat::Jsonl)
        Out.Write('"');
    Out.Write(Tail);
}

void TGeneratedRecords::Finish(TOutput &Out)
{
    if (Format == TFormat::Xlsx)
        Out.Write(Book.File());
}

namespace {

void WriteValidatedJson(TOutput &Out, const nadrevo::Validation &Check, nadrevo::Language In,
                        std::string_view Typed = {}, std::uint64_t Line = 0)
{
    TJsonLine Record(Out);
    WriteShown(Record, "number", Check.Number, Check.Showable());
    if (!Typed.empty())
        WriteShown(Record, "input", Typed, Check.Showable());
    Record.Bool("valid", Check.Valid());
    Record.TextOrNull("kind", KindOf(Check));
    EndWithReason(Record, Check, In, Line);
}

// What follows the number in the record of a valid number, the same for every number of its
// kind: made once for each, so that valid numbers, most lines, are written fast.
std::string_view ValidTail(nadrevo::Kind Kind)
{
    static const auto Tails = [] {
        std::array<std::string, nadrevo::AllKinds.size()> Made;
        for (std::size_t I = 0; I < Made.size(); ++I) {
            TOutput Out(Made[I]);
            WriteValidatedJson(Out, {.Kind = nadrevo::AllKinds[I]}, nadrevo::Language::English);
            Out.Flush();
            Made[I].erase(0, std::string_view("{\"number\":\"\"").size());
        }
        return Made;
    }();
    return Tails[static_cast<std::size_t>(Kind)];
}

} // namespace

void WriteValidated(TOutput &Out, TFormat Format, const nadrevo::Validation &Check,
                    nadrevo::Language In, std::string_view Typed, std::uint64_t Line)
{
    if (Format == TFormat::Jsonl) {
        if (!Check.Valid() || !Typed.empty()) {
            WriteValidatedJson(Out, Check, In, Typed, Line);
            return;
        }
        Out.Write("{\"number\":");
        WriteJsonString(Out, Check.Number);
        const std::string_view Tail = ValidTail(*Check.Kind);
        if (Line == 0) {
            Out.Write(Tail);
            return;
        }
        // The line's number before the tail's "}\n", written in place: a record a line.
        constexpr std::string_view Key = ",\"line\":";
        const std::string_view Fields = Tail.substr(0, Tail.size() - 2);
        char *const Start = Out.Reserve(Fields.size() + Key.size() + 24);
        char *To =
            std::copy(Key.begin(), Key.end(), std::copy(Fields.begin(), Fields.end(), Start));
        To = std::to_chars(To, To + 20, Line).ptr;
        *To++ = '}';
        *To++ = '\n';
        Out.Commit(static_cast<std::size_t>(To - Start));
        return;
    }
    WriteShown(Out, Check.Number, Check.Showable());
    Out.Write(CatalogText(Check.Fault ? TCliText::Invalid : TCliText::Valid, In));
    if (Check.Kind && Check.Fault != nadrevo::Fault::KindNotAccepted)
        WriteAround(Out, TCliText::OfKind, In, KindText(*Check.Kind, In));
    if (Check.Fault)
        WriteAround(Out, TCliText::Because, In, Check.Message(In));
    if (!Typed.empty()) {
        const TAround Parts = Around(TCliText::Typed, In);
        Out.Write(Parts.Before);
        WriteShown(Out, Typed, Plain(Typed));
        Out.Write(Parts.After);
    }
    Out.Write('\n');
}

void WriteInvalid(TOutput &Out, TFormat Format, std::string_view Number, std::string_view Reason)
{
    if (Format == TFormat::Jsonl) {
        TJsonLine Record(Out);
        Record.Text("number", Number);
        Record.Text("reason", Reason);
        Record.End();
        return;
    }
    Out.Write(Number);
    if (Format == TFormat::Csv) {
        Out.Write(',');
        Out.Write(Reason);
    }
    Out.Write('\n');
}

void WriteCompletions(TOutput &Out, std::string_view Partial, std::uint16_t CheckDigits)
{
    for (int Digit = 0; Digit < 10; ++Digit)
        if ((CheckDigits >> Digit & 1u) != 0) {
            Out.Write(Partial);
            Out.Write(static_cast<char>('0' + Digit));
            Out.Write('\n');
        }
}

void WriteDecoded(TOutput &Out, TFormat Format, const nadrevo::Decoding &Decoded,
                  nadrevo::Language In, std::uint64_t Line)
{
    if (Format == TFormat::Jsonl)
        WriteDecodedJson(Out, Decoded, In, Line);
    else
        WriteDecodedText(Out, Decoded, In);
}

void WriteRegions(TOutput &Out)
{
    Out.Write("position  letter  code  issued  region\n");
    for (const nadrevo::Region &Row : nadrevo::Regions()) {
        char Line[48];
        std::snprintf(Line, sizeof Line, "%8s  %6c  %4d  %6s  ",
                      Row.ListPosition ? std::to_string(*Row.ListPosition).c_str() : "-",
                      Row.Letter, Row.Code, Row.Issued ? "yes" : "no");
        Out.Write(Line);
        Out.Write(Row.Name);
        Out.Write('\n');
    }
}

void WriteKinds(TOutput &Out, nadrevo::Language In)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        const std::string_view Name = nadrevo::KindName(Kind);
        Out.Write(Name);
        Out.Write(std::string(16 - Name.size(), ' '));
        Out.Write(nadrevo::KindSummary(Kind, In));
        Out.Write('\n');
    }
}
