#include "cli/Commands.h"

#include "cli/LineReader.h"
#include "cli/NumberStream.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include "validation/IdCheck.h"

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
                  std::size_t Index, const TIdCheck &Check)
{
    Output.Flush();
    ReportError(Err, std::string(Command) + ": " + Kind + " " + std::to_string(Index) + " " +
                         DescribeFault(Check));
}

std::string DescribeFilter(const TDrawFilter &Filter)
{
    return std::string(Filter.Position ? "one region" : "any region") + " and " +
           (Filter.Male ? "one sex" : "either sex");
}

} // namespace

void ReportError(std::FILE *Err, const std::string &Message)
{
    std::fprintf(Err, "nadrevo-cli: %s\n", Message.c_str());
    std::fflush(Err);
}

int RunGenerate(const TGenerateArguments &Arguments, std::FILE *Out, std::FILE *Err)
{
    const auto Region = ParseRegion(Arguments.Region);
    if (!Region)
        return UsageError(Err, "generate: --region: no region " + Quoted(Arguments.Region) +
                                   "; give a letter A to V, a list text such as 台中市(B), a "
                                   "position 0 to 21, or any");
    const auto Sex = ParseSex(Arguments.Sex);
    if (!Sex)
        return UsageError(Err, "generate: --sex must be male, female or any, not " +
                                   Quoted(Arguments.Sex));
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
    const TDrawFilter Filter{*Region, *Sex};
    if (Arguments.Unique && *Count > Filter.Capacity())
        return UsageError(Err, "generate: --unique: " + DescribeFilter(Filter) + " allow " +
                                   std::to_string(Filter.Capacity()) +
                                   " distinct numbers, fewer than --count " + Arguments.Count);

    TOutput Output(Out);
    TNumberStream Numbers(Filter, *Seed, Arguments.Unique);
    WriteGeneratedHeader(Output, *Format);
    for (std::uint64_t I = 0; I < *Count && !Output.Failed(); ++I)
        WriteGenerated(Output, *Format, Numbers.Next());
    return Finish(Output, Err, "generate", ExitSuccess);
}

int RunValidate(const std::vector<std::string> &Numbers, std::FILE *In, std::FILE *Out,
                std::FILE *Err)
{
    TOutput Output(Out);
    bool AllValid = true;
    const auto Judge = [&](const TIdCheck &Check, const char *Kind, std::size_t Index) {
        AllValid &= !Check.Fault;
        if (CanShowBack(Check))
            WriteValidated(Output, Check);
        else
            ReportHidden(Output, Err, "validate", Kind, Index, Check);
    };

    std::size_t Index = 0;
    for (const std::string &Number : Numbers)
        Judge(CheckIdNumber(Number), "argument", ++Index);
    if (Numbers.empty()) {
        TLineReader Lines(In, MaxIdTextBytes);
        while (const auto Line = Lines.Next())
            Judge(Line->Length > MaxIdTextBytes ? TooLongText(Line->Length)
                                                : CheckIdNumber(Line->Text),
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
        const TIdCheck Check = CheckIdNumber(Number);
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
