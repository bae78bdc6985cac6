#pragma once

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

// The generate command's option texts as given, read by the command itself so that each bad
// value gets a message of its own.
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
    // A reason the numbers are to fail for: check-digit, length, character or any.
    std::optional<std::string> Invalid;
    std::string Format = "text";
    // CSV opened by a UTF-8 byte-order mark, as Excel wants it to show the Chinese columns.
    bool Bom = false;
};

int RunGenerate(const TGenerateArguments &Arguments, std::FILE *Out, std::FILE *Err);

struct TValidateArguments
{
    std::vector<std::string> Numbers;
    // None for every kind.
    std::vector<std::string> Kinds;
    // The check rule of business numbers: current, legacy or both.
    std::string Rule = "current";
    std::string Format = "text";
    // Judge each number as cleaned of what pasting adds.
    bool Clean = false;
};

// Judges the numbers given, or, with none, every line of In.
int RunValidate(const TValidateArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err);

struct TDecodeArguments
{
    std::vector<std::string> Numbers;
    std::string Format = "text";
};

// Decodes the numbers given, or, with none, every line of In.
int RunDecode(const TDecodeArguments &Arguments, std::FILE *In, std::FILE *Out, std::FILE *Err);

// Completes each partial number given, or, with none, every line of In, with each check digit
// that makes it valid.
int RunComplete(const std::vector<std::string> &Partials, std::FILE *In, std::FILE *Out,
                std::FILE *Err);

int RunRegions(std::FILE *Out, std::FILE *Err);

int RunKinds(std::FILE *Out, std::FILE *Err);

// Text, such as the help, written to Out; a failed write is reported on Err as What's.
int RunPrint(const std::string &Text, const char *What, std::FILE *Out, std::FILE *Err);

// "nadrevo-cli: <what>" on Err; a message that quotes the user's text passes it through Printable.
void ReportError(std::FILE *Err, const std::string &Message);
