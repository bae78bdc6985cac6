#include "cli/Commands.h"

#include "cli/Interrupt.h"
#include "cli/LineReader.h"
#include "cli/MaskDocument.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "cli/Printable.h"
#include "cli/Records.h"
#include "cli/StreamWrite.h"
#include <nadrevo/nadrevo.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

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

int Finish(TOutput &Output, std::FILE *Err, const char *Command, int Status)
{
    if (Output.Flush())
        return Interruption() != 0 ? InterruptedStatus(Interruption()) : Status;
    if (Output.Error() != EPIPE)
        ReportError(Err, std::string(Command) +
                             ": cannot write the output: " + std::strerror(Output.Error()));
    return ExitInvalid;
}

namespace {

// A text that cannot be shown back is named on the error stream instead, in its place among the
// results.
void ReportHidden(TOutput &Output, std::FILE *Err, const char *Command, const char *Kind,
                  std::size_t Index, const nadrevo::Validation &Check)
{
    Output.Flush();
    ReportError(Err, std::string(Command) + ": " + Kind + " " + std::to_string(Index) + " " +
                         Check.Message());
}

// The kinds --kind names, or Default where it names none; nothing, with the name reported, for a
// name of no kind.
std::optional<nadrevo::KindSet> ReadKinds(const std::vector<std::string> &Names,
                                          nadrevo::KindSet Default, std::FILE *Err,
                                          const char *Command)
{
    nadrevo::KindSet Kinds;
    for (const std::string &Name : Names) {
        const auto Kind = nadrevo::FindKind(Name);
        if (!Kind) {
            ReportError(Err, std::string(Command) + ": --kind: no kind " + Quoted(Name) +
                                 "; the kinds are " + JoinNames(nadrevo::KindNames, " and "));
            return std::nullopt;
        }
        Kinds.Add(*Kind);
    }
    return Kinds.Empty() ? Default : Kinds;
}

// For the commands without csv.
int BadFormat(std::FILE *Err, const char *Command, const std::string &Format)
{
    return UsageError(Err, std::string(Command) + ": --format must be " + FormatList(false) +
                               ", not " + Quoted(Format));
}

// Passes Judge each number given, with its place ("argument", 1), or, with none, each line of
// In ("line", 1), and stops at the first failed write. Reports a failed read or no input at all,
// and returns the status for it.
template <class TJudge>
std::optional<int> ForEachNumber(const std::vector<std::string> &Numbers, std::FILE *In,
                                 TOutput &Output, std::FILE *Err, const char *Command, TJudge Judge)
{
    std::size_t Index = 0;
    for (const std::string &Number : Numbers) {
        if (Output.Failed())
            return std::nullopt;
        Judge(TInputLine{Number, Number.size()}, "argument", ++Index);
    }
    if (!Numbers.empty())
        return std::nullopt;
    TLineReader Lines(In, nadrevo::MaxTextBytes);
    while (!Output.Failed()) {
        const auto Line = Lines.Next();
        if (const auto Problem = Index == 0 ? Lines.TakeEncodingProblem() : std::nullopt) {
            Output.Flush();
            ReportError(Err, std::string(Command) + ": " + *Problem);
        }
        if (!Line)
            break;
        Judge(*Line, "line", ++Index);
    }
    if (Lines.Failed()) {
        const int Error = errno;
        Output.Flush();
        ReportError(Err,
                    std::string(Command) + ": cannot read standard input: " + std::strerror(Error));
        return ExitInvalid;
    }
    if (Index == 0 && !Output.Failed())
        return UsageError(Err, std::string(Command) + ": no numbers: give them as arguments, or "
                                                      "one a line on standard input");
    return std::nullopt;
}

} // namespace

