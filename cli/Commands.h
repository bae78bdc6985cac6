#pragma once

#include "cli/OptionValues.h"
#include "cli/Output.h"
#include <nadrevo/generate.h>
#include <nadrevo/language.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The exit statuses of every command; a run stopped by a signal ends with InterruptedStatus.
enum TExitStatus : int
{
    ExitSuccess = 0,
    // A number was invalid, or input or output failed.
    ExitInvalid = 1,
    ExitUsage = 2,
};

// The generate command's option texts as given, for the library to read.
struct TGenerateArguments
{
    std::string Kind = "national";
    // Unset where not given, so that an option a kind does not take can be refused.
    std::optional<std::string> Region;
    std::optional<std::string> Sex;
    std::optional<std::string> Category;
    std::optional<std::string> Rule;
    std::string Count = "1";
    std::optional<std::string> Seed;
    bool Unique = false;
    std::optional<std::string> Invalid;
    std::string Format = "text";
    // CSV opened by a UTF-8 byte-order mark, as Excel wants it to show the Chinese columns.
    bool Bom = false;
};

int RunGenerate(const TGenerateArguments &Arguments, nadrevo::Language In, std::FILE *Out,
                std::FILE *Err);

// What a generate run is to do, read from its arguments.
struct TGenerateRun
{
    nadrevo::Kind Kind;
    nadrevo::DrawOptions Draw;
    std::uint64_t Count;
    std::uint32_t Seed;
    bool Unique;
    TFormat Format;
    bool Bom;
};

// The run the arguments ask for, or why they name none. The people and company commands read
// their numbers' options through it too.
struct TGenerateRequest
{
    std::optional<TGenerateRun> Run;
    std::string Problem;
};
TGenerateRequest ReadGenerateArguments(const TGenerateArguments &Arguments,
                                       nadrevo::Language In = nadrevo::Language::English);

struct TValidateArguments
{
    std::vector<std::string> Numbers;
    // None for every kind.
    std::vector<std::string> Kinds;
    std::string Rule = "current";
    std::string Format = "text";
    // Judge each number as cleaned of what pasting adds.
    bool Clean = false;
};

// Judges the numbers given, or, with none, every line of In; its messages in the Language.
int RunValidate(const TValidateArguments &Arguments, nadrevo::Language Language, std::FILE *In,
                std::FILE *Out, std::FILE *Err);

struct TDecodeArguments
{
    std::vector<std::string> Numbers;
    std::string Format = "text";
};

// Decodes the numbers given, or, with none, every line of In.
int RunDecode(const TDecodeArguments &Arguments, nadrevo::Language Language, std::FILE *In,
              std::FILE *Out, std::FILE *Err);

struct TCompleteArguments
{
    std::vector<std::string> Partials;
    // None for every kind with a check digit.
    std::vector<std::string> Kinds;
    std::string Rule = "both";
};

// Completes each partial number given, or, with none, every line of In, with each check digit
// that makes it valid.
int RunComplete(const TCompleteArguments &Arguments, nadrevo::Language Language, std::FILE *In,
                std::FILE *Out, std::FILE *Err);

struct TMaskArguments
{
    // Text; CSV where fields are named.
    std::optional<std::string> Format;
    // The CSV columns or JSON fields masked.
    std::vector<std::string> Fields;
    // None for national and resident.
    std::vector<std::string> Kinds;
    std::string Keep = "facts";
    // Else NADREVO_MASK_KEY_FILE names it.
    std::optional<std::string> KeyFile;
    bool NewKey = false;
    bool Reverse = false;
};

// Masks In into Out; with NewKey, writes a new key instead.
int RunMask(const TMaskArguments &Arguments, nadrevo::Language Language, std::FILE *In,
            std::FILE *Out, std::FILE *Err);

int RunRegions(nadrevo::Language In, std::FILE *Out, std::FILE *Err);

int RunKinds(nadrevo::Language In, std::FILE *Out, std::FILE *Err);

// Text, such as the help, written to Out; a failed write is reported on Err as What's.
int RunPrint(const std::string &Text, const char *What, nadrevo::Language In, std::FILE *Out,
             std::FILE *Err);

// "nadrevo-cli: <what>" on Err; a message that quotes the user's text passes it through Printable.
void ReportError(std::FILE *Err, const std::string &Message);

// The message reported, and ExitUsage.
int UsageError(std::FILE *Err, const std::string &Message);

// The user's text in quotes, made printable.
std::string Quoted(const std::string &Text);

// The status for a run whose output is complete, or the report of a failed write. A reader that
// has gone, as `head` goes, is no news to the user: that ends the run without a word.
int Finish(TOutput &Output, std::FILE *Err, const char *Command, int Status, nadrevo::Language In);

// "{Option} must be {Values}, not "{Given}"", in the language.
std::string MustBeText(std::string_view Option, std::string_view Values, const std::string &Given,
                       nadrevo::Language In);

// The refusal of a --format that is none of the command's formats.
std::string FormatMustBe(bool AllowCsv, const std::string &Given, nadrevo::Language In);

// Why standard input could not be read, from errno's Error.
std::string CannotReadInput(int Error, nadrevo::Language In);

// The person command's option texts as given. Those of its numbers are generate's, read as
// generate reads them, so that an option the kind does not take (--rule) is refused in the same
// words.
struct TPersonArguments
{
    TGenerateArguments Numbers;
    // FROM..TO, or an age range MIN-MAX on a day.
    std::optional<std::string> Born;
    std::optional<std::string> Age;
    std::optional<std::string> AsOf;
    // registered (the number's place) or anywhere.
    std::string Address = "registered";
};

int RunPerson(const TPersonArguments &Arguments, nadrevo::Language In, std::FILE *Out,
              std::FILE *Err);

// The company command's options are those of business numbers.
int RunCompany(const TGenerateArguments &Arguments, nadrevo::Language In, std::FILE *Out,
               std::FILE *Err);

// Checks the people or companies of In, CSV with its header or JSON lines.
int RunCheck(const std::string &Format, nadrevo::Language Language, std::FILE *In, std::FILE *Out,
             std::FILE *Err);
