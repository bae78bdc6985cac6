// person, company and check: records whose every field agrees, and the check of any records.
#include "cli/Commands.h"

#include "cli/Interrupt.h"
#include "cli/JsonLine.h"
#include "cli/LineReader.h"
#include "cli/Records.h"
#include <nadrevo/options.h>
#include <nadrevo/people.h>
#include <nadrevo/workbook.h>

#include "messages/CliCatalog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <type_traits>

namespace {

using nadrevo::detail::AppendText;
using nadrevo::detail::CatalogText;
using nadrevo::detail::FilledText;
using nadrevo::detail::KindText;
using nadrevo::detail::TCliText;
using nadrevo::detail::TText;

// The fields of a record in a line of text, two spaces apart; the address stands for its parts.
template <std::size_t N>
void WriteTextRecord(TOutput &Output, const std::array<std::string_view, N> &Keys,
                     const std::array<std::string_view, N> &Values)
{
    for (std::size_t I = 0; I < N; ++I) {
        if (Keys[I] == "city" || Keys[I] == "district" || Keys[I] == "street")
            continue;
        if (I > 0)
            Output.Write("  ");
        Output.Write(Values[I]);
    }
    Output.Write('\n');
}

template <std::size_t N>
void WriteRecord(TOutput &Output, TFormat Format, const std::array<std::string_view, N> &Keys,
                 const std::array<std::string_view, N> &Values)
{
    if (Format == TFormat::Jsonl) {
        TJsonLine Record(Output);
        for (std::size_t I = 0; I < N; ++I)
            Record.Text(Keys[I], Values[I]);
        Record.End();
        return;
    }
    if (Format == TFormat::Text) {
        WriteTextRecord(Output, Keys, Values);
        return;
    }
    for (std::size_t I = 0; I < N; ++I) {
        if (I > 0)
            Output.Write(',');
        WriteCsvField(Output, Values[I]);
    }
    Output.Write('\n');
}

template <std::size_t N>
void WriteHeader(TOutput &Output, const TGenerateRun &Run,
                 const std::array<std::string_view, N> &Keys)
{
    if (Run.Bom)
        Output.Write("\xEF\xBB\xBF");
    if (Run.Format != TFormat::Csv)
        return;
    for (std::size_t I = 0; I < N; ++I) {
        if (I > 0)
            Output.Write(',');
        Output.Write(Keys[I]);
    }
    Output.Write('\n');
}

// Writes a run's records until all are out, a write fails or a signal asks to stop, each whole.
// Text gives a person's birth date in the Republic's calendar in words, as a form shows it.
template <class TRecords>
int WriteRun(TRecords &Made, const TGenerateRun &Run, const char *Command,
             const std::string &CountText, nadrevo::Language In, std::FILE *Out, std::FILE *Err)
{
    if (Run.Unique && Run.Count > Made.Capacity()) {
        std::string Problem = std::string(Command) + ": ";
        AppendText(Problem, TText::UniqueTooFew, In,
                   {"--", std::to_string(Made.Capacity()), KindText(Run.Kind, In), CountText});
        return UsageError(Err, Problem);
    }
    StopOnInterrupt();
    TOutput Output(Out);
    const auto &Keys = nadrevo::RecordKeys(decltype(Made.Next()){});
    // A workbook keeps every field text, so that a business number keeps its leading 0.
    nadrevo::Workbook Book;
    if (Run.Format == TFormat::Xlsx)
        Book.AddRow(Keys);
    else
        WriteHeader(Output, Run, Keys);
    for (std::uint64_t I = 0; I < Run.Count && !Output.Failed() && Interruption() == 0; ++I) {
        const auto *Record = Made.Next();
        if (!Record)
            break;
        auto Values = nadrevo::RecordValues(*Record);
        if constexpr (std::is_same_v<decltype(Record), const nadrevo::Person *>)
            if (Run.Format == TFormat::Text)
                Values[5] = Record->BirthDateRocWords;
        if (Run.Format == TFormat::Xlsx)
            Book.AddRow(Values);
        else
            WriteRecord(Output, Run.Format, Keys, Values);
    }
    if (Run.Format == TFormat::Xlsx)
        Output.Write(Book.File());
    return Finish(Output, Err, Command, ExitSuccess, In);
}

// A line of CSV split into its fields; none where a quote is left open.
std::optional<std::vector<std::string>> SplitCsv(std::string_view Line)
{
    std::vector<std::string> Fields(1);
    bool Quoted = false;
    for (std::size_t I = 0; I < Line.size(); ++I) {
        const char Character = Line[I];
        if (Quoted && Character == '"' && I + 1 < Line.size() && Line[I + 1] == '"')
            Fields.back().push_back(Line[++I]);
        else if (Character == '"')
            Quoted = !Quoted;
        else if (Character == ',' && !Quoted)
            Fields.emplace_back();
        else
            Fields.back().push_back(Character);
    }
    if (Quoted)
        return std::nullopt;
    return Fields;
}

// A record's fields from a line of JSON; none for a line that is not an object.
std::optional<std::vector<std::pair<std::string, std::string>>>
ParseJsonRecord(std::string_view Line)
{
    const auto Parsed = nlohmann::json::parse(Line, nullptr, false);
    if (!Parsed.is_object())
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> Fields;
    for (const auto &[Key, Value] : Parsed.items())
        Fields.emplace_back(Key, Value.is_string() ? Value.get<std::string>()
                                 : Value.is_null() ? std::string()
                                                   : Value.dump());
    return Fields;
}

void WriteDisagreement(TOutput &Output, TFormat Format, nadrevo::Language In, std::size_t Line,
                       std::string_view Number, std::string_view Field, std::string_view Reason,
                       std::string_view Message)
{
    if (Format == TFormat::Jsonl) {
        TJsonLine Record(Output);
        Record.Int("line", static_cast<int>(Line));
        Record.StringOrNull("number", Number);
        Record.TextOrNull("field", Field);
        Record.Text("reason", Reason);
        Record.String("message", Message);
        Record.End();
        return;
    }
    std::string Told;
    if (!Number.empty())
        AppendText(Told.append(nadrevo::Printable(Number)), TCliText::Because, In,
                   {nadrevo::Printable(Message)});
    Output.Write(
        FilledText(TCliText::RecordLine, In,
                   {std::to_string(Line), Number.empty() ? nadrevo::Printable(Message) : Told}));
    Output.Write('\n');
}

// The run of person or company: generate's reading of the arguments, then the command's own.
template <class TMake>
int RunRecords(const TGenerateArguments &Arguments, const char *Command, nadrevo::Language In,
               std::FILE *Out, std::FILE *Err, TMake Make)
{
    const TGenerateRequest Request = ReadGenerateArguments(Arguments, In);
    if (!Request.Run)
        return UsageError(Err, std::string(Command) + ": " + Request.Problem);
    std::string Problem;
    auto Made = Make(*Request.Run, Problem);
    if (!Made)
        return UsageError(Err, std::string(Command) + ": " + Problem);
    return WriteRun(*Made, *Request.Run, Command, Arguments.Count, In, Out, Err);
}

} // namespace

