// libnadrevo's checks and generators through the public interface, beside the loop a user would
// write by hand for the national rule alone. Each iteration judges or draws one number, so the
// time per iteration is the time a number.
#include <nadrevo/nadrevo.h>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The national rule, written out: the letter's code weighted 1 and 9, then the nine digits
// weighted 8 down to 1 and 1.
bool HandWrittenNationalCheck(std::string_view Number)
{
    static constexpr std::array<int, 26> Codes{10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
                                               22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};
    static constexpr std::array<int, 10> Weights{0, 8, 7, 6, 5, 4, 3, 2, 1, 1};
    if (Number.size() != 10 || Number[0] < 'A' || Number[0] > 'Z' ||
        (Number[1] != '1' && Number[1] != '2'))
        return false;
    const int Code = Codes[static_cast<std::size_t>(Number[0] - 'A')];
    int Sum = Code / 10 + Code % 10 * 9;
    for (std::size_t I = 1; I < Number.size(); ++I) {
        if (Number[I] < '0' || Number[I] > '9')
            return false;
        Sum += (Number[I] - '0') * Weights[I];
    }
    return Sum % 10 == 0;
}

// National numbers drawn once, and the same with the check digit one off.
const std::vector<std::string> &Numbers(bool Valid)
{
    static const auto Made = [] {
        std::array<std::vector<std::string>, 2> Lists;
        auto Generated = nadrevo::MakeGenerator(nadrevo::Kind::National, {}, 1);
        for (int I = 0; I < 4096; ++I) {
            std::string Number(Generated.Numbers->Next());
            Lists[1].push_back(Number);
            Number.back() = static_cast<char>('0' + (Number.back() - '0' + 1) % 10);
            Lists[0].push_back(Number);
        }
        return Lists;
    }();
    return Made[Valid ? 1 : 0];
}

template <class TCheck> void Judge(benchmark::State &State, TCheck Check)
{
    const std::vector<std::string> &List = Numbers(State.range(0) != 0);
    std::size_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Check(List[I]));
        I = (I + 1) % List.size();
    }
}

void BM_HandWrittenLoop(benchmark::State &State)
{
    Judge(State, HandWrittenNationalCheck);
}

void BM_IsValid(benchmark::State &State)
{
    Judge(State, [](std::string_view Number) { return nadrevo::IsValid(Number); });
}

void BM_IsValidNational(benchmark::State &State)
{
    Judge(State, [](std::string_view Number) {
        return nadrevo::IsValid(Number, {nadrevo::Kind::National});
    });
}

void BM_Validate(benchmark::State &State)
{
    Judge(State, [](std::string_view Number) { return nadrevo::Validate(Number).Valid(); });
}

// With the message, as a caller who shows why a number fails asks for it.
void BM_ValidateWithMessage(benchmark::State &State)
{
    Judge(State, [](std::string_view Number) { return nadrevo::Validate(Number).Message(); });
}

// Every fact kept, as a caller who shows them reads them all.
void BM_Decode(benchmark::State &State)
{
    Judge(State, [](std::string_view Number) { return nadrevo::Decode(Number); });
}

// Argument 1: valid numbers; 0: each with a wrong check digit, which decodes as well.
BENCHMARK(BM_HandWrittenLoop)->Arg(1)->Arg(0);
BENCHMARK(BM_IsValid)->Arg(1)->Arg(0);
BENCHMARK(BM_IsValidNational)->Arg(1)->Arg(0);
BENCHMARK(BM_Validate)->Arg(1)->Arg(0);
BENCHMARK(BM_ValidateWithMessage)->Arg(1)->Arg(0);
BENCHMARK(BM_Decode)->Arg(1)->Arg(0);

// The floor of Next(): a national number drawn by hand from a 64-bit LCG that runs on from one
// number to the next, as a generator's does: a letter of A to V, a sex digit, seven digits and
// the check digit, ten characters in a buffer.
void BM_BareLcgLoop(benchmark::State &State)
{
    static constexpr std::array<int, 22> Codes{10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19,
                                               20, 21, 22, 35, 23, 24, 25, 26, 27, 28, 29};
    std::uint64_t Lcg = 1;
    const auto Draw = [&Lcg](unsigned Bound) {
        Lcg = Lcg * 1486058704437ULL + 1;
        return static_cast<unsigned>((Lcg >> 32) & 0x7FFFFFFF) % Bound;
    };
    char Number[10];
    for (auto _ : State) {
        const unsigned Letter = Draw(22);
        const int Code = Codes[Letter];
        const unsigned Sex = Draw(2) + 1;
        int Sum = Code / 10 + Code % 10 * 9 + static_cast<int>(Sex) * 8;
        Number[0] = static_cast<char>('A' + Letter);
        Number[1] = static_cast<char>('0' + Sex);
        for (int I = 0; I < 7; ++I) {
            const unsigned Digit = Draw(10);
            Sum += static_cast<int>(Digit) * (7 - I);
            Number[I + 2] = static_cast<char>('0' + Digit);
        }
        Number[9] = static_cast<char>('0' + (10 - Sum % 10) % 10);
        benchmark::DoNotOptimize(Number);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLcgLoop);

// Argument 1: unique.
void BM_Next(benchmark::State &State)
{
    auto Made = nadrevo::MakeGenerator(nadrevo::Kind::National, {}, 1, State.range(0) != 0);
    nadrevo::Generator &Generator = *Made.Numbers;
    for (auto _ : State)
        benchmark::DoNotOptimize(Generator.Next());
}
BENCHMARK(BM_Next)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
