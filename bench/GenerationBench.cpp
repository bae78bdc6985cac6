#include "generation/IdNumber.h"
#include <nadrevo/detail/check_sum.h>

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace nadrevo::detail;

namespace {

void ReportAllocations(benchmark::State &State, std::size_t Before)
{
    State.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(HeapAllocations() - Before) / static_cast<double>(State.iterations()));
}

// The floor: the same seven generator steps and ten characters written into a buffer, with no
// table lookup, thread-local source or string.
void BM_BareLoop(benchmark::State &State)
{
    std::uint32_t Seed = 1000000000;
    char Buffer[10];
    const std::size_t Before = HeapAllocations();
    for (auto _ : State) {
        std::uint64_t Lcg = Seed++;
        int Sum = 1 + 1 * 9 + 8;
        Buffer[0] = 'B';
        Buffer[1] = '1';
        for (int I = 0; I < 7; ++I) {
            Lcg = Lcg * 1486058704437ULL + 1;
            const int Digit = static_cast<int>(((Lcg >> 32) & 0x7FFFFFFF) % 10);
            Sum += Digit * (7 - I);
            Buffer[I + 2] = static_cast<char>('0' + Digit);
        }
        Buffer[9] = static_cast<char>('0' + (10 - Sum % 10) % 10);
        benchmark::DoNotOptimize(Buffer);
        benchmark::ClobberMemory();
    }
    ReportAllocations(State, Before);
}
BENCHMARK(BM_BareLoop);

void BM_ComposeIdNumberSeeded(benchmark::State &State)
{
    std::uint32_t Seed = 1000000000;
    const std::size_t Before = HeapAllocations();
    for (auto _ : State) {
        std::string Number = nadrevo::ComposeIdNumber(1, true, Seed++);
        benchmark::DoNotOptimize(Number.data());
        benchmark::ClobberMemory();
    }
    ReportAllocations(State, Before);
}
BENCHMARK(BM_ComposeIdNumberSeeded);

void BM_CheckDigit(benchmark::State &State)
{
    TSerialDigits Serial{3, 1, 4, 5, 9, 2, 3};
    for (auto _ : State) {
        benchmark::DoNotOptimize(Serial);
        benchmark::DoNotOptimize(CheckDigit(1, 1, 1, Serial));
    }
}
BENCHMARK(BM_CheckDigit);

} // namespace

BENCHMARK_MAIN();