int RunPerson(const TPersonArguments &Arguments, nadrevo::Language In, std::FILE *Out,
              std::FILE *Err)
{
    return RunRecords(
        Arguments.Numbers, "person", In, Out, Err,
        [&](const TGenerateRun &Run, std::string &Problem) -> std::optional<nadrevo::People> {
            nadrevo::PersonOptions Options{.Of = Run.Kind, .Draw = Run.Draw, .Unique = Run.Unique};
            const auto View = [](const std::optional<std::string> &Text) {
                return Text ? std::optional<std::string_view>(*Text) : std::nullopt;
            };
            Problem = nadrevo::ReadPersonTexts({View(Arguments.Born), View(Arguments.Age),
                                                View(Arguments.AsOf), Arguments.Address},
                                               "--", Options, In);
            if (!Problem.empty())
                return std::nullopt;
            auto Made = nadrevo::MakePeople(Options, Run.Seed, In);
            Problem = Made.Problem;
            return std::move(Made.Made);
        });
}

int RunCompany(const TGenerateArguments &Arguments, nadrevo::Language In, std::FILE *Out,
               std::FILE *Err)
{
    return RunRecords(
        Arguments, "company", In, Out, Err,
        [In](const TGenerateRun &Run, std::string &Problem) -> std::optional<nadrevo::Companies> {
            auto Made =
                nadrevo::MakeCompanies({.Rule = Run.Draw.Rule, .Unique = Run.Unique}, Run.Seed, In);
            Problem = Made.Problem;
            return std::move(Made.Made);
        });
}

