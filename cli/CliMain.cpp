// nadrevo-cli: identity numbers for scripts, fixtures and pipelines.
#include "cli/CliMain.h"

#include "cli/Commands.h"
#include "cli/Interrupt.h"
#include "cli/OptionValues.h"
#include <nadrevo/complete.h>
#include <nadrevo/kind.h>
#include <nadrevo/options.h>
#include <nadrevo/version.h>

#include "messages/CliCatalog.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <functional>
#include <sstream>

using nadrevo::detail::FilledText;
using nadrevo::detail::ListText;
using nadrevo::detail::TCliText;
using nadrevo::detail::TText;

namespace {

// What the chosen command runs, once the arguments are read into its variables, in the language
// of its messages.
using TCommandRun = std::function<int(nadrevo::Language)>;

// Kept unset when not given, so that an option the kind does not take is refused.
CLI::Option *AddOptional(CLI::App &Command, const char *Name, std::optional<std::string> &Value,
                         const std::string &Help, const char *Type)
{
    return Command
        .add_option_function<std::string>(
            Name, [&Value](const std::string &Given) { Value = Given; }, Help)
        ->type_name(Type);
}

TCommandRun AddGenerate(CLI::App &App)
{
    CLI::App *Command =
        App.add_subcommand("generate", "Print new numbers with valid check digits.");
    auto Arguments = std::make_shared<TGenerateArguments>();
    Command->add_option("--kind", Arguments->Kind, "The kind of number: " + KindList())
        ->type_name("KIND")
        ->capture_default_str();
    AddOptional(*Command, "--region", Arguments->Region,
                "national, resident, resident-old: a letter A to Z, a list text such as "
                "台中市(B) or a name as typed (臺中市, 台中市（B）), a position 0 to 21, all, "
                "issued (letters still issued) or any (the default: A to V for national, the "
                "letters still issued for resident, A to Z for resident-old)",
                "REGION");
    AddOptional(*Command, "--sex", Arguments->Sex,
                "national, resident, resident-old: " +
                    nadrevo::ValuesText(nadrevo::Command::Generate, nadrevo::Option::Sex),
                "SEX");
    AddOptional(*Command, "--category", Arguments->Category,
                "resident: " +
                    nadrevo::ValuesText(nadrevo::Command::Generate, nadrevo::Option::Category),
                "CATEGORY");
    AddOptional(*Command, "--rule", Arguments->Rule,
                "business: both (the default: valid under the current and the legacy check "
                "rule), legacy (the same numbers: every number valid under the legacy rule is "
                "valid under both), current (also numbers only the current rule accepts) or "
                "current-only (those alone)",
                "RULE");
    Command->add_option("--count", Arguments->Count, "How many numbers to print")
        ->type_name("N")
        ->capture_default_str();
    AddOptional(*Command, "--seed", Arguments->Seed,
                "0 to 4294967295: the same seed prints the same numbers everywhere, and the "
                "first national number is the one Nadrevo's window shows for a Generate in that "
                "clock second. Without it, a fresh seed from the system.",
                "S");
    Command->add_flag("--unique", Arguments->Unique, "Print no number twice");
    AddOptional(*Command, "--invalid", Arguments->Invalid,
                "Print numbers of the kind that fail for this reason: check-digit (for the kinds "
                "with one), length, character or any; no kind's rule accepts them",
                "REASON");
    Command->add_option("--format", Arguments->Format, FormatList(true))
        ->type_name("FORMAT")
        ->capture_default_str();
    Command->add_flag("--bom", Arguments->Bom,
                      "csv: start with a UTF-8 byte-order mark, so that Excel shows the Chinese "
                      "columns");
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunGenerate(*Arguments, In, stdout, stderr) : -1;
    };
}

