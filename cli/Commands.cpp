#include "cli/Commands.h"

#include "cli/Interrupt.h"
#include "cli/LineReader.h"
#include "cli/MaskDocument.h"
#include "cli/OptionValues.h"
#include "cli/Output.h"
#include "cli/Records.h"
#include "cli/StreamWrite.h"
#include "messages/CliCatalog.h"
#include <nadrevo/nadrevo.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>

using nadrevo::detail::AppendText;
using nadrevo::detail::CatalogText;
using nadrevo::detail::FilledText;
using nadrevo::detail::KindText;
using nadrevo::detail::ListText;
using nadrevo::detail::TCliText;
using nadrevo::detail::TText;

int UsageError(std::FILE *Err, const std::string &Message)
{
    ReportError(Err, Message);
    return ExitUsage;
}

std::string Quoted(const std::string &Text)
{
    return '"' + nadrevo::Printable(Text) + '"';
}

int Finish(TOutput &Output, std::FILE *Err, const char *Command, int Status, nadrevo::Language In)
{
    if (Output.Flush())
        return Interruption() != 0 ? InterruptedStatus(Interruption()) : Status;
    if (Output.Error() != EPIPE)
        ReportError(Err,
                    std::string(Command) + ": " +
                        FilledText(TCliText::CannotWrite, In, {std::strerror(Output.Error())}));
    return ExitInvalid;
}

std::string MustBeText(std::string_view Option, std::string_view Values, const std::string &Given,
                       nadrevo::Language In)
{
    return FilledText(TText::MustBeNot, In, {Option, Values, Quoted(Given)});
}

std::string FormatMustBe(bool AllowCsv, const std::string &Given, nadrevo::Language In)
{
    return MustBeText("--format", FormatList(AllowCsv, In), Given, In);
}

std::string CannotReadInput(int Error, nadrevo::Language In)
{
    return FilledText(TCliText::CannotRead, In, {std::strerror(Error)});
}

namespace {

// Where a number was given: an argument or a line of standard input.
enum class TPlace : bool
{
    Argument,
    Line,
};

// "line 4 is blank", "第 4 行是空白的": Problem told of the number at Index of Place.
std::string PlacedProblem(TPlace Place, std::size_t Index, std::string_view Problem,
                          nadrevo::Language In)
{
    return FilledText(Place == TPlace::Line ? TCliText::Line : TCliText::Argument, In,
                      {std::to_string(Index), Problem});
}

// A text that cannot be shown back is named on the error stream too, in its place among the
// results.
void ReportHidden(TOutput &Output, std::FILE *Err, const char *Command, TPlace Place,
                  std::size_t Index, const nadrevo::Validation &Check, nadrevo::Language In)
{
    Output.Flush();
    ReportError(Err,
                std::string(Command) + ": " + PlacedProblem(Place, Index, Check.Message(In), In));
}

// The input line a number was read from, for its JSON record; 0 for an argument.
std::uint64_t InputLine(TPlace Place, std::size_t Index)
{
    return Place == TPlace::Line ? Index : 0;
}

// The kinds --kind names, or Default where it names none; nothing, with the name reported, for a
// name of no kind.
std::optional<nadrevo::KindSet> ReadKinds(const std::vector<std::string> &Names,
                                          nadrevo::KindSet Default, std::FILE *Err,
                                          const char *Command, nadrevo::Language In)
{
    nadrevo::KindSet Kinds;
    for (const std::string &Name : Names) {
        const auto Kind = nadrevo::FindKind(Name);
        if (!Kind) {
            ReportError(Err, std::string(Command) + ": --kind: " +
                                 FilledText(TText::NoKindNamed, In,
                                            {Quoted(Name),
                                             ListText(nadrevo::KindNames, In, TText::ListAnd)}));
            return std::nullopt;
        }
        Kinds.Add(*Kind);
    }
    return Kinds.Empty() ? Default : Kinds;
}

// For the commands without csv.
int BadFormat(std::FILE *Err, const char *Command, const std::string &Format, nadrevo::Language In)
{
    return UsageError(Err, std::string(Command) + ": " + FormatMustBe(false, Format, In));
}

// Passes Judge each number given, with its place ("argument", 1), or, with none, each line of
// In ("line", 1), and stops at the first failed write or after the record of the number that a
// signal came during. What is written goes out whenever In has no more ready, so that a program
// that writes a line and waits gets its answer. Reports a failed read or no input at all, and
// returns the status for it.
template <class TJudge>
std::optional<int> ForEachNumber(const std::vector<std::string> &Numbers, std::FILE *In,
                                 TOutput &Output, std::FILE *Err, const char *Command,
                                 nadrevo::Language Language, TJudge Judge)
{
    StopOnInterrupt();
    std::size_t Index = 0;
    for (const std::string &Number : Numbers) {
        if (Output.Failed() || Interruption() != 0)
            return std::nullopt;
        Judge(TInputLine{Number, Number.size()}, TPlace::Argument, ++Index);
    }
    if (!Numbers.empty())
        return std::nullopt;
    TLineReader Lines(In, nadrevo::MaxTextBytes, [&Output] { Output.Flush(); });
    while (!Output.Failed() && Interruption() == 0) {
        const auto Line = Lines.Next();
        if (const auto Problem = Index == 0 ? Lines.TakeEncodingProblem() : std::nullopt) {
            Output.Flush();
            ReportError(Err, std::string(Command) + ": " + ForeignEncodingText(*Problem, Language));
        }
        if (!Line)
            break;
        Judge(*Line, TPlace::Line, ++Index);
    }
    if (Lines.Failed()) {
        const int Error = errno;
        Output.Flush();
        ReportError(Err, std::string(Command) + ": " + CannotReadInput(Error, Language));
        return ExitInvalid;
    }
    if (Index == 0 && !Output.Failed() && Interruption() == 0)
        return UsageError(Err, std::string(Command) + ": " +
                                   std::string(CatalogText(TCliText::NoNumbers, Language)));
    return std::nullopt;
}

} // namespace

