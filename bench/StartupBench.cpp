// Runs two programs side by side, alternately, and compares the time from starting each until
// its window is shown and its loop idle (the program prints that moment), and its peak memory.
//   startup_bench PROGRAM BASELINE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Run
{
    double Milliseconds;
    long PeakKiB;
};

long long MonotonicNs()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<long long>(Now.tv_sec) * 1000000000LL + Now.tv_nsec;
}

Run RunOnce(const char *Program)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        std::exit(2);
    const long long Started = MonotonicNs();
    const pid_t Child = fork();
    if (Child == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        close(Pipe[0]);
        execl(Program, Program, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(Pipe[1]);
    std::string Output;
    char Buffer[64];
    for (ssize_t Read; (Read = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
        Output.append(Buffer, static_cast<std::size_t>(Read));
    close(Pipe[0]);
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    if (Output.empty() || !WIFEXITED(Status)) {
        std::fprintf(stderr, "%s did not report its idle moment\n", Program);
        std::exit(2);
    }
    return {static_cast<double>(std::stoll(Output) - Started) / 1e6, Usage.ru_maxrss};
}

template <class T> T Median(std::vector<T> Values)
{
    std::nth_element(Values.begin(), Values.begin() + Values.size() / 2, Values.end());
    return Values[Values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE [RUNS]\n", argv[0]);
        return 2;
    }
    const int Runs = argc > 3 ? std::atoi(argv[3]) : 30;
    std::vector<double> Times[2];
    std::vector<long> Peaks[2];
    RunOnce(argv[1]); // warm the caches for both
    RunOnce(argv[2]);
    for (int I = 0; I < Runs; ++I)
        for (int P = 0; P < 2; ++P) {
            const Run R = RunOnce(argv[1 + P]);
            Times[P].push_back(R.Milliseconds);
            Peaks[P].push_back(R.PeakKiB);
        }
    const double Time[2] = {Median(Times[0]), Median(Times[1])};
    const long Peak[2] = {Median(Peaks[0]), Median(Peaks[1])};
    std::printf("%-10s %12s %14s\n", "", "start (ms)", "peak (KiB)");
    std::printf("%-10s %12.2f %14ld\n", "program", Time[0], Peak[0]);
    std::printf("%-10s %12.2f %14ld\n", "baseline", Time[1], Peak[1]);
    std::printf("%-10s %12.3f %14.3f\n", "ratio", Time[0] / Time[1],
                static_cast<double>(Peak[0]) / static_cast<double>(Peak[1]));
    std::printf("median of %d alternating runs each\n", Runs);
}