TCommandRun AddValidate(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "validate", "Check numbers: those given, or one a line on standard input. Each is judged "
                    "by the kind its shape shows.");
    auto Arguments = std::make_shared<TValidateArguments>();
    Command->add_option("ID", Arguments->Numbers, "Numbers to check")->type_name("");
    Command
        ->add_option("--kind", Arguments->Kinds,
                     "Accept only this kind (" + KindList() + "); may be repeated")
        ->type_name("KIND")
        ->allow_extra_args(false);
    Command->add_flag("--clean", Arguments->Clean,
                      "Judge each number as pasted text cleaned: lower-case and full-width letters "
                      "and digits made capital and plain, inner spaces, hyphens and dots dropped; "
                      "the input as typed is shown beside it");
    Command
        ->add_option("--rule", Arguments->Rule,
                     "business: current (the rule since 2023-04-01), legacy (also refuses the "
                     "numbers only the current rule accepts) or both")
        ->type_name("RULE")
        ->capture_default_str();
    Command->add_option("--format", Arguments->Format, FormatList(false))
        ->type_name("FORMAT")
        ->capture_default_str();
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunValidate(*Arguments, In, stdin, stdout, stderr) : -1;
    };
}

TCommandRun AddDecode(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "decode", "Show what each number tells: kind, format, letter and place, sex, category, "
                  "check digit, and whether it is valid. Numbers given, or one a line on "
                  "standard input.");
    auto Arguments = std::make_shared<TDecodeArguments>();
    Command->add_option("ID", Arguments->Numbers, "Numbers to decode")->type_name("");
    Command->add_option("--format", Arguments->Format, FormatList(false))
        ->type_name("FORMAT")
        ->capture_default_str();
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunDecode(*Arguments, In, stdin, stdout, stderr) : -1;
    };
}

TCommandRun AddComplete(CLI::App &App)
{
    std::vector<std::string_view> Kinds;
    for (const nadrevo::Kind Kind : nadrevo::AllKinds)
        if (nadrevo::CheckDigitKinds.Contains(Kind))
            Kinds.push_back(nadrevo::KindName(Kind));
    CLI::App *Command = App.add_subcommand(
        "complete", "Print each valid number that a number without its check digit completes to: "
                    "those given, or one a line on standard input. For " +
                        ListText(Kinds, nadrevo::Language::English, TText::ListAnd) + " numbers.");
    auto Arguments = std::make_shared<TCompleteArguments>();
    Command->add_option("PARTIAL", Arguments->Partials, "Numbers without their last character")
        ->type_name("");
    Command
        ->add_option("--kind", Arguments->Kinds,
                     "Complete only to this kind (" + ListText(Kinds, nadrevo::Language::English) +
                         "); may be repeated")
        ->type_name("KIND")
        ->allow_extra_args(false);
    Command
        ->add_option("--rule", Arguments->Rule,
                     "business: both (valid under the current and the legacy check rule), "
                     "current or legacy")
        ->type_name("RULE")
        ->capture_default_str();
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunComplete(*Arguments, In, stdin, stdout, stderr) : -1;
    };
}

// The options person and company share with generate. Those of numbers the command does not
// take are kept from the help, and refused as generate refuses them.
void AddRunOptions(CLI::App &Command, TGenerateArguments &Arguments, bool Personal)
{
    const auto Hidden = [&](const char *Name, std::optional<std::string> &Value) {
        AddOptional(Command, Name, Value, "", "")->group("");
    };
    if (Personal) {
        Command.add_option("--kind", Arguments.Kind, "national or resident")
            ->type_name("KIND")
            ->capture_default_str();
        AddOptional(Command, "--region", Arguments.Region,
                    "The number's letter, as generate takes it; the address is in its place",
                    "REGION");
        AddOptional(Command, "--sex", Arguments.Sex,
                    nadrevo::ValuesText(nadrevo::Command::Generate, nadrevo::Option::Sex), "SEX");
        AddOptional(Command, "--category", Arguments.Category,
                    "resident: " +
                        nadrevo::ValuesText(nadrevo::Command::Generate, nadrevo::Option::Category),
                    "CATEGORY");
        Hidden("--rule", Arguments.Rule);
    } else {
        Arguments.Kind = "business";
        AddOptional(Command, "--rule", Arguments.Rule,
                    "both (the default), current (also numbers only the current rule accepts) "
                    "or current-only (those alone)",
                    "RULE");
        Hidden("--region", Arguments.Region);
        Hidden("--sex", Arguments.Sex);
        Hidden("--category", Arguments.Category);
    }
    Command.add_option("--count", Arguments.Count, "How many to print")
        ->type_name("N")
        ->capture_default_str();
    AddOptional(Command, "--seed", Arguments.Seed,
                "0 to 4294967295: the same seed prints the same records everywhere. Without it, "
                "a fresh seed from the system.",
                "S");
    Command.add_flag("--unique", Arguments.Unique, "Give no number twice");
    Command.add_option("--format", Arguments.Format, FormatList(true))
        ->type_name("FORMAT")
        ->capture_default_str();
    Command.add_flag("--bom", Arguments.Bom,
                     "csv: start with a UTF-8 byte-order mark, so that Excel shows the Chinese "
                     "columns");
}