TGenerateRequest ReadGenerateArguments(const TGenerateArguments &Arguments)
{
    const auto Refuse = [](std::string Problem) {
        return TGenerateRequest{{}, std::move(Problem)};
    };
    const auto Kind = nadrevo::FindKind(Arguments.Kind);
    if (!Kind)
        return Refuse("--kind: no kind " + Quoted(Arguments.Kind) + "; the kinds are " +
                      JoinNames(nadrevo::KindNames, " and "));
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
    for (const auto &Option : Options)
        if (Option.Given && !nadrevo::Takes(*Kind, Option.Option))
            return Refuse(nadrevo::DoesNotApply(Option.Name, *Kind));

    TGenerateRun Run{.Kind = *Kind,
                     .Draw = {},
                     .Count = 0,
                     .Seed = 0,
                     .Unique = Arguments.Unique,
                     .Format = TFormat::Text,
                     .Bom = Arguments.Bom,
                     .Invalid = {}};
    const std::string Region = Arguments.Region.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Letters)) {
        const auto Letters = nadrevo::ParseRegion(Region, nadrevo::DefaultLetters(*Kind));
        if (!Letters)
            return Refuse("--region: no region " + Quoted(Region) +
                          "; give a letter A to Z, a list text such as 台中市(B), a position 0 to "
                          "21, all, issued or any");
        Run.Draw.Letters = *Letters;
    }
    const std::string Sex = Arguments.Sex.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Sex)) {
        const auto Chosen = nadrevo::ParseSex(Sex);
        if (!Chosen)
            return Refuse("--sex must be male, female or any, not " + Quoted(Sex));
        Run.Draw.Sex = *Chosen;
    }
    const std::string Category = Arguments.Category.value_or("any");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Category)) {
        const auto Categories = nadrevo::ParseCategory(Category);
        if (!Categories)
            return Refuse("--category must be a digit 0 to 9, " + CategoryList() + " or any, not " +
                          Quoted(Category));
        Run.Draw.Categories = *Categories;
    }
    const std::string Rule = Arguments.Rule.value_or("both");
    if (nadrevo::Takes(*Kind, nadrevo::DrawOption::Rule)) {
        // Legacy draws what both does, and is left to validation.
        const auto Chosen = nadrevo::ParseRule(Rule);
        if (!Chosen || *Chosen == nadrevo::BusinessRule::Legacy)
            return Refuse("--rule must be both, current or current-only, not " + Quoted(Rule));
        Run.Draw.Rule = *Chosen;
    }
    const auto Count = ParseCount(Arguments.Count);
    if (!Count)
        return Refuse("--count must be a whole number from 1 to 18446744073709551615, not " +
                      Quoted(Arguments.Count));
    Run.Count = *Count;
    const auto Seed = Arguments.Seed ? ParseSeed(*Arguments.Seed) : std::random_device{}();
    if (!Seed)
        return Refuse("--seed must be a whole number from 0 to 4294967295, not " +
                      Quoted(*Arguments.Seed));
    Run.Seed = *Seed;
    const auto Format = ParseFormat(Arguments.Format, true);
    if (!Format)
        return Refuse("--format must be " + FormatList(true) + ", not " + Quoted(Arguments.Format));
    Run.Format = *Format;
    if (Run.Bom && Run.Format != TFormat::Csv)
        return Refuse("--bom applies to --format csv only");
    // A sheet's rows, less the header's, as spreadsheets open them.
    constexpr std::uint64_t WorkbookNumbers = 1'048'575;
    if (Run.Format == TFormat::Xlsx && Run.Count > WorkbookNumbers)
        return Refuse("--format xlsx holds at most " + std::to_string(WorkbookNumbers) +
                      " numbers, a sheet's rows below its header");
    if (Arguments.Invalid) {
        Run.Invalid = nadrevo::ParseInvalidReason(*Arguments.Invalid);
        if (!Run.Invalid)
            return Refuse("--invalid must be check-digit, length, character or any, not " +
                          Quoted(*Arguments.Invalid));
        if (!nadrevo::CanFailFor(Run.Kind, *Run.Invalid))
            return Refuse(nadrevo::DoesNotApply("--invalid check-digit", Run.Kind) +
                          ", which have no check digit");
        if (Run.Unique)
            return Refuse("--unique does not go with --invalid");
    }
    return {Run, {}};
}

