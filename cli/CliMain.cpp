// nadrevo-cli: identity numbers for scripts, fixtures and pipelines.
#include "cli/CliMain.h"

#include "cli/Commands.h"
#include "cli/Printable.h"

#include <CLI/CLI.hpp>

#include <exception>

int CliMain(int argc, char **argv)
{
    CLI::App App{"Generates identity numbers in the format of Taiwan's national identification "
                 "number, and validates and decodes them.",
                 "nadrevo-cli"};
    App.set_version_flag("--version", "nadrevo-cli 1.21");
    App.require_subcommand(1);
    App.footer("Exit status: 0 on success, 1 when a number is invalid or input or output fails, "
               "2 for a usage error.");

    TGenerateArguments Generate;
    CLI::App *GenerateCommand =
        App.add_subcommand("generate", "Print new numbers with valid check digits.");
    GenerateCommand
        ->add_option("--region", Generate.Region,
                     "A letter A to V, a list text such as 台中市(B), a position 0 to 21, or any")
        ->type_name("REGION")
        ->capture_default_str();
    GenerateCommand->add_option("--sex", Generate.Sex, "male, female or any")
        ->type_name("SEX")
        ->capture_default_str();
    GenerateCommand->add_option("--count", Generate.Count, "How many numbers to print")
        ->type_name("N")
        ->capture_default_str();
    CLI::Option *SeedOption =
        GenerateCommand->add_option("--seed", "0 to 4294967295: the first number is the one "
                                              "Nadrevo's window shows for a Generate in that clock "
                                              "second. Without it, a fresh seed from the system.");
    SeedOption->type_name("S");
    GenerateCommand->add_flag("--unique", Generate.Unique, "Print no number twice");
    GenerateCommand->add_option("--format", Generate.Format, "text, csv or jsonl")
        ->type_name("FORMAT")
        ->capture_default_str();

    std::vector<std::string> ToValidate;
    CLI::App *ValidateCommand = App.add_subcommand(
        "validate", "Check numbers: those given, or one a line on standard input.");
    ValidateCommand->add_option("ID", ToValidate, "Numbers to check")->type_name("");

    std::vector<std::string> ToDecode;
    std::string DecodeFormat = "text";
    CLI::App *DecodeCommand =
        App.add_subcommand("decode", "Show the letter, region, sex, serial and check digit.");
    DecodeCommand->add_option("ID", ToDecode, "Numbers to decode")->type_name("")->required();
    DecodeCommand->add_option("--format", DecodeFormat, "text or jsonl")
        ->type_name("FORMAT")
        ->capture_default_str();

    CLI::App *RegionsCommand =
        App.add_subcommand("regions", "List the regions: position, letter, code and list text.");

    try {
        App.parse(argc, argv);
        if (SeedOption->count() > 0)
            Generate.Seed = SeedOption->as<std::string>();
    } catch (const CLI::ParseError &Error) {
        if (Error.get_exit_code() == 0) // help or version
            return App.exit(Error);
        if (App.get_subcommands().empty() && argc > 1)
            ReportError(stderr, "no command \"" + Printable(argv[1]) +
                                    "\"; the commands are generate, validate, decode and regions");
        else
            ReportError(stderr, Printable(Error.what()) + " (see nadrevo-cli --help)");
        return ExitUsage;
    }

    try {
        if (*GenerateCommand)
            return RunGenerate(Generate, stdout, stderr);
        if (*ValidateCommand)
            return RunValidate(ToValidate, stdin, stdout, stderr);
        if (*DecodeCommand)
            return RunDecode(ToDecode, DecodeFormat, stdout, stderr);
        if (*RegionsCommand)
            return RunRegions(stdout, stderr);
    } catch (const std::exception &Failure) {
        ReportError(stderr, Failure.what());
    }
    return ExitInvalid;
}
