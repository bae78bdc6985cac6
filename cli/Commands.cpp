#include "cli/Commands.h"

#include "cli/LineReader.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include <nadrevo/nadrevo.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace {

int UsageError(std::FILE *Err, const std::string &Message)
{
    ReportError(Err, Message);
    return ExitUsage;
}

std::string Quoted(const std::string &Text)
{
    std::string Shown(1, '"');
    Shown.append(Printable(Text)).push_back('"');
    return Shown;
}

// The status for a run whose output is complete, or the report of a failed write.
int Finish(TOutput &Output, std::FILE *Err, const char *Command, int Status)
{
    if (Output.Flush())
        return Status;
    ReportError(Err, std::string(Command) +
                         ": cannot write the output: " + std::strerror(Output.Error()));
    return ExitInvalid;
}

// A text that cannot be shown back is named on the error stream instead, in its place among the
// results.
void ReportHidden(TOutput &Output, std::FILE *Err, const char *Command, const char *Kind,
                  std::size_t Index, const nadrevo::Validation &Check)
{
    Output.Flush();
    ReportError(Err, std::string(Command) + ": " + Kind + " " + std::to_string(Index) + " " +
                         Check.Message);
}

// "national, resident, ... and donation-code".
std::string KindNames()
{
    const auto &Kinds = nadrevo::AllKinds;
    std::string Names;
    for (std::size_t I = 0; I < Kinds.size(); ++I) {
        Names += I == 0 ? "" : I + 1 == Kinds.size() ? " and " : ", ";
        Names += nadrevo::KindName(Kinds[I]);
    }
    return Names;
}

int NoSuchKind(std::FILE *Err, const char *Command, const std::string &Name)
{
    return UsageError(Err, std::string(Command) + ": --kind: no kind " + Quoted(Name) +
                               "; the kinds are " + KindNames());
}

} // namespace

void ReportError(std::FILE *Err, const std::string &Message)
{
    std::fprintf(Err, "nadrevo-cli: %s\n", Message.c_str());
    std::fflush(Err);
}

int RunGenerate(const TGenerateArguments &Arguments, std::FILE *Out, std::FILE *Err)
{
    const auto Kind = nadrevo::FindKind(Arguments.Kind);
    if (!Kind)
        return NoSuchKind(Err, "generate", Arguments.Kind);
    const struct
    {
        const std::optional<std::string> &Given;
        nadrevo::DrawOption Option;
        const char *Name;
    } Options[] = {
        {Arguments.Region, nadrevo::DrawOption::Letters, "--region"},
        {Arguments.Sex, nadrevo::DrawOption::Sex, "--sex"},
        {Arguments.Category, nadrevo::DrawOption::Category, "--category"},
        {Arguments.Rule, nadrevo::DrawOption::Rule, "--rule"},
    };
    const std::string KindName(nadrevo::KindName(*Kind));
    for (const auto &Option : Options)
        if (Option.Given && !nadrevo::Takes(*Kind, Option.Option))
            return UsageError(Err, std::string("generate: ") + Option.Name + " does not apply to " +
                                       KindName + " numbers");

    nadrevo::DrawOptions Draw;
    const std::string Region = Arguments.Region.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Letters)) {
        const auto Letters = ParseRegion(Region, nadrevo::DefaultLetters(*Kind));
        if (!Letters)
            return UsageError(Err, "generate: --region: no region " + Quoted(Region) +
                                       "; give a letter A to Z, a list text such as 台中市(B), a "
                                       "position 0 to 21, all, issued or any");
        Draw.Letters = *Letters;
    }
    const std::string Sex = Arguments.Sex.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Sex)) {
        const auto Male = ParseSex(Sex);
        if (!Male)
            return UsageError(Err,
                              "generate: --sex must be male, female or any, not " + Quoted(Sex));
        Draw.Male = *Male;
    }
    const std::string Category = Arguments.Category.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Category)) {
        const auto Categories = ParseCategory(Category);
        if (!Categories)
            return UsageError(Err, "generate: --category must be a digit 0 to 9, foreign, "
                                   "unregistered-national, hong-kong-macao, mainland-china or "
                                   "any, not " +
                                       Quoted(Category));
        Draw.Categories = *Categories;
    }
    const std::string Rule = Arguments.Rule.value_or("both");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Rule)) {
        const auto Current = ParseRule(Rule);
        if (!Current)
            return UsageError(Err, "generate: --rule must be both or current, not " + Quoted(Rule));
        Draw.CurrentRule = *Current;
    }
    const auto Count = ParseCount(Arguments.Count);
    if (!Count)
        return UsageError(Err, "generate: --count must be a whole number from 1 to "
                               "18446744073709551615, not " +
                                   Quoted(Arguments.Count));
    const auto Seed = Arguments.Seed ? ParseSeed(*Arguments.Seed) : std::random_device{}();
    if (!Seed)
        return UsageError(Err, "generate: --seed must be a whole number from 0 to 4294967295, "
                               "not " +
                                   Quoted(*Arguments.Seed));
    const auto Format = ParseFormat(Arguments.Format, true);
    if (!Format)
        return UsageError(Err, "generate: --format must be text, csv or jsonl, not " +
                                   Quoted(Arguments.Format));
    auto Made = nadrevo::MakeGenerator(*Kind, Draw, *Seed, Arguments.Unique);
    if (!Made.Numbers)
        return UsageError(Err, "generate: " + Made.Problem);
    nadrevo::Generator &Numbers = *Made.Numbers;
    if (Arguments.Unique && *Count > Numbers.Capacity())
        return UsageError(Err, "generate: --unique: the filters allow " +
                                   std::to_string(Numbers.Capacity()) + " distinct " + KindName +
                                   " numbers, fewer than --count " + Arguments.Count);

    TOutput Output(Out);
    std::string_view Number = Numbers.Next();
    WriteGeneratedHeader(Output, *Format, Number);
    for (std::uint64_t I = 0; I < *Count && !Output.Failed(); ++I) {
        if (I > 0)
            Number = Numbers.Next();
        WriteGenerated(Output, *Format, Number);
    }
    return Finish(Output, Err, "generate", ExitSuccess);
}

