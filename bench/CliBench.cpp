// Times nadrevo-cli on ten million numbers: generating them to /dev/null, for each kind and in
// each format; validating them from a file, national numbers alone and all kinds mixed line by
// line, in each format and cleaned; and completing ten million numbers without their check
// digit; a million people and companies beside a million numbers, and the check of a million
// people. Peak memory is compared with a run a hundred times smaller, to show that it stays flat.
//   cli_bench NADREVO_CLI [RUNS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Run
{
    double Seconds;
    long PeakKiB;
};

// Runs Program with Arguments, standard input and output from and to the files named.
Run RunOnce(const std::vector<std::string> &Arguments, const char *Input, const char *Output)
{
    posix_spawn_file_actions_t Files;
    posix_spawn_file_actions_init(&Files);
    posix_spawn_file_actions_addopen(&Files, STDIN_FILENO, Input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Files, STDOUT_FILENO, Output, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char *> Argv;
    for (const std::string &Argument : Arguments)
        Argv.push_back(const_cast<char *>(Argument.c_str()));
    Argv.push_back(nullptr);

    const auto Started = std::chrono::steady_clock::now();
    pid_t Child = 0;
    if (posix_spawn(&Child, Argv[0], &Files, nullptr, Argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", Argv[0]);
        std::exit(2);
    }
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Started;
    posix_spawn_file_actions_destroy(&Files);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        std::fprintf(stderr, "%s %s failed\n", Argv[0], Argv[1]);
        std::exit(2);
    }
    return {Elapsed.count(), Usage.ru_maxrss};
}

Run Median(const std::vector<std::string> &Arguments, const char *Input, const char *Output,
           int Runs)
{
    std::vector<double> Times;
    std::vector<long> Peaks;
    for (int I = 0; I < Runs; ++I) {
        const Run R = RunOnce(Arguments, Input, Output);
        Times.push_back(R.Seconds);
        Peaks.push_back(R.PeakKiB);
    }
    std::sort(Times.begin(), Times.end());
    std::sort(Peaks.begin(), Peaks.end());
    return {Times[Times.size() / 2], Peaks[Peaks.size() / 2]};
}

void Report(const std::string &Name, const Run &Large, const Run &Small)
{
    std::printf("%-62s %9.3f %12ld %12ld\n", Name.c_str(), Large.Seconds, Large.PeakKiB,
                Small.PeakKiB);
}

const char *const Kinds[] = {"national",    "resident",       "resident-old", "business",
                             "certificate", "mobile-barcode", "donation-code"};

// Count numbers of every kind, one kind after the other in turn, written to Path.
void WriteMixed(const std::string &Cli, long Count, const std::string &Path)
{
    std::vector<std::unique_ptr<std::ifstream>> Sources;
    for (const char *Kind : Kinds) {
        const std::string Part = Path + "." + Kind;
        RunOnce({Cli, "generate", "--kind", Kind, "--count", std::to_string(Count / 7 + 1),
                 "--seed", "2"},
                "/dev/null", Part.c_str());
        Sources.push_back(std::make_unique<std::ifstream>(Part));
        std::remove(Part.c_str()); // the open stream keeps reading it
    }
    std::ofstream Mixed(Path);
    std::string Line;
    for (long I = 0; I < Count; ++I) {
        std::getline(*Sources[static_cast<std::size_t>(I % 7)], Line);
        Mixed << Line << '\n';
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s NADREVO_CLI [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string Cli = argv[1];
    const int Runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const std::string Dir = "/tmp/nadrevo-cli-bench." + std::to_string(getpid());
    const std::string Large = Dir + "-10M.txt", Small = Dir + "-100k.txt";

    const std::string Mixed = Dir + "-mixed-10M.txt", MixedSmall = Dir + "-mixed-100k.txt";
    const auto Generate = [&](const char *Kind, const char *Count) {
        return std::vector<std::string>{Cli,       "generate", "--kind", Kind,
                                        "--count", Count,      "--seed", "1"};
    };
    RunOnce(Generate("national", "10000000"), "/dev/null", Large.c_str());
    RunOnce(Generate("national", "100000"), "/dev/null", Small.c_str());
    WriteMixed(Cli, 10'000'000, Mixed);
    WriteMixed(Cli, 100'000, MixedSmall);
    // National numbers without their check digit.
    const std::string Partial = Dir + "-partial-10M.txt", PartialSmall = Dir + "-partial-100k.txt";
    for (const auto &[From, To] : {std::pair{&Large, &Partial}, std::pair{&Small, &PartialSmall}}) {
        std::ifstream Numbers(*From);
        std::ofstream Partials(*To);
        for (std::string Line; std::getline(Numbers, Line);)
            Partials << Line.substr(0, Line.size() - 1) << '\n';
    }

    std::printf("%-62s %9s %12s %12s\n", "", "time (s)", "peak (KiB)", "at 1/100");
    for (const char *Kind : Kinds)
        Report(std::string("generate --kind ") + Kind + " --count 10000000",
               Median(Generate(Kind, "10000000"), "/dev/null", "/dev/null", Runs),
               Median(Generate(Kind, "100000"), "/dev/null", "/dev/null", Runs));
    // Each format beside text, in the same run.
    for (const char *Format : {"text", "csv", "jsonl"}) {
        const auto InFormat = [&](const char *Count) {
            auto Arguments = Generate("national", Count);
            Arguments.insert(Arguments.end(), {"--format", Format});
            return Arguments;
        };
        Report(std::string("generate --count 10000000 --format ") + Format,
               Median(InFormat("10000000"), "/dev/null", "/dev/null", Runs),
               Median(InFormat("100000"), "/dev/null", "/dev/null", Runs));
    }
    Report("validate < 10000000 national lines",
           Median({Cli, "validate"}, Large.c_str(), "/dev/null", Runs),
           Median({Cli, "validate"}, Small.c_str(), "/dev/null", Runs));
    for (const std::vector<std::string> &Options : {std::vector<std::string>{},
                                                    {"--format", "jsonl"},
                                                    {"--clean"},
                                                    {"--clean", "--format", "jsonl"}}) {
        std::vector<std::string> Arguments{Cli, "validate"};
        Arguments.insert(Arguments.end(), Options.begin(), Options.end());
        std::string Name = "validate";
        for (const std::string &Option : Options)
            Name += " " + Option;
        Report(Name + " < 10000000 lines of all kinds",
               Median(Arguments, Mixed.c_str(), "/dev/null", Runs),
               Median(Arguments, MixedSmall.c_str(), "/dev/null", Runs));
    }
    Report("complete < 10000000 national numbers without check digit",
           Median({Cli, "complete"}, Partial.c_str(), "/dev/null", Runs),
           Median({Cli, "complete"}, PartialSmall.c_str(), "/dev/null", Runs));
    // A million people or companies beside a million numbers alone, and the check of the people.
    const auto Records = [&](const char *Command, const char *Count, const char *Format) {
        std::vector<std::string> Arguments{Cli,      Command, "--count",  Count,
                                           "--seed", "1",     "--format", Format};
        if (std::string(Command) == "generate")
            Arguments.insert(Arguments.begin() + 2, {"--kind", "national"});
        return Arguments;
    };
    const std::string People = Dir + "-people-1M.jsonl", PeopleSmall = Dir + "-people-10k.jsonl";
    RunOnce(Records("person", "1000000", "jsonl"), "/dev/null", People.c_str());
    RunOnce(Records("person", "10000", "jsonl"), "/dev/null", PeopleSmall.c_str());
    for (const auto &[Command, Format] : {std::pair{"generate", "csv"},
                                          {"person", "csv"},
                                          {"person", "jsonl"},
                                          {"person", "text"},
                                          {"company", "csv"}})
        Report(std::string(Command) + " --count 1000000 --format " + Format,
               Median(Records(Command, "1000000", Format), "/dev/null", "/dev/null", Runs),
               Median(Records(Command, "10000", Format), "/dev/null", "/dev/null", Runs));
    Report("check < 1000000 people as JSON lines",
           Median({Cli, "check"}, People.c_str(), "/dev/null", Runs),
           Median({Cli, "check"}, PeopleSmall.c_str(), "/dev/null", Runs));
    std::printf("median of %d runs each\n", Runs);
    for (const std::string *Path :
         {&Large, &Small, &Mixed, &MixedSmall, &Partial, &PartialSmall, &People, &PeopleSmall})
        std::remove(Path->c_str());
}
