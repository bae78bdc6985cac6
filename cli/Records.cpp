#include "cli/Records.h"

#include "cli/JsonLine.h"

#include <string>

namespace {

const nadrevo::Place &Place(char Letter)
{
    return nadrevo::Places()[static_cast<std::size_t>(Letter - 'A')];
}

// One fact of a number: its name in text and in JSON, and its value.
struct TFact
{
    std::string_view Name;
    std::string_view Key;
    std::string_view Value;
};

// The facts a number tells, in the order they are shown; only those of its holder for a
// generated number, every one but the check digit for a decoded one.
template <class TVisit> void ForEachFact(const nadrevo::Facts &Facts, bool HolderOnly, TVisit Visit)
{
    const TFact All[] = {
        {"format", "format", HolderOnly ? std::string_view{} : nadrevo::FormatText(Facts.Format)},
        {"letter", "letter",
         Facts.Letter ? std::string_view(&Facts.Letter, 1) : std::string_view{}},
        {"region", "region", Facts.Letter ? Place(Facts.Letter).Name : std::string_view{}},
        {"sex", "sex", nadrevo::SexName(Facts.Sex)},
        {"category", "category", nadrevo::CategoryText(Facts.Category)},
        {"rules", "rules", nadrevo::RulesText(Facts.Rules)},
        {"serial", "serial", HolderOnly ? std::string_view{} : Facts.Serial},
    };
    for (const TFact &Fact : All)
        if (!Fact.Value.empty())
            Visit(Fact);
}

// A CSV field, quoted when it holds a comma or a quote.
void WriteCsvField(TOutput &Out, std::string_view Field)
{
    if (Field.find_first_of(",\"") == std::string_view::npos) {
        Out.Write(Field);
        return;
    }
    Out.Write('"');
    for (const char Character : Field) {
        if (Character == '"')
            Out.Write('"');
        Out.Write(Character);
    }
    Out.Write('"');
}

std::string_view KindOf(const nadrevo::Validation &Check)
{
    return Check.Kind ? nadrevo::KindName(*Check.Kind) : std::string_view{};
}

// The reason code and the message of a validation, both null for a valid number; the record's
// end.
void EndWithReason(TJsonLine &Record, const nadrevo::Validation &Check)
{
    Record.StringOrNull("reason", Check.Fault ? nadrevo::FaultCode(*Check.Fault) : "");
    Record.StringOrNull("message", Check.Message());
    Record.End();
}

void WriteDecodedText(TOutput &Out, const nadrevo::Decoding &Decoded)
{
    const nadrevo::Validation &Check = Decoded.Check;
    Out.Write(Check.Number);
    Out.Write('\n');
    if (!Decoded.Facts) {
        Out.Write("  invalid: " + Check.Message() + "\n");
        return;
    }
    const auto Field = [&](std::string_view Name, std::string_view Value) {
        Out.Write("  ");
        Out.Write(Name);
        Out.Write(std::string(13 - Name.size(), ' '));
        Out.Write(Value);
        Out.Write('\n');
    };
    Field("kind", nadrevo::KindName(*Check.Kind));
    ForEachFact(*Decoded.Facts, false, [&](const TFact &Fact) { Field(Fact.Name, Fact.Value); });
    if (Decoded.Facts->CheckDigit >= 0)
        Field("check digit", std::to_string(Decoded.Facts->CheckDigit));
    Field("valid", Check.Valid() ? "yes" : "no: " + Check.Message());
}

void WriteDecodedJson(TOutput &Out, const nadrevo::Decoding &Decoded)
{
    const nadrevo::Validation &Check = Decoded.Check;
    TJsonLine Record(Out);
    Record.String("number", Check.Number);
    Record.StringOrNull("kind", KindOf(Check));
    if (Decoded.Facts) {
        ForEachFact(*Decoded.Facts, false,
                    [&](const TFact &Fact) { Record.String(Fact.Key, Fact.Value); });
        if (Decoded.Facts->CheckDigit >= 0)
            Record.Int("check_digit", Decoded.Facts->CheckDigit);
    }
    Record.Bool("valid", Check.Valid());
    EndWithReason(Record, Check);
}

// What a generated number tells; every generated number can be decoded.
nadrevo::Facts FactsOf(std::string_view Number)
{
    return *nadrevo::Decode(Number).Facts;
}

} // namespace

void WriteGeneratedHeader(TOutput &Out, TFormat Format, std::string_view FirstNumber)
{
    if (Format != TFormat::Csv)
        return;
    Out.Write("number");
    ForEachFact(FactsOf(FirstNumber), true, [&](const TFact &Fact) {
        Out.Write(',');
        Out.Write(Fact.Key);
    });
    Out.Write('\n');
}

void WriteGenerated(TOutput &Out, TFormat Format, std::string_view Number)
{
    switch (Format) {
    case TFormat::Text:
        Out.Write(Number);
        Out.Write('\n');
        return;
    case TFormat::Csv:
        Out.Write(Number);
        ForEachFact(FactsOf(Number), true, [&](const TFact &Fact) {
            Out.Write(',');
            WriteCsvField(Out, Fact.Value);
        });
        Out.Write('\n');
        return;
    case TFormat::Jsonl: {
        TJsonLine Record(Out);
        Record.String("number", Number);
        ForEachFact(FactsOf(Number), true,
                    [&](const TFact &Fact) { Record.String(Fact.Key, Fact.Value); });
        Record.End();
        return;
    }
    }
}

void WriteValidated(TOutput &Out, TFormat Format, const nadrevo::Validation &Check)
{
    if (Format == TFormat::Jsonl) {
        TJsonLine Record(Out);
        Record.String("number", Check.Number);
        Record.Bool("valid", Check.Valid());
        Record.StringOrNull("kind", KindOf(Check));
        EndWithReason(Record, Check);
        return;
    }
    Out.Write(Check.Number);
    Out.Write(Check.Fault ? std::string_view(" invalid") : std::string_view(" valid"));
    if (Check.Kind && Check.Fault != nadrevo::Fault::KindNotAccepted) {
        Out.Write(' ');
        Out.Write(nadrevo::KindName(*Check.Kind));
    }
    if (Check.Fault) {
        Out.Write(": ");
        Out.Write(Check.Message());
    }
    Out.Write('\n');
}

void WriteDecoded(TOutput &Out, TFormat Format, const nadrevo::Decoding &Decoded)
{
    if (Format == TFormat::Jsonl)
        WriteDecodedJson(Out, Decoded);
    else
        WriteDecodedText(Out, Decoded);
}

void WriteRegions(TOutput &Out)
{
    Out.Write("position  letter  code  issued  region\n");
    for (const nadrevo::Place &Row : nadrevo::Places()) {
        char Line[48];
        std::snprintf(Line, sizeof Line, "%8s  %6c  %4d  %6s  ",
                      Row.ListPosition ? std::to_string(*Row.ListPosition).c_str() : "-",
                      Row.Letter, Row.Code, Row.Issued ? "yes" : "no");
        Out.Write(Line);
        Out.Write(Row.Name);
        Out.Write('\n');
    }
}

void WriteKinds(TOutput &Out)
{
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        const std::string_view Name = nadrevo::KindName(Kind);
        Out.Write(Name);
        Out.Write(std::string(16 - Name.size(), ' '));
        Out.Write(nadrevo::KindSummary(Kind));
        Out.Write('\n');
    }
}