int RunCheck(const std::string &FormatName, nadrevo::Language Language, std::FILE *In,
             std::FILE *Out, std::FILE *Err)
{
    const auto Format = ParseFormat(FormatName, false);
    if (!Format)
        return UsageError(Err, "check: " + FormatMustBe(false, FormatName, Language));
    TOutput Output(Out);
    TLineReader Lines(In, 1 << 16);
    std::vector<std::string> Header;
    bool Json = false;
    bool AllAgree = true;
    std::size_t Index = 0;
    std::vector<nadrevo::RecordField> Fields;
    while (!Output.Failed() && Interruption() == 0) {
        const auto Line = Lines.Next();
        if (const auto Problem = Index == 0 ? Lines.TakeEncodingProblem() : std::nullopt) {
            Output.Flush();
            ReportError(Err, "check: " + ForeignEncodingText(*Problem, Language));
        }
        if (!Line)
            break;
        ++Index;
        if (Line->Text.empty() && Line->Length == 0)
            continue;
        const auto Refuse = [&](TCliText Id, std::initializer_list<std::string_view> Values = {}) {
            AllAgree = false;
            WriteDisagreement(Output, *Format, Language, Index, {}, {}, "record",
                              FilledText(Id, Language, Values));
        };
        if (Line->Text.empty()) {
            Refuse(TCliText::RecordTooLong);
            continue;
        }
        if (Index == 1 && Line->Text.front() != '{') {
            const auto Keys = SplitCsv(Line->Text);
            if (!Keys) {
                Refuse(TCliText::HeaderQuoteOpen);
                break;
            }
            Header = *Keys;
            continue;
        }
        Json = Json || Index == 1;
        std::vector<std::pair<std::string, std::string>> Values;
        if (Json) {
            auto Parsed = ParseJsonRecord(Line->Text);
            if (!Parsed) {
                Refuse(TCliText::NotJsonObject);
                continue;
            }
            Values = std::move(*Parsed);
        } else {
            const auto Split = SplitCsv(Line->Text);
            if (!Split || Split->size() != Header.size()) {
                const std::string Wanted = std::to_string(Header.size());
                if (Split)
                    Refuse(TCliText::FieldCount, {std::to_string(Split->size()), Wanted});
                else
                    Refuse(TCliText::FieldsUnquoted, {Wanted});
                continue;
            }
            for (std::size_t I = 0; I < Header.size(); ++I)
                Values.emplace_back(Header[I], (*Split)[I]);
        }
        Fields.clear();
        std::string_view Number;
        for (const auto &[Key, Value] : Values) {
            Fields.push_back({Key, Value});
            if (Key == "number")
                Number = Value;
        }
        for (const nadrevo::Disagreement &Found : nadrevo::CheckRecord(Fields, Language)) {
            AllAgree = false;
            WriteDisagreement(Output, *Format, Language, Index, Number, Found.Field, Found.Reason,
                              Found.Message);
        }
    }
    if (Lines.Failed()) {
        const int Error = errno;
        Output.Flush();
        ReportError(Err, "check: " + CannotReadInput(Error, Language));
        return ExitInvalid;
    }
    if (Index == 0)
        return UsageError(Err, "check: " + std::string(CatalogText(TCliText::NoRecords, Language)));
    return Finish(Output, Err, "check", AllAgree ? ExitSuccess : ExitInvalid, Language);
}
