// Masking a million numbers on one core, beside drawing the same million: the budget is
// 2 s for the million masked.
#include <nadrevo/nadrevo.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t Million = 1'000'000;

std::vector<std::string> Numbers(nadrevo::Kind Of)
{
    auto Made = nadrevo::MakeGenerator(Of,
                                       {.Rule = Of == nadrevo::Kind::Business
                                                    ? nadrevo::BusinessRule::Current
                                                    : nadrevo::BusinessRule::Both},
                                       1);
    std::vector<std::string> All;
    while (All.size() < Million)
        All.emplace_back(Made.Numbers->Next());
    return All;
}

void BM_DrawAMillion(benchmark::State &State)
{
    auto Made = nadrevo::MakeGenerator(nadrevo::Kind::National, {}, 1);
    for (auto _ : State)
        for (std::size_t I = 0; I < Million; ++I)
            benchmark::DoNotOptimize(Made.Numbers->Next());
}

// Arg: the kind's code.
void BM_MaskAMillion(benchmark::State &State)
{
    const auto Of = static_cast<nadrevo::Kind>(State.range(0));
    const std::vector<std::string> All = Numbers(Of);
    auto Masker = nadrevo::MakeMasker(nadrevo::MaskKey{});
    if (!Masker) {
        State.SkipWithError("this build does not mask");
        return;
    }
    for (auto _ : State)
        for (const std::string &Number : All)
            benchmark::DoNotOptimize(Masker->Mask(Number));
    State.SetLabel(std::string(nadrevo::KindName(Of)));
}

} // namespace

BENCHMARK(BM_DrawAMillion)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MaskAMillion)
    ->Arg(static_cast<int>(nadrevo::Kind::National))
    ->Arg(static_cast<int>(nadrevo::Kind::Resident))
    ->Arg(static_cast<int>(nadrevo::Kind::Business))
    ->Arg(static_cast<int>(nadrevo::Kind::MobileBarcode))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_MAIN();
