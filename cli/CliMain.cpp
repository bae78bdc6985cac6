// nadrevo-cli: identity numbers for scripts, fixtures and pipelines.
#include "cli/CliMain.h"

#include "cli/Commands.h"
#include "cli/Printable.h"

#include <CLI/CLI.hpp>

#include <exception>

int CliMain(int argc, char **argv)
{
    CLI::App App{"Generates, validates and decodes numbers of every kind a Taiwanese form asks "
                 "for: national identification numbers, resident certificate numbers, business "
                 "numbers, citizen certificate numbers and e-invoice codes.",
                 "nadrevo-cli"};
    App.set_version_flag("--version", "nadrevo-cli 1.21");
    // Mobile barcodes begin with "/": never an option, on Windows either.
    App.allow_windows_style_options(false);
    App.require_subcommand(1);
    App.footer("Kinds: national, resident, resident-old, business, certificate, mobile-barcode, "
               "donation-code (see nadrevo-cli kinds).\nExit status: 0 on success, 1 when a "
               "number is invalid or input or output fails, 2 for a usage error.");

    TGenerateArguments Generate;
    CLI::App *GenerateCommand =
        App.add_subcommand("generate", "Print new numbers with valid check digits.");
    GenerateCommand->add_option("--kind", Generate.Kind, "The kind of number; see kinds")
        ->type_name("KIND")
        ->capture_default_str();
    // Kept unset when not given, so that an option the kind does not take is refused.
    const auto Optional = [&](const char *Name, std::optional<std::string> &Value, const char *Help,
                              const char *Type) {
        GenerateCommand
            ->add_option_function<std::string>(
                Name, [&Value](const std::string &Given) { Value = Given; }, Help)
            ->type_name(Type);
    };
    Optional("--region", Generate.Region,
             "national, resident, resident-old: a letter A to Z, a list text such as 台中市(B), a "
             "position 0 to 21, all, issued (letters still issued) or any (the default: A to V "
             "for national, A to Z otherwise)",
             "REGION");
    Optional("--sex", Generate.Sex, "national, resident, resident-old: male, female or any", "SEX");
    Optional("--category", Generate.Category,
             "resident: a digit 0 to 9, foreign (0-6), unregistered-national (7), "
             "hong-kong-macao (8), mainland-china (9) or any",
             "CATEGORY");
    Optional("--rule", Generate.Rule,
             "business: both (the default: valid under the current and the legacy check rule) or "
             "current (also numbers only the current rule accepts)",
             "RULE");
    GenerateCommand->add_option("--count", Generate.Count, "How many numbers to print")
        ->type_name("N")
        ->capture_default_str();
    CLI::Option *SeedOption = GenerateCommand->add_option(
        "--seed", "0 to 4294967295: the same seed prints the same numbers everywhere, and the "
                  "first national number is the one Nadrevo's window shows for a Generate in "
                  "that clock second. Without it, a fresh seed from the system.");
    SeedOption->type_name("S");
    GenerateCommand->add_flag("--unique", Generate.Unique, "Print no number twice");
    GenerateCommand->add_option("--format", Generate.Format, "text, csv or jsonl")
        ->type_name("FORMAT")
        ->capture_default_str();

    TValidateArguments Validate;
    CLI::App *ValidateCommand = App.add_subcommand(
        "validate", "Check numbers: those given, or one a line on standard input. Each is judged "
                    "by the kind its shape shows.");
    ValidateCommand->add_option("ID", Validate.Numbers, "Numbers to check")->type_name("");
    ValidateCommand->add_option("--kind", Validate.Kinds, "Accept only this kind; may be repeated")
        ->type_name("KIND")
        ->allow_extra_args(false);
    ValidateCommand->add_option("--format", Validate.Format, "text or jsonl")
        ->type_name("FORMAT")
        ->capture_default_str();

    std::vector<std::string> ToDecode;
    std::string DecodeFormat = "text";
    CLI::App *DecodeCommand = App.add_subcommand(
        "decode", "Show what each number tells: kind, format, letter and place, sex, category, "
                  "check digit, and whether it is valid.");
    DecodeCommand->add_option("ID", ToDecode, "Numbers to decode")->type_name("")->required();
    DecodeCommand->add_option("--format", DecodeFormat, "text or jsonl")
        ->type_name("FORMAT")
        ->capture_default_str();

    CLI::App *RegionsCommand = App.add_subcommand(
        "regions", "List the 26 letters: list position, letter, code, whether still issued, and "
                   "place.");
    CLI::App *KindsCommand =
        App.add_subcommand("kinds", "List the kinds of number, with what each is.");

    try {
        App.parse(argc, argv);
        if (SeedOption->count() > 0)
            Generate.Seed = SeedOption->as<std::string>();
    } catch (const CLI::ParseError &Error) {
        if (Error.get_exit_code() == 0) // help or version
            return App.exit(Error);
        if (App.get_subcommands().empty() && argc > 1)
            ReportError(stderr,
                        "no command \"" + Printable(argv[1]) +
                            "\"; the commands are generate, validate, decode, regions and kinds");
        else
            ReportError(stderr, Printable(Error.what()) + " (see nadrevo-cli --help)");
        return ExitUsage;
    }

    try {
        if (*GenerateCommand)
            return RunGenerate(Generate, stdout, stderr);
        if (*ValidateCommand)
            return RunValidate(Validate, stdin, stdout, stderr);
        if (*DecodeCommand)
            return RunDecode(ToDecode, DecodeFormat, stdout, stderr);
        if (*RegionsCommand)
            return RunRegions(stdout, stderr);
        if (*KindsCommand)
            return RunKinds(stdout, stderr);
    } catch (const std::exception &Failure) {
        ReportError(stderr, Failure.what());
    }
    return ExitInvalid;
}