namespace {

// The run's numbers, each made to fail as asked: the number and the reason validation gives.
void WriteInvalidNumbers(nadrevo::Generator &Numbers, const TGenerateRun &Run, TOutput &Output)
{
    nadrevo::Workbook Book;
    if (Run.Format == TFormat::Csv)
        Output.Write("number,reason\n");
    if (Run.Format == TFormat::Xlsx)
        Book.AddRow({"number", "reason"});
    for (std::uint64_t I = 0; I < Run.Count && !Output.Failed() && Interruption() == 0; ++I) {
        const std::string Number =
            nadrevo::MakeInvalid(Numbers.Next(), Run.Kind, *Run.Invalid,
                                 Run.Seed + static_cast<std::uint32_t>(I) * 0x9E3779B9u);
        const std::string_view Reason = nadrevo::FaultCode(*nadrevo::Validate(Number).Fault);
        if (Run.Format == TFormat::Xlsx)
            Book.AddRow({Number, Reason});
        else
            WriteInvalid(Output, Run.Format, Number, Reason);
    }
    if (Run.Format == TFormat::Xlsx)
        Output.Write(Book.File());
}

// Writes the run's numbers until all are out, a write fails or a signal asks to stop: the
// record being written is finished first, so that output cut short still ends with a whole one.
void WriteNumbers(nadrevo::Generator &Numbers, const TGenerateRun &Run, TOutput &Output)
{
    StopOnInterrupt();
    if (Run.Bom)
        Output.Write("\xEF\xBB\xBF");
    if (Run.Invalid) {
        WriteInvalidNumbers(Numbers, Run, Output);
        return;
    }
    // Text needs no facts, so it asks for none.
    const bool WithFacts = Run.Format != TFormat::Text;
    TGeneratedRecords Records(Run.Format);
    std::string_view Number = Numbers.Next();
    nadrevo::Facts Facts = WithFacts ? Numbers.Facts() : nadrevo::Facts{};
    Records.WriteHeader(Output, Facts);
    for (std::uint64_t I = 0; I < Run.Count && !Output.Failed() && Interruption() == 0; ++I) {
        if (I > 0) {
            Number = Numbers.Next();
            if (WithFacts)
                Facts = Numbers.Facts();
        }
        Records.Write(Output, Number, Facts);
    }
    Records.Finish(Output);
}

// Passes Each every line of In with its line end, byte for byte, and the last line without one;
// false when reading failed.
template <class TEach> bool ForEachRawLine(std::FILE *In, TEach Each)
{
    std::string Pending;
    std::array<char, 1 << 16> Buffer;
    while (Interruption() == 0) {
        const std::size_t Got = std::fread(Buffer.data(), 1, Buffer.size(), In);
        if (Got == 0)
            break;
        Pending.append(Buffer.data(), Got);
        std::size_t Start = 0;
        for (std::size_t End; (End = Pending.find('\n', Start)) != std::string::npos;
             Start = End + 1)
            Each(std::string_view(Pending).substr(Start, End + 1 - Start));
        Pending.erase(0, Start);
    }
    if (!Pending.empty())
        Each(std::string_view(Pending));
    return std::ferror(In) == 0;
}

// The key the run names, or why there is none. Nothing of the file's content is ever shown.
std::optional<nadrevo::MaskKey> ReadKey(const std::optional<std::string> &Given,
                                        std::string &Problem)
{
    const char *FromEnvironment = std::getenv("NADREVO_MASK_KEY_FILE");
    const std::string Path = Given ? *Given : FromEnvironment ? FromEnvironment : "";
    if (Path.empty()) {
        Problem = "no key: give --key-file FILE or set NADREVO_MASK_KEY_FILE (nadrevo-cli mask "
                  "--new-key > FILE makes one)";
        return std::nullopt;
    }
    std::FILE *File = std::fopen(Path.c_str(), "rb");
    if (!File) {
        Problem = "cannot read the key file " + Quoted(Path) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A key file is short: one that fills the buffer holds more than a key.
    std::array<char, 256> Text;
    const std::size_t Got = std::fread(Text.data(), 1, Text.size(), File);
    std::fclose(File);
    auto Key = Got < Text.size() ? nadrevo::ParseMaskKey(std::string_view(Text.data(), Got))
                                 : std::nullopt;
    Text.fill('\0');
    if (!Key)
        Problem = "the key file " + Quoted(Path) +
                  " holds no key: " + std::string(nadrevo::MaskKeyProblemText);
    return Key;
}

} // namespace

void ReportError(std::FILE *Err, const std::string &Message)
{
    WriteToStream(Err, "nadrevo-cli: " + Message + "\n");
}

int RunGenerate(const TGenerateArguments &Arguments, std::FILE *Out, std::FILE *Err)
{
    const TGenerateRequest Request = ReadGenerateArguments(Arguments);
    if (!Request.Run)
        return UsageError(Err, "generate: " + Request.Problem);
    const TGenerateRun &Run = *Request.Run;
    auto Made = nadrevo::MakeGenerator(Run.Kind, Run.Draw, Run.Seed, Run.Unique);
    if (!Made.Numbers)
        return UsageError(Err, "generate: " + Made.Message());
    if (Run.Unique && Run.Count > Made.Numbers->Capacity())
        return UsageError(Err, "generate: --unique: the filters allow " +
                                   std::to_string(Made.Numbers->Capacity()) + " distinct " +
                                   std::string(nadrevo::KindName(Run.Kind)) +
                                   " numbers, fewer than --count " + Arguments.Count);
    TOutput Output(Out);
    WriteNumbers(*Made.Numbers, Run, Output);
    return Finish(Output, Err, "generate", ExitSuccess);
}

int RunValidate(const TValidateArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err)
{
    const auto Accepted = ReadKinds(Arguments.Kinds, nadrevo::KindSet::All(), Err, "validate");
    if (!Accepted)
        return ExitUsage;
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return BadFormat(Err, "validate", Arguments.Format);
    // Which numbers only the current rule accepts is a question for generate.
    const auto Rule = nadrevo::ParseRule(Arguments.Rule);
    if (!Rule || *Rule == nadrevo::BusinessRule::CurrentOnly)
        return UsageError(Err, "validate: --rule must be current, legacy or both, not " +
                                   Quoted(Arguments.Rule));

    TOutput Output(Out);
    bool AllValid = true;
    std::string Cleaned;
    const auto Judge = [&](const TInputLine &Text, const char *Place, std::size_t Index) {
        const bool Long = Text.Length > nadrevo::MaxTextBytes;
        if (Arguments.Clean && !Long)
            Cleaned = nadrevo::CleanNumber(Text.Text);
        const nadrevo::Validation Check =
            Long ? nadrevo::TooLongText(Text.Length)
                 : nadrevo::Validate(Arguments.Clean ? std::string_view(Cleaned) : Text.Text,
                                     *Accepted, *Rule);
        AllValid &= Check.Valid();
        if (Check.Showable())
            WriteValidated(Output, *Format, Check,
                           Arguments.Clean ? Text.Text : std::string_view{});
        else
            ReportHidden(Output, Err, "validate", Place, Index, Check);
    };
    if (const auto Status = ForEachNumber(Arguments.Numbers, In, Output, Err, "validate", Judge))
        return *Status;
    return Finish(Output, Err, "validate", AllValid ? ExitSuccess : ExitInvalid);
}

int RunDecode(const TDecodeArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err)
{
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return BadFormat(Err, "decode", Arguments.Format);
    TOutput Output(Out);
    bool AllValid = true;
    const auto Judge = [&](const TInputLine &Text, const char *Place, std::size_t Index) {
        const nadrevo::Decoding Decoded =
            Text.Length > nadrevo::MaxTextBytes
                ? nadrevo::Decoding{.Check = nadrevo::TooLongText(Text.Length), .Facts = {}}
                : nadrevo::Decode(Text.Text);
        AllValid &= Decoded.Check.Valid();
        if (Decoded.Check.Showable())
            WriteDecoded(Output, *Format, Decoded);
        else
            ReportHidden(Output, Err, "decode", Place, Index, Decoded.Check);
    };
    if (const auto Status = ForEachNumber(Arguments.Numbers, In, Output, Err, "decode", Judge))
        return *Status;
    return Finish(Output, Err, "decode", AllValid ? ExitSuccess : ExitInvalid);
}

int RunComplete(const std::vector<std::string> &Partials, std::FILE *In, std::FILE *Out,
                std::FILE *Err)
{
    TOutput Output(Out);
    bool AllComplete = true;
    const auto Judge = [&](const TInputLine &Text, const char *Place, std::size_t Index) {
        const nadrevo::Completion Done = Text.Length > nadrevo::MaxTextBytes
                                             ? nadrevo::Completion{.Problem = "is too long"}
                                             : nadrevo::Complete(Text.Text);
        if (Done.CheckDigits == 0) {
            AllComplete = false;
            Output.Flush();
            ReportError(Err, std::string("complete: ") + Place + " " + std::to_string(Index) +
                                 (Done.Showable && Text.Length <= nadrevo::MaxTextBytes
                                      ? " " + Quoted(std::string(Text.Text)) + ": "
                                      : " ") +
                                 Done.Problem);
            return;
        }
        WriteCompletions(Output, Done.Partial, Done.CheckDigits);
    };
    if (const auto Status = ForEachNumber(Partials, In, Output, Err, "complete", Judge))
        return *Status;
    return Finish(Output, Err, "complete", AllComplete ? ExitSuccess : ExitInvalid);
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

int RunPrint(const std::string &Text, const char *What, std::FILE *Out, std::FILE *Err)
{
    TOutput Output(Out);
    Output.Write(Text);
    return Finish(Output, Err, What, ExitSuccess);
}

int RunMask(const TMaskArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err)
{
    if (Arguments.NewKey) {
        const std::string Key = nadrevo::NewMaskKeyText();
        if (Key.empty()) {
            ReportError(Err, "mask: " + std::string(nadrevo::MaskingAvailable()
                                                        ? "the system's random source failed"
                                                        : nadrevo::MaskingUnavailableText));
            return ExitInvalid;
        }
        TOutput Output(Out);
        Output.Write(Key);
        return Finish(Output, Err, "mask", ExitSuccess);
    }
    if (!nadrevo::MaskingAvailable()) {
        ReportError(Err, "mask: " + std::string(nadrevo::MaskingUnavailableText));
        return ExitInvalid;
    }
    const auto Chosen =
        ReadKinds(Arguments.Kinds, {nadrevo::Kind::National, nadrevo::Kind::Resident}, Err, "mask");
    if (!Chosen)
        return ExitUsage;
    const nadrevo::KindSet Kinds = *Chosen;
    if (Arguments.Keep != "facts" && Arguments.Keep != "kind")
        return UsageError(Err, "mask: --keep must be facts or kind, not " + Quoted(Arguments.Keep));
    const std::string FormatName =
        Arguments.Format.value_or(Arguments.Fields.empty() ? "text" : "csv");
    // A workbook is written, never read.
    const auto Format = ParseFormat(FormatName, true);
    if (!Format || *Format == TFormat::Xlsx)
        return UsageError(Err,
                          "mask: --format must be text, csv or jsonl, not " + Quoted(FormatName));
    if (*Format == TFormat::Text && !Arguments.Fields.empty())
        return UsageError(Err, "mask: --field applies to --format csv and jsonl");
    if (*Format != TFormat::Text && Arguments.Fields.empty())
        return UsageError(Err, "mask: --format " + FormatName +
                                   " needs --field NAME for the column of numbers");
    std::string Problem;
    const auto Key = ReadKey(Arguments.KeyFile, Problem);
    if (!Key)
        return UsageError(Err, "mask: " + Problem);
    auto Masker = nadrevo::MakeMasker(*Key, Arguments.Keep == "kind" ? nadrevo::MaskKeep::Kind
                                                                     : nadrevo::MaskKeep::Facts);

    const bool Text = *Format == TFormat::Text;
    const TMasking Masking = [&](std::string_view Candidate) {
        const std::string_view StandIn =
            Arguments.Reverse ? Masker->Unmask(Candidate, Kinds) : Masker->Mask(Candidate, Kinds);
        // In text, a word that fails only by its check digit; in a named field, any value.
        const bool Lookalike =
            StandIn.empty() &&
            (!Text || nadrevo::Validate(Candidate, Kinds).Fault == nadrevo::Fault::CheckDigit);
        return TStandIn{StandIn, Lookalike};
    };
    StopOnInterrupt();
    TOutput Output(Out);
    TMaskTally Tally;
    TCsvColumns Columns;
    bool Header = true;
    std::string Record, Masked;
    std::uint64_t NotObjects = 0;
    std::string MissingField;
    const auto Each = [&](std::string_view Line) {
        if (Output.Failed() || !MissingField.empty())
            return;
        Masked.clear();
        if (Text) {
            MaskTextLine(Line, Kinds.Contains(nadrevo::Kind::MobileBarcode), Masking, Masked,
                         Tally);
        } else if (*Format == TFormat::Jsonl) {
            NotObjects += MaskJsonLine(Line, Arguments.Fields, Masking, Masked, Tally) ? 0 : 1;
        } else {
            // A record goes on while a quoted field is open.
            Record += Line;
            if (CsvRecordOpen(Record) && Line.ends_with('\n'))
                return;
            if (Header && Record.find_first_not_of("\r\n") != std::string::npos) {
                Header = false;
                MissingField = Columns.ReadHeader(Record, Arguments.Fields);
                Masked = Record;
            } else {
                Columns.Mask(Record, Masking, Masked, Tally);
            }
            Record.clear();
        }
        Output.Write(Masked);
    };
    const bool Read = ForEachRawLine(In, Each);
    if (!MissingField.empty())
        return UsageError(Err, "mask: --field: no column " + Quoted(MissingField) +
                                   " in the CSV header");
    if (!Read) {
        const int Error = errno;
        Output.Flush();
        ReportError(Err, "mask: cannot read standard input: " + std::string(std::strerror(Error)));
        return ExitInvalid;
    }
    Output.Flush();
    const auto Counted = [](std::uint64_t Count, const char *One, const char *Many) {
        return std::to_string(Count) + " " + (Count == 1 ? One : Many);
    };
    if (Tally.Left > 0)
        ReportError(Err,
                    "mask: left as they were: " +
                        (Text ? Counted(Tally.Left, "word that fails only by its check digit",
                                        "words that fail only by their check digit")
                              : Counted(Tally.Left, "value of the fields that is no valid number",
                                        "values of the fields that are no valid number")));
    if (NotObjects > 0)
        ReportError(Err,
                    "mask: left as they were: " + Counted(NotObjects, "line that is no JSON object",
                                                          "lines that are no JSON object"));
    return Finish(Output, Err, "mask", ExitSuccess);
}
