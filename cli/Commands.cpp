#include "cli/Commands.h"

#include "cli/LineReader.h"
#include "cli/NumberStream.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include "kinds/Kinds.h"
#include "validation/NumberCheck.h"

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
                  std::size_t Index, const TNumberCheck &Check)
{
    Output.Flush();
    ReportError(Err, std::string(Command) + ": " + Kind + " " + std::to_string(Index) + " " +
                         DescribeFault(Check));
}

// "national, resident, ... and donation-code".
std::string KindNames()
{
    std::string Names;
    for (std::size_t I = 0; I < Kinds.size(); ++I) {
        Names += I == 0 ? "" : I + 1 == Kinds.size() ? " and " : ", ";
        Names += Kinds[I]->Name;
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
    const TKind *Kind = FindKind(Arguments.Kind);
    if (!Kind)
        return NoSuchKind(Err, "generate", Arguments.Kind);
    const struct
    {
        const std::optional<std::string> &Given;
        TKindOption Option;
        const char *Name;
    } Options[] = {
        {Arguments.Region, TakesRegion, "--region"},
        {Arguments.Sex, TakesSex, "--sex"},
        {Arguments.Category, TakesCategory, "--category"},
        {Arguments.Rule, TakesRule, "--rule"},
    };
    for (const auto &Option : Options)
        if (Option.Given && !Kind->Takes(Option.Option))
            return UsageError(Err, std::string("generate: ") + Option.Name + " does not apply to " +
                                       std::string(Kind->Name) + " numbers");

    TDrawFilter Filter;
    const std::string Region = Arguments.Region.value_or("any");
    if (Kind->Takes(TakesRegion)) {
        const auto Letters = ParseRegion(Region, Kind->DefaultLetters);
        if (!Letters)
            return UsageError(Err, "generate: --region: no region " + Quoted(Region) +
                                       "; give a letter A to Z, a list text such as 台中市(B), a "
                                       "position 0 to 21, all, issued or any");
        Filter.Letters = *Letters;
    }
    const std::string Sex = Arguments.Sex.value_or("any");
    if (Kind->Takes(TakesSex)) {
        const auto Male = ParseSex(Sex);
        if (!Male)
            return UsageError(Err,
                              "generate: --sex must be male, female or any, not " + Quoted(Sex));
        Filter.Male = *Male;
    }
    const std::string Category = Arguments.Category.value_or("any");
    if (Kind->Takes(TakesCategory)) {
        const auto Categories = ParseCategory(Category);
        if (!Categories)
            return UsageError(Err, "generate: --category must be a digit 0 to 9, foreign, "
                                   "unregistered-national, hong-kong-macao, mainland-china or "
                                   "any, not " +
                                       Quoted(Category));
        Filter.Categories = *Categories;
    }
    const std::string Rule = Arguments.Rule.value_or("both");
    if (Kind->Takes(TakesRule)) {
        const auto Current = ParseRule(Rule);
        if (!Current)
            return UsageError(Err, "generate: --rule must be both or current, not " + Quoted(Rule));
        Filter.CurrentRule = *Current;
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
    const std::uint64_t Capacity = Kind->Capacity(Filter);
    if (Arguments.Unique && *Count > Capacity)
        return UsageError(Err, "generate: --unique: the filters allow " + std::to_string(Capacity) +
                                   " distinct " + std::string(Kind->Name) +
                                   " numbers, fewer than --count " + Arguments.Count);

    TOutput Output(Out);
    TNumberStream Numbers(*Kind, Filter, *Seed, Arguments.Unique);
    TNumberText Number;
    Numbers.Next(Number);
    WriteGeneratedHeader(Output, *Format, *Kind, Number.View());
    for (std::uint64_t I = 0; I < *Count && !Output.Failed(); ++I) {
        if (I > 0)
            Numbers.Next(Number);
        WriteGenerated(Output, *Format, *Kind, Number.View());
    }
    return Finish(Output, Err, "generate", ExitSuccess);
}

int RunValidate(const TValidateArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err)
{
    std::vector<const TKind *> Accepted;
    for (const std::string &Name : Arguments.Kinds) {
        const TKind *Kind = FindKind(Name);
        if (!Kind)
            return NoSuchKind(Err, "validate", Name);
        if (std::find(Accepted.begin(), Accepted.end(), Kind) == Accepted.end())
            Accepted.push_back(Kind);
    }
    if (Accepted.empty())
        Accepted.assign(Kinds.begin(), Kinds.end());
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return UsageError(Err, "validate: --format must be text or jsonl, not " +
                                   Quoted(Arguments.Format));

    TOutput Output(Out);
    bool AllValid = true;
    const auto Judge = [&](const TNumberCheck &Check, const char *Kind, std::size_t Index) {
        AllValid &= !Check.Fault;
        if (CanShowBack(Check))
            WriteValidated(Output, *Format, Check);
        else
            ReportHidden(Output, Err, "validate", Kind, Index, Check);
    };

    std::size_t Index = 0;
    for (const std::string &Number : Arguments.Numbers)
        Judge(CheckNumber(Number, Accepted), "argument", ++Index);
    if (Arguments.Numbers.empty()) {
        TLineReader Lines(In, MaxNumberTextBytes);
        while (const auto Line = Lines.Next())
            Judge(Line->Length > MaxNumberTextBytes ? TooLongText(Line->Length)
                                                    : CheckNumber(Line->Text, Accepted),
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
        const TNumberCheck Check = CheckNumber(Number);
        AllValid &= !Check.Fault;
        ++Index;
        if (CanShowBack(Check))
            WriteDecoded(Output, *Chosen, Check);
        else
            ReportHidden(Output, Err, "decode", "argument", Index, Check);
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
