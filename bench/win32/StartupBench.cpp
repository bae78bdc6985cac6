// Starts two Windows programs alternately and compares the time from starting each until its
// main window is shown and its loop idle, and its peak working set (medians).
//   startup_bench PROGRAM BASELINE [RUNS]
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run
{
    double Milliseconds;
    double PeakKiB;
};

struct TSearch
{
    DWORD Process;
    HWND Found = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND Window, LPARAM Search)
{
    auto &Wanted = *reinterpret_cast<TSearch *>(Search);
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    if (Process == Wanted.Process && IsWindowVisible(Window) && !GetWindow(Window, GW_OWNER))
        Wanted.Found = Window;
    return TRUE;
}

Run RunOnce(const char *Program)
{
    std::string CommandLine = std::string("\"") + Program + "\"";
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    const auto Started = std::chrono::steady_clock::now();
    if (!CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &Startup, &Process)) {
        std::fprintf(stderr, "cannot start %s\n", Program);
        std::exit(2);
    }
    // Idle: the program waits for input with none pending, its window shown.
    TSearch Search{Process.dwProcessId};
    while (!Search.Found) {
        if (WaitForInputIdle(Process.hProcess, 10'000) != 0) {
            std::fprintf(stderr, "%s never became idle\n", Program);
            std::exit(2);
        }
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&Search));
        if (!Search.Found)
            Sleep(1);
    }
    const auto Idle = std::chrono::steady_clock::now();

    PROCESS_MEMORY_COUNTERS Memory{};
    Memory.cb = sizeof Memory;
    GetProcessMemoryInfo(Process.hProcess, &Memory, sizeof Memory);
    PostMessageW(Search.Found, WM_CLOSE, 0, 0);
    WaitForSingleObject(Process.hProcess, 10'000);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return {std::chrono::duration<double, std::milli>(Idle - Started).count(),
            static_cast<double>(Memory.PeakWorkingSetSize) / 1024.0};
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM BASELINE [RUNS]\n");
        return 2;
    }
    const int Runs = argc > 3 ? std::atoi(argv[3]) : 20;
    std::vector<double> Times[2], Peaks[2];
    RunOnce(argv[1]); // the first start of each also warms the system's caches
    RunOnce(argv[2]);
    for (int I = 0; I < Runs; ++I)
        for (int Which = 0; Which < 2; ++Which) {
            const Run Result = RunOnce(argv[1 + Which]);
            Times[Which].push_back(Result.Milliseconds);
            Peaks[Which].push_back(Result.PeakKiB);
        }
    std::printf("%-12s %10s %14s\n", "", "start (ms)", "peak set (KiB)");
    std::printf("%-12s %10.1f %14.0f\n", "program", Median(Times[0]), Median(Peaks[0]));
    std::printf("%-12s %10.1f %14.0f\n", "baseline", Median(Times[1]), Median(Peaks[1]));
    std::printf("%-12s %10.2f %14.2f\n", "ratio", Median(Times[0]) / Median(Times[1]),
                Median(Peaks[0]) / Median(Peaks[1]));
    return 0;
}
