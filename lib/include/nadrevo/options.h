#pragma once

/// @file
/// The option language every front end speaks: the commands, the options each takes and their
/// values, and the reading of option texts into a request, each refusal with its one message.
/// nadrevo-cli's options, the C interface's option texts and the bindings' arguments are these.

#include <nadrevo/common.h>
#include <nadrevo/generate.h>
#include <nadrevo/kind.h>
#include <nadrevo/language.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

enum class Command : std::uint8_t
{
    Generate,
    Validate,
    Complete,
    Decode,
};

inline constexpr std::array<std::string_view, 4> CommandNames{"generate", "validate", "complete",
                                                              "decode"};

/// The options, by the names every front end gives them.
enum class Option : std::uint8_t
{
    /// generate: the kind to draw.
    Kind,
    /// validate, complete: a kind accepted, given once for each; none for every kind.
    Kinds,
    Region,
    Sex,
    Category,
    Rule,
    Invalid,
    Unique,
    Count,
    Seed,
    Clean,
};

struct OptionInfo
{
    std::string_view Name;
    /// The values it takes, as a list offers them; empty for a number. A region also takes a
    /// list text such as "台中市(B)" and a list position 0 to 21.
    Table<std::string_view> Values;
    /// A flag, set on its own where a command line takes it: "true" or "false" as a text.
    bool Flag;
};

/// Every option, in the order of Option.
[[nodiscard]] Table<OptionInfo> Options();
[[nodiscard]] const OptionInfo &Describe(Option Each);
[[nodiscard]] std::optional<Option> FindOption(std::string_view Name);

/// Whether the command takes the option.
[[nodiscard]] bool Takes(Command Of, Option Each);
/// Whether the command takes the option set to the value, if it is one the option takes at all:
/// validate and complete take no rule "current-only", which only generate draws by.
[[nodiscard]] bool Takes(Command Of, Option Each, std::string_view Value);
/// Whether numbers of the kind can be drawn by the option: region, sex, category and rule only by
/// some kinds, every other generate option by all.
[[nodiscard]] bool Takes(Kind Each, Option What);
/// Whether the kind's numbers can be drawn with the option set to the value: invalid check-digit
/// only for the kinds with a check digit.
[[nodiscard]] bool Takes(Kind Each, Option What, std::string_view Value);

/// What the option takes in the command, as its refusal and a help text say it: "male, female or
/// any", "a digit 0 to 9, foreign (0-6), ..., mainland-china (9) or any", "a whole number from 1 to
/// ...".
[[nodiscard]] std::string ValuesText(Command Of, Option Each);
[[nodiscard]] std::string ValuesText(Command Of, Option Each, Language In);

/// One option as a front end was given it.
struct OptionText
{
    std::string_view Name;
    std::string_view Value;
};

/// What a command's options ask for; what the command does not read keeps its default.
struct Request
{
    /// generate's.
    nadrevo::Kind Kind = nadrevo::Kind::National;
    DrawOptions Draw{};
    bool Unique = false;
    std::uint64_t Count = 1;
    /// None where the options name none.
    std::optional<std::uint32_t> Seed{};
    /// validate's and complete's: empty for every kind.
    KindSet Kinds{};
    /// validate's default is the current rule, complete's both.
    BusinessRule Rule = BusinessRule::Current;
    bool Clean = false;
};

/// A request, or why the options ask for none.
struct Reading
{
    std::optional<nadrevo::Request> Request;
    std::string Problem;
};

/// The command's options read from their texts, in any order. Refused, with the first problem: an
/// option the command does not take, an option the kind does not take, a value the option does
/// not take, and options that do not go together, the problem in the language. Views into the
/// library's constant tables only.
[[nodiscard]] Reading Read(Command Of, Table<OptionText> Given);
[[nodiscard]] Reading Read(Command Of, Table<OptionText> Given, Language In);

/// A generator of a generate request's numbers, from its seed (0 where it names none: a front end
/// that wants a fresh one draws it), or why there is none: also a unique run that holds fewer
/// numbers than Count.
struct Drawing
{
    std::optional<Generator> Numbers;
    std::string Problem;
};
[[nodiscard]] Drawing Draw(const Request &Asked);
[[nodiscard]] Drawing Draw(const Request &Asked, Language In);

/// A user's text as every message shows it: what a terminal would act on escaped (`\x1B`,
/// `\u202E`), cut after 64 characters with "...".
[[nodiscard]] std::string Printable(std::string_view Text);
/// The same, cut after MaxCharacters characters: a line shown back whole gives its own length.
[[nodiscard]] std::string Printable(std::string_view Text, std::size_t MaxCharacters);

NADREVO_END_NAMESPACE
