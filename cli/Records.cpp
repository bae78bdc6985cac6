#include "cli/Records.h"

#include "kinds/Kinds.h"
#include "kinds/PlaceLetters.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string_view SexName(bool Male)
{
    return Male ? "male" : "female";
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
template <class TVisit> void ForEachFact(const TFacts &Facts, bool HolderOnly, TVisit Visit)
{
    const TFact All[] = {
        {"format", "format", HolderOnly ? std::string_view{} : Facts.Format},
        {"letter", "letter", Facts.Letter},
        {"region", "region", Facts.Place},
        {"sex", "sex", Facts.Male ? SexName(*Facts.Male) : std::string_view{}},
        {"category", "category", Facts.Category},
        {"rules", "rules", Facts.Rules},
        {"serial", "serial", HolderOnly ? std::string_view{} : Facts.Serial},
    };
    for (const TFact &Fact : All)
        if (!Fact.Value.empty())
            Visit(Fact);
}

void WriteJsonLine(TOutput &Out, const nlohmann::ordered_json &Record)
{
    Out.Write(Record.dump());
    Out.Write('\n');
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

nlohmann::ordered_json NullOr(std::string_view Text)
{
    return Text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(Text);
}

void WriteDecodedText(TOutput &Out, const TNumberCheck &Check)
{
    Out.Write(Check.Number);
    Out.Write('\n');
    const auto Facts = DecodeNumber(Check);
    if (!Facts) {
        Out.Write("  invalid: " + DescribeFault(Check) + "\n");
        return;
    }
    const auto Field = [&](std::string_view Name, std::string_view Value) {
        Out.Write("  ");
        Out.Write(Name);
        Out.Write(std::string(13 - Name.size(), ' '));
        Out.Write(Value);
        Out.Write('\n');
    };
    Field("kind", Check.Kind->Name);
    ForEachFact(*Facts, false, [&](const TFact &Fact) { Field(Fact.Name, Fact.Value); });
    if (Facts->CheckDigit)
        Field("check digit", std::to_string(*Facts->CheckDigit));
    Field("valid", !Check.Fault ? "yes" : "no: " + DescribeFault(Check));
}

void WriteDecodedJson(TOutput &Out, const TNumberCheck &Check)
{
    nlohmann::ordered_json Record{{"id", Check.Number}};
    Record["kind"] = Check.Kind ? NullOr(Check.Kind->Name) : nullptr;
    if (const auto Facts = DecodeNumber(Check)) {
        ForEachFact(*Facts, false, [&](const TFact &Fact) { Record[Fact.Key] = Fact.Value; });
        if (Facts->CheckDigit)
            Record["check_digit"] = *Facts->CheckDigit;
    }
    Record["valid"] = !Check.Fault;
    Record["reason"] = Check.Fault ? NullOr(FaultCode(*Check.Fault)) : nullptr;
    Record["message"] = NullOr(DescribeFault(Check));
    WriteJsonLine(Out, Record);
}

} // namespace

void WriteGeneratedHeader(TOutput &Out, TFormat Format, const TKind &Kind,
                          std::string_view FirstNumber)
{
    if (Format != TFormat::Csv)
        return;
    Out.Write("id");
    ForEachFact(Kind.Describe(FirstNumber), true, [&](const TFact &Fact) {
        Out.Write(',');
        Out.Write(Fact.Key);
    });
    Out.Write('\n');
}

void WriteGenerated(TOutput &Out, TFormat Format, const TKind &Kind, std::string_view Number)
{
    switch (Format) {
    case TFormat::Text:
        Out.Write(Number);
        Out.Write('\n');
        return;
    case TFormat::Csv:
        Out.Write(Number);
        ForEachFact(Kind.Describe(Number), true, [&](const TFact &Fact) {
            Out.Write(',');
            WriteCsvField(Out, Fact.Value);
        });
        Out.Write('\n');
        return;
    case TFormat::Jsonl: {
        nlohmann::ordered_json Record{{"id", Number}};
        ForEachFact(Kind.Describe(Number), true,
                    [&](const TFact &Fact) { Record[Fact.Key] = Fact.Value; });
        WriteJsonLine(Out, Record);
        return;
    }
    }
}

void WriteValidated(TOutput &Out, TFormat Format, const TNumberCheck &Check)
{
    const bool NamesKind = Check.Kind && Check.Fault != TFault::Kind;
    if (Format == TFormat::Jsonl) {
        WriteJsonLine(Out, {{"number", Check.Number},
                            {"valid", !Check.Fault},
                            {"kind", Check.Kind ? NullOr(Check.Kind->Name) : nullptr},
                            {"reason", Check.Fault ? NullOr(FaultCode(*Check.Fault)) : nullptr},
                            {"message", NullOr(DescribeFault(Check))}});
        return;
    }
    Out.Write(Check.Number);
    Out.Write(Check.Fault ? std::string_view(" invalid") : std::string_view(" valid"));
    if (NamesKind) {
        Out.Write(' ');
        Out.Write(Check.Kind->Name);
    }
    if (Check.Fault)
        Out.Write(": " + DescribeFault(Check));
    Out.Write('\n');
}

void WriteDecoded(TOutput &Out, TFormat Format, const TNumberCheck &Check)
{
    if (Format == TFormat::Jsonl)
        WriteDecodedJson(Out, Check);
    else
        WriteDecodedText(Out, Check);
}

void WriteRegions(TOutput &Out)
{
    Out.Write("position  letter  code  issued  region\n");
    for (const TPlaceLetter &Row : PlaceLetters) {
        const auto Position = RegionListLetters.find(Row.Letter);
        char Line[48];
        std::snprintf(Line, sizeof Line, "%8s  %6c  %4d  %6s  ",
                      Position == std::string_view::npos ? "-" : std::to_string(Position).c_str(),
                      Row.Letter, Row.FirstDigit * 10 + Row.SecondDigit, Row.Issued ? "yes" : "no");
        Out.Write(Line);
        Out.Write(Row.Name);
        Out.Write('\n');
    }
}

void WriteKinds(TOutput &Out)
{
    for (const TKind *Kind : Kinds) {
        Out.Write(Kind->Name);
        Out.Write(std::string(16 - Kind->Name.size(), ' '));
        Out.Write(Kind->Summary);
        Out.Write('\n');
    }
}
