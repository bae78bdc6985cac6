// Times nadrevo-cli on ten million numbers: generating them to /dev/null, and validating them from
// a file. Peak memory is compared with a run a hundred times smaller, to show that it stays flat.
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
#include <string>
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

void Report(const char *Name, const Run &Large, const Run &Small)
{
    std::printf("%-34s %9.3f %12ld %12ld\n", Name, Large.Seconds, Large.PeakKiB, Small.PeakKiB);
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

    const auto Generate = [&](const char *Count) {
        return std::vector<std::string>{Cli, "generate", "--count", Count, "--seed", "1"};
    };
    RunOnce(Generate("10000000"), "/dev/null", Large.c_str());
    RunOnce(Generate("100000"), "/dev/null", Small.c_str());

    std::printf("%-34s %9s %12s %12s\n", "", "time (s)", "peak (KiB)", "at 1/100");
    Report("generate --count 10000000 --seed 1",
           Median(Generate("10000000"), "/dev/null", "/dev/null", Runs),
           Median(Generate("100000"), "/dev/null", "/dev/null", Runs));
    Report("validate < 10000000 lines", Median({Cli, "validate"}, Large.c_str(), "/dev/null", Runs),
           Median({Cli, "validate"}, Small.c_str(), "/dev/null", Runs));
    std::printf("median of %d runs each\n", Runs);
    std::remove(Large.c_str());
    std::remove(Small.c_str());
}