TCommandRun AddPerson(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "person", "Print test people whose every field agrees: number, name, latin name, sex, "
                  "birth date, address, postal code, mobile, landline and e-mail.");
    auto Arguments = std::make_shared<TPersonArguments>();
    AddRunOptions(*Command, Arguments->Numbers, true);
    AddOptional(*Command, "--born", Arguments->Born,
                "FROM..TO, days written YYYY-MM-DD (the default: 1945-01-01..2006-12-31); a "
                "letter no longer issued only before it ended",
                "RANGE");
    AddOptional(*Command, "--age", Arguments->Age, "MIN-MAX years old on the day of --as-of",
                "AGES");
    AddOptional(*Command, "--as-of", Arguments->AsOf, "The day of --age, YYYY-MM-DD", "DATE");
    Command
        ->add_option("--address", Arguments->Address,
                     "registered (in the place of the number's letter) or anywhere")
        ->type_name("WHERE")
        ->capture_default_str();
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunPerson(*Arguments, In, stdout, stderr) : -1;
    };
}

TCommandRun AddCompany(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "company", "Print test companies whose every field agrees: business number, name, "
                   "representative, address, postal code, landline and founding date.");
    auto Arguments = std::make_shared<TGenerateArguments>();
    AddRunOptions(*Command, *Arguments, false);
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunCompany(*Arguments, In, stdout, stderr) : -1;
    };
}

TCommandRun AddCheck(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "check", "Report every field of people or companies that disagrees with another: CSV "
                 "with its header or JSON lines on standard input, one line a disagreement.");
    auto Format = std::make_shared<std::string>("text");
    Command->add_option("--format", *Format, FormatList(false))
        ->type_name("FORMAT")
        ->capture_default_str();
    return [Command, Format](nadrevo::Language In) {
        return *Command ? RunCheck(*Format, In, stdin, stdout, stderr) : -1;
    };
}

TCommandRun AddMask(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "mask", "Replace each valid number on standard input by a stand-in: valid, of the same "
                "kind, letter and sex (and resident category), the same under the key every time, "
                "never the same for two numbers; --reverse with the key gives the numbers back. "
                "Every other byte is written as it came.");
    auto Arguments = std::make_shared<TMaskArguments>();
    AddOptional(*Command, "--key-file", Arguments->KeyFile,
                "The key, 64 hexadecimal digits; else the file NADREVO_MASK_KEY_FILE names. "
                "Guard it as the data: it turns every stand-in back.",
                "FILE");
    Command->add_flag("--new-key", Arguments->NewKey,
                      "Write a new 256-bit key from the system's random source, for a key file");
    Command->add_flag("--reverse", Arguments->Reverse, "Turn stand-ins back into the numbers");
    AddOptional(*Command, "--format", Arguments->Format,
                "text (each valid number standing as a word; the default), csv (the default with "
                "--field) or jsonl: the values of --field",
                "FORMAT");
    Command
        ->add_option("--field", Arguments->Fields,
                     "csv, jsonl: the column or field of numbers; may be repeated")
        ->type_name("NAME")
        ->allow_extra_args(false);
    Command
        ->add_option("--kind", Arguments->Kinds,
                     "Mask this kind (" + KindList() +
                         "); may be repeated; national and resident when not given")
        ->type_name("KIND")
        ->allow_extra_args(false);
    Command
        ->add_option("--keep", Arguments->Keep,
                     "facts (the kind, letter and sex, resident category, donation code length) "
                     "or kind (the kind alone); business numbers keep the rules they pass")
        ->type_name("KEEP")
        ->capture_default_str();
    return [Command, Arguments](nadrevo::Language In) {
        return *Command ? RunMask(*Arguments, In, stdin, stdout, stderr) : -1;
    };
}

