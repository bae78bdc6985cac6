#include "cli/Records.h"

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"
#include "validation/IdDecoding.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string_view SexName(bool Male)
{
    return Male ? "male" : "female";
}

void WriteJsonLine(TOutput &Out, const nlohmann::ordered_json &Record)
{
    Out.Write(Record.dump());
    Out.Write('\n');
}

void WriteDecodedText(TOutput &Out, const TIdCheck &Check)
{
    Out.Write(Check.Number);
    Out.Write('\n');
    const auto Decoded = DecodeIdNumber(Check);
    if (!Decoded) {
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
    Field("letter", std::string_view(&Decoded->Letter, 1));
    Field("region", Decoded->Region);
    Field("sex", SexName(Decoded->Male));
    Field("serial", Decoded->Serial);
    Field("check digit", std::to_string(Decoded->CheckDigit));
    Field("valid", Decoded->Valid() ? "yes" : "no: " + DescribeFault(Check));
}

void WriteDecodedJson(TOutput &Out, const TIdCheck &Check)
{
    nlohmann::ordered_json Record{{"id", Check.Number}};
    if (const auto Decoded = DecodeIdNumber(Check)) {
        Record["letter"] = std::string(1, Decoded->Letter);
        Record["region"] = Decoded->Region;
        Record["sex"] = SexName(Decoded->Male);
        Record["serial"] = Decoded->Serial;
        Record["check_digit"] = Decoded->CheckDigit;
    }
    Record["valid"] = !Check.Fault;
    if (Check.Fault)
        Record["reason"] = DescribeFault(Check);
    WriteJsonLine(Out, Record);
}

} // namespace

void WriteGeneratedHeader(TOutput &Out, TFormat Format)
{
    if (Format == TFormat::Csv)
        Out.Write("id,letter,region,sex\n");
}

void WriteGenerated(TOutput &Out, TFormat Format, const TDrawnNumber &Number)
{
    const std::string &Id = Number.Text;
    const std::string_view Region = RegionListTexts[static_cast<std::size_t>(Number.Position)];
    switch (Format) {
    case TFormat::Text:
        Out.Write(Id);
        Out.Write('\n');
        return;
    case TFormat::Csv:
        Out.Write(Id);
        Out.Write(',');
        Out.Write(Number.Text[0]);
        Out.Write(',');
        Out.Write(Region);
        Out.Write(',');
        Out.Write(SexName(Number.Male));
        Out.Write('\n');
        return;
    case TFormat::Jsonl:
        WriteJsonLine(Out, {{"id", Id},
                            {"letter", std::string(1, Number.Text[0])},
                            {"region", Region},
                            {"sex", SexName(Number.Male)}});
        return;
    }
}

void WriteValidated(TOutput &Out, const TIdCheck &Check)
{
    Out.Write(Check.Number);
    if (Check.Fault)
        Out.Write(" invalid: " + DescribeFault(Check) + "\n");
    else
        Out.Write(" valid\n");
}

void WriteDecoded(TOutput &Out, TFormat Format, const TIdCheck &Check)
{
    if (Format == TFormat::Jsonl)
        WriteDecodedJson(Out, Check);
    else
        WriteDecodedText(Out, Check);
}

void WriteRegions(TOutput &Out)
{
    Out.Write("position  letter  code  region\n");
    for (const TRegionCode &Row : RegionCodes) {
        char Line[32];
        std::snprintf(Line, sizeof Line, "%8d  %6c  %4d  ", Row.ListPosition, Row.Letter,
                      Row.FirstDigit * 10 + Row.SecondDigit);
        Out.Write(Line);
        Out.Write(RegionListTexts[static_cast<std::size_t>(Row.ListPosition)]);
        Out.Write('\n');
    }
}