int RunValidate(const TValidateArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err)
{
    nadrevo::KindSet Accepted;
    for (const std::string &Name : Arguments.Kinds) {
        const auto Kind = nadrevo::FindKind(Name);
        if (!Kind)
            return NoSuchKind(Err, "validate", Name);
        Accepted.Add(*Kind);
    }
    if (Accepted.Empty())
        Accepted = nadrevo::KindSet::All();
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return UsageError(Err, "validate: --format must be text or jsonl, not " +
                                   Quoted(Arguments.Format));

    TOutput Output(Out);
    bool AllValid = true;
    const auto Judge = [&](const nadrevo::Validation &Check, const char *Kind, std::size_t Index) {
        AllValid &= Check.Valid();
        if (Check.Showable())
            WriteValidated(Output, *Format, Check);
        else
            ReportHidden(Output, Err, "validate", Kind, Index, Check);
    };

    std::size_t Index = 0;
    for (const std::string &Number : Arguments.Numbers)
        Judge(nadrevo::Validate(Number, Accepted), "argument", ++Index);
    if (Arguments.Numbers.empty()) {
        TLineReader Lines(In, nadrevo::MaxTextBytes);
        while (const auto Line = Lines.Next())
            Judge(Line->Length > nadrevo::MaxTextBytes ? nadrevo::TooLongText(Line->Length)
                                                       : nadrevo::Validate(Line->Text, Accepted),
                  "line", ++Index);
        if (Lines.Failed()) {
            Output.Flush();
            ReportError(Err, std::string("validate: cannot read standard input: ") +
                                 std::strerror(errno));
            return ExitInvalid;
        }
        if (Index == 0)
            return UsageError(Err, "validate: no numbers: give them as arguments, or one a line "
                                   "on standard input");
    }
    return Finish(Output, Err, "validate", AllValid ? ExitSuccess : ExitInvalid);
}

int RunDecode(const std::vector<std::string> &Numbers, const std::string &Format, std::FILE *Out,
              std::FILE *Err)
{
    const auto Chosen = ParseFormat(Format, false);
    if (!Chosen)
        return UsageError(Err, "decode: --format must be text or jsonl, not " + Quoted(Format));
    TOutput Output(Out);
    bool AllValid = true;
    std::size_t Index = 0;
    for (const std::string &Number : Numbers) {
        const nadrevo::Decoding Decoded = nadrevo::Decode(Number);
        AllValid &= Decoded.Check.Valid();
        ++Index;
        if (Decoded.Check.Showable())
            WriteDecoded(Output, *Chosen, Decoded);
        else
            ReportHidden(Output, Err, "decode", "argument", Index, Decoded.Check);
    }
    return Finish(Output, Err, "decode", AllValid ? ExitSuccess : ExitInvalid);
}

int RunRegions(std::FILE *Out, std::FILE *Err)
{
    TOutput Output(Out);
    WriteRegions(Output);
    return Finish(Output, Err, "regions", ExitSuccess);
}

int RunKinds(std::FILE *Out, std::FILE *Err)
{
    TOutput Output(Out);
    WriteKinds(Output);
    return Finish(Output, Err, "kinds", ExitSuccess);
}