TCommandRun AddRegions(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand(
        "regions", "List the 26 letters: list position, letter, code, whether still issued, and "
                   "place.");
    return
        [Command](nadrevo::Language In) { return *Command ? RunRegions(In, stdout, stderr) : -1; };
}

TCommandRun AddKinds(CLI::App &App)
{
    CLI::App *Command = App.add_subcommand("kinds", "List the kinds of number, with what each is.");
    return [Command](nadrevo::Language In) { return *Command ? RunKinds(In, stdout, stderr) : -1; };
}

} // namespace

int CliMain(int argc, char **argv, nadrevo::Language System)
{
    CLI::App App{"Generates, validates and decodes numbers of every kind a Taiwanese form asks "
                 "for: national identification numbers, resident certificate numbers, business "
                 "numbers, citizen certificate numbers and e-invoice codes; and masks real ones "
                 "with valid stand-ins.",
                 "nadrevo-cli"};
    App.set_version_flag("--version", "nadrevo-cli " NADREVO_VERSION_STRING);
    // Mobile barcodes begin with "/": never an option, on Windows either.
    App.allow_windows_style_options(false);
    App.require_subcommand(1);
    App.footer(
        "Kinds: " + ListText(nadrevo::KindNames, nadrevo::Language::English, TText::ListComma) +
        " (see nadrevo-cli kinds).\nExit status: 0 on success, 1 when a number is invalid "
        "or input or output fails, 2 for a usage error, " +
        StopsByInterruption + ".");
    std::optional<std::string> Lang;
    App.add_option_function<std::string>(
           "--lang", [&Lang](const std::string &Given) { Lang = Given; },
           "The language of messages, decode's text and the kinds' summaries: en or zh-TW. "
           "Without it, Chinese where LC_ALL, LC_MESSAGES or LANG (the first set) names zh_TW "
           "or zh_Hant, on Windows where the user's display language is Chinese (Taiwan); "
           "English otherwise. JSON and CSV keys and reason codes are the same in both. This "
           "help and the manual page are in English.")
        ->type_name("LANG");
    const TCommandRun Commands[] = {
        AddGenerate(App), AddValidate(App), AddDecode(App), AddComplete(App), AddPerson(App),
        AddCompany(App),  AddCheck(App),    AddMask(App),   AddRegions(App),  AddKinds(App)};
    // --lang may follow the command too.
    for (CLI::App *Command : App.get_subcommands({}))
        Command->fallthrough();
    try {
        App.parse(argc, argv);
    } catch (const CLI::ParseError &Error) {
        // --lang may have been read before the failure.
        const nadrevo::Language Known =
            Lang ? nadrevo::FindLanguage(*Lang).value_or(System) : System;
        if (Error.get_exit_code() == 0) { // help or version, written as any output is
            std::ostringstream Text, Unused;
            App.exit(Error, Text, Unused);
            const bool Version = dynamic_cast<const CLI::CallForVersion *>(&Error) != nullptr;
            return RunPrint(Text.str(), Version ? "--version" : "--help", Known, stdout, stderr);
        }
        // The first argument left over names the command, past any --lang before it.
        if (const auto Left = App.remaining(); App.get_subcommands().empty() && !Left.empty()) {
            std::vector<std::string> Names;
            for (const CLI::App *Command : App.get_subcommands({}))
                Names.push_back(Command->get_name());
            ReportError(stderr,
                        FilledText(TCliText::NoCommand, Known,
                                   {Quoted(Left.front()), ListText(Names, Known, TText::ListAnd)}));
        } else {
            ReportError(stderr,
                        FilledText(TCliText::SeeHelp, Known, {nadrevo::Printable(Error.what())}));
        }
        return ExitUsage;
    }

    const auto Language = Lang ? nadrevo::FindLanguage(*Lang) : System;
    if (!Language) {
        ReportError(stderr,
                    MustBeText("--lang", ListText(nadrevo::LanguageNames, System), *Lang, System));
        return ExitUsage;
    }
    try {
        for (const TCommandRun &Run : Commands)
            if (const int Status = Run(*Language); Status >= 0)
                return Status;
    } catch (const std::exception &Failure) {
        ReportError(stderr, Failure.what());
    }
    return ExitInvalid;
}