namespace {

// The given options among these, as the library reads them.
std::vector<nadrevo::OptionText>
Given(std::initializer_list<std::pair<const char *, std::optional<std::string_view>>> Options)
{
    std::vector<nadrevo::OptionText> Texts;
    for (const auto &[Name, Value] : Options)
        if (Value)
            Texts.push_back({Name, *Value});
    return Texts;
}

nadrevo::Reading Read(nadrevo::Command Of, const std::vector<nadrevo::OptionText> &Texts,
                      nadrevo::Language In)
{
    return nadrevo::Read(Of, {Texts.data(), Texts.size()}, In);
}

// The options with each kind given as one of the kinds.
nadrevo::Reading ReadWithKinds(nadrevo::Command Of, const std::vector<std::string> &Kinds,
                               std::vector<nadrevo::OptionText> Texts, nadrevo::Language In)
{
    for (const std::string &Name : Kinds)
        Texts.push_back({"kinds", Name});
    return Read(Of, Texts, In);
}

std::string_view FlagText(bool Set)
{
    return Set ? "true" : "false";
}

} // namespace

TGenerateRequest ReadGenerateArguments(const TGenerateArguments &Arguments, nadrevo::Language In)
{
    const auto Refuse = [](std::string Problem) {
        return TGenerateRequest{{}, std::move(Problem)};
    };
    const nadrevo::Reading Read = ::Read(nadrevo::Command::Generate,
                                         Given({{"kind", Arguments.Kind},
                                                {"region", Arguments.Region},
                                                {"sex", Arguments.Sex},
                                                {"category", Arguments.Category},
                                                {"rule", Arguments.Rule},
                                                {"invalid", Arguments.Invalid},
                                                {"unique", FlagText(Arguments.Unique)},
                                                {"count", Arguments.Count},
                                                {"seed", Arguments.Seed}}),
                                         In);
    if (!Read.Request)
        return Refuse(Read.Problem);
    const nadrevo::Request &Asked = *Read.Request;
    const auto Format = ParseFormat(Arguments.Format, true);
    if (!Format)
        return Refuse(FormatMustBe(true, Arguments.Format, In));
    if (Arguments.Bom && *Format != TFormat::Csv)
        return Refuse(FilledText(TCliText::BomCsvOnly, In));
    // A sheet's rows, less the header's, as spreadsheets open them.
    constexpr std::uint64_t WorkbookNumbers = 1'048'575;
    if (*Format == TFormat::Xlsx && Asked.Count > WorkbookNumbers)
        return Refuse(FilledText(TCliText::WorkbookRows, In, {std::to_string(WorkbookNumbers)}));
    return {TGenerateRun{.Kind = Asked.Kind,
                         .Draw = Asked.Draw,
                         .Count = Asked.Count,
                         .Seed = Asked.Seed.value_or(std::random_device{}()),
                         .Unique = Asked.Unique,
                         .Format = *Format,
                         .Bom = Arguments.Bom},
            {}};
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
        const std::string_view Number = Numbers.Next();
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
    if (Run.Draw.Invalid) {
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

// What mask's --keep and --format take.
constexpr std::array<std::string_view, 2> MaskKeeps{"facts", "kind"};
constexpr std::array<std::string_view, 3> MaskFormats{"text", "csv", "jsonl"};

// The key the run names, or why there is none. Nothing of the file's content is ever shown.
std::optional<nadrevo::MaskKey> ReadKey(const std::optional<std::string> &Given,
                                        std::string &Problem, nadrevo::Language In)
{
    const char *FromEnvironment = std::getenv("NADREVO_MASK_KEY_FILE");
    const std::string Path = Given ? *Given : FromEnvironment ? FromEnvironment : "";
    if (Path.empty()) {
        Problem = FilledText(TCliText::NoKey, In);
        return std::nullopt;
    }
    std::FILE *File = std::fopen(Path.c_str(), "rb");
    if (!File) {
        Problem = FilledText(TCliText::KeyUnreadable, In, {Quoted(Path), std::strerror(errno)});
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
        Problem = FilledText(TCliText::Keyless, In,
                             {Quoted(Path), CatalogText(TText::MaskKeyProblem, In)});
    return Key;
}

} // namespace

void ReportError(std::FILE *Err, const std::string &Message)
{
    WriteToStream(Err, "nadrevo-cli: " + Message + "\n");
}

int RunGenerate(const TGenerateArguments &Arguments, nadrevo::Language In, std::FILE *Out,
                std::FILE *Err)
{
    const TGenerateRequest Request = ReadGenerateArguments(Arguments, In);
    if (!Request.Run)
        return UsageError(Err, "generate: " + Request.Problem);
    const TGenerateRun &Run = *Request.Run;
    nadrevo::Drawing Made = nadrevo::Draw({.Kind = Run.Kind,
                                           .Draw = Run.Draw,
                                           .Unique = Run.Unique,
                                           .Count = Run.Count,
                                           .Seed = Run.Seed},
                                          In);
    if (!Made.Numbers)
        return UsageError(Err, "generate: " + Made.Problem);
    TOutput Output(Out);
    WriteNumbers(*Made.Numbers, Run, Output);
    return Finish(Output, Err, "generate", ExitSuccess, In);
}

int RunValidate(const TValidateArguments &Arguments, nadrevo::Language Language, std::FILE *In,
                std::FILE *Out, std::FILE *Err)
{
    const nadrevo::Reading Read = ReadWithKinds(
        nadrevo::Command::Validate, Arguments.Kinds,
        Given({{"rule", Arguments.Rule}, {"clean", FlagText(Arguments.Clean)}}), Language);
    if (!Read.Request)
        return UsageError(Err, "validate: " + Read.Problem);
    const nadrevo::Request &Asked = *Read.Request;
    const nadrevo::KindSet Accepted = Asked.Kinds.Empty() ? nadrevo::KindSet::All() : Asked.Kinds;
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return BadFormat(Err, "validate", Arguments.Format, Language);

    TOutput Output(Out);
    bool AllValid = true;
    std::string Cleaned;
    const auto Judge = [&](const TInputLine &Text, TPlace Place, std::size_t Index) {
        const bool Long = Text.Length > nadrevo::MaxTextBytes;
        if (Asked.Clean && !Long)
            Cleaned = nadrevo::CleanNumber(Text.Text);
        const nadrevo::Validation Check =
            Long ? nadrevo::TooLongText(Text.Length)
                 : nadrevo::Validate(Asked.Clean ? std::string_view(Cleaned) : Text.Text, Accepted,
                                     Asked.Rule);
        AllValid &= Check.Valid();
        WriteValidated(Output, *Format, Check, Language,
                       Asked.Clean ? Text.Text : std::string_view{}, InputLine(Place, Index));
        if (!Check.Showable())
            ReportHidden(Output, Err, "validate", Place, Index, Check, Language);
    };
    if (const auto Status =
            ForEachNumber(Arguments.Numbers, In, Output, Err, "validate", Language, Judge))
        return *Status;
    return Finish(Output, Err, "validate", AllValid ? ExitSuccess : ExitInvalid, Language);
}

int RunDecode(const TDecodeArguments &Arguments, nadrevo::Language Language, std::FILE *In,
              std::FILE *Out, std::FILE *Err)
{
    const auto Format = ParseFormat(Arguments.Format, false);
    if (!Format)
        return BadFormat(Err, "decode", Arguments.Format, Language);
    TOutput Output(Out);
    bool AllValid = true;
    const auto Judge = [&](const TInputLine &Text, TPlace Place, std::size_t Index) {
        const nadrevo::Decoding Decoded =
            Text.Length > nadrevo::MaxTextBytes
                ? nadrevo::Decoding{.Check = nadrevo::TooLongText(Text.Length), .Facts = {}}
                : nadrevo::Decode(Text.Text);
        AllValid &= Decoded.Check.Valid();
        WriteDecoded(Output, *Format, Decoded, Language, InputLine(Place, Index));
        if (!Decoded.Check.Showable())
            ReportHidden(Output, Err, "decode", Place, Index, Decoded.Check, Language);
    };
    if (const auto Status =
            ForEachNumber(Arguments.Numbers, In, Output, Err, "decode", Language, Judge))
        return *Status;
    return Finish(Output, Err, "decode", AllValid ? ExitSuccess : ExitInvalid, Language);
}

int RunComplete(const TCompleteArguments &Arguments, nadrevo::Language Language, std::FILE *In,
                std::FILE *Out, std::FILE *Err)
{
    const nadrevo::Reading Read = ReadWithKinds(nadrevo::Command::Complete, Arguments.Kinds,
                                                Given({{"rule", Arguments.Rule}}), Language);
    if (!Read.Request)
        return UsageError(Err, "complete: " + Read.Problem);
    const nadrevo::Request &Asked = *Read.Request;
    const nadrevo::KindSet Accepted = Asked.Kinds.Empty() ? nadrevo::CheckDigitKinds : Asked.Kinds;
    TOutput Output(Out);
    bool AllComplete = true;
    const auto Judge = [&](const TInputLine &Text, TPlace Place, std::size_t Index) {
        const bool Long = Text.Length > nadrevo::MaxTextBytes;
        const nadrevo::Completion Done =
            Long ? nadrevo::Completion{.Problem = std::string(
                                           CatalogText(TCliText::TooLongUnread, Language))}
                 : nadrevo::Complete(Text.Text, Accepted, Asked.Rule, Language);
        if (Done.CheckDigits == 0) {
            AllComplete = false;
            Output.Flush();
            std::string Problem;
            if (!Done.Partial.empty() && !Long)
                AppendText(Problem,
                           Place == TPlace::Line ? TCliText::LineNumber : TCliText::ArgumentNumber,
                           Language,
                           {std::to_string(Index), nadrevo::Printable(Text.Text), Done.Problem});
            else
                Problem = PlacedProblem(Place, Index, Done.Problem, Language);
            ReportError(Err, "complete: " + Problem);
            return;
        }
        WriteCompletions(Output, Done.Partial, Done.CheckDigits);
    };
    if (const auto Status =
            ForEachNumber(Arguments.Partials, In, Output, Err, "complete", Language, Judge))
        return *Status;
    return Finish(Output, Err, "complete", AllComplete ? ExitSuccess : ExitInvalid, Language);
}

int RunRegions(nadrevo::Language In, std::FILE *Out, std::FILE *Err)
{
    TOutput Output(Out);
    WriteRegions(Output);
    return Finish(Output, Err, "regions", ExitSuccess, In);
}

int RunKinds(nadrevo::Language In, std::FILE *Out, std::FILE *Err)
{
    TOutput Output(Out);
    WriteKinds(Output, In);
    return Finish(Output, Err, "kinds", ExitSuccess, In);
}

int RunPrint(const std::string &Text, const char *What, nadrevo::Language In, std::FILE *Out,
             std::FILE *Err)
{
    TOutput Output(Out);
    Output.Write(Text);
    return Finish(Output, Err, What, ExitSuccess, In);
}

int RunMask(const TMaskArguments &Arguments, nadrevo::Language Language, std::FILE *In,
            std::FILE *Out, std::FILE *Err)
{
    if (Arguments.NewKey) {
        const std::string Key = nadrevo::NewMaskKeyText();
        if (Key.empty()) {
            ReportError(Err, "mask: " + (nadrevo::MaskingAvailable()
                                             ? FilledText(TCliText::RandomFailed, Language)
                                             : FilledText(TText::MaskingUnavailable, Language)));
            return ExitInvalid;
        }
        TOutput Output(Out);
        Output.Write(Key);
        return Finish(Output, Err, "mask", ExitSuccess, Language);
    }
    if (!nadrevo::MaskingAvailable()) {
        ReportError(Err, "mask: " + FilledText(TText::MaskingUnavailable, Language));
        return ExitInvalid;
    }
    const auto Chosen = ReadKinds(
        Arguments.Kinds, {nadrevo::Kind::National, nadrevo::Kind::Resident}, Err, "mask", Language);
    if (!Chosen)
        return ExitUsage;
    const nadrevo::KindSet Kinds = *Chosen;
    if (Arguments.Keep != "facts" && Arguments.Keep != "kind")
        return UsageError(Err, "mask: " + MustBeText("--keep", ListText(MaskKeeps, Language),
                                                     Arguments.Keep, Language));
    const std::string FormatName =
        Arguments.Format.value_or(Arguments.Fields.empty() ? "text" : "csv");
    // A workbook is written, never read.
    const auto Format = ParseFormat(FormatName, true);
    if (!Format || *Format == TFormat::Xlsx)
        return UsageError(Err, "mask: " + MustBeText("--format", ListText(MaskFormats, Language),
                                                     FormatName, Language));
    if (*Format == TFormat::Text && !Arguments.Fields.empty())
        return UsageError(Err, "mask: " + FilledText(TCliText::FieldNotText, Language));
    if (*Format != TFormat::Text && Arguments.Fields.empty())
        return UsageError(Err, "mask: " +
                                   FilledText(TCliText::FormatNeedsField, Language, {FormatName}));
    std::string Problem;
    const auto Key = ReadKey(Arguments.KeyFile, Problem, Language);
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
        return UsageError(
            Err, "mask: " + FilledText(TCliText::NoColumn, Language, {Quoted(MissingField)}));
    if (!Read) {
        const int Error = errno;
        Output.Flush();
        ReportError(Err, "mask: " + CannotReadInput(Error, Language));
        return ExitInvalid;
    }
    Output.Flush();
    const auto ReportLeft = [&](std::uint64_t Count, TCliText One, TCliText Many) {
        if (Count > 0)
            ReportError(Err, "mask: " + FilledText(Count == 1 ? One : Many, Language,
                                                   {std::to_string(Count)}));
    };
    if (Text)
        ReportLeft(Tally.Left, TCliText::LeftWord, TCliText::LeftWords);
    else
        ReportLeft(Tally.Left, TCliText::LeftValue, TCliText::LeftValues);
    ReportLeft(NotObjects, TCliText::LeftLine, TCliText::LeftLines);
    return Finish(Output, Err, "mask", ExitSuccess, Language);
}
