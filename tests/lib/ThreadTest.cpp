// The library from eight threads at once, for a few seconds: each draws, validates and decodes
// numbers of its own kind and seed, and composes the window's numbers, and every thread's numbers
// must be those of a single-threaded run from the same seeds. Each also draws and judges them
// through the C interface's batch calls, which the Python module makes without holding its
// interpreter's lock. Under ThreadSanitizer (the CI's NADREVO_TSAN build) a shared state
// unguarded would also show as a race.
#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Threads = 8;
constexpr int NumbersARound = 5000;

nadrevo::Kind KindOf(int Thread)
{
    return nadrevo::AllKinds[static_cast<std::size_t>(Thread) % nadrevo::AllKinds.size()];
}

std::string Window(int Thread)
{
    return nadrevo::ComposeIdNumber(Thread, Thread % 2 == 0,
                                    1000000000u + static_cast<unsigned>(Thread));
}

std::vector<std::string> Draw(int Thread)
{
    // Unique on odd threads, so that both ways of drawing run side by side.
    auto Made = nadrevo::MakeGenerator(KindOf(Thread), {}, static_cast<std::uint32_t>(Thread),
                                       Thread % 2 == 1);
    std::vector<std::string> Numbers;
    for (int I = 0; I < NumbersARound; ++I)
        Numbers.emplace_back(Made.Numbers->Next());
    return Numbers;
}

// The same numbers drawn by the C interface in one call, then judged in one, each kept only if
// judged valid as its own kind.
std::vector<std::string> DrawnAndJudgedInC(int Thread)
{
    nadrevo_options *Options = nadrevo_options_new();
    const std::int32_t Kind = static_cast<std::int32_t>(KindOf(Thread));
    nadrevo_options_set(Options, "kind", nadrevo_kind_name(Kind));
    nadrevo_generator *Made = nullptr;
    nadrevo_generator_new(Options, static_cast<std::uint32_t>(Thread), Thread % 2, &Made, nullptr,
                          0);
    nadrevo_options_free(Options);
    std::string Text(NumbersARound * NADREVO_NUMBER_BUFFER, '\0');
    std::size_t Used = 0;
    nadrevo_generator_next(Made, NumbersARound, Text.data(), Text.size(), &Used);
    nadrevo_generator_free(Made);

    std::vector<std::string> Numbers;
    std::vector<std::size_t> Lengths;
    for (std::size_t Start = 0, End; (End = Text.find('\n', Start)) < Used; Start = End + 1)
        Lengths.push_back(Numbers.emplace_back(Text, Start, End - Start).size());
    std::string Joined;
    for (const std::string &Number : Numbers)
        Joined += Number;
    std::vector<nadrevo_validation> Results(Numbers.size());
    std::vector<std::size_t> MessageLengths(Numbers.size());
    nadrevo_validate_many_explained(Joined.data(), Lengths.data(), Numbers.size(), 1u << Kind,
                                    NADREVO_RULE_CURRENT, Results.data(), nullptr, 0,
                                    MessageLengths.data());
    for (std::size_t I = 0; I < Numbers.size(); ++I)
        if (Results[I].fault != NADREVO_VALID || Results[I].kind != Kind)
            Numbers[I].clear();
    return Numbers;
}

} // namespace

TEST(Threads, EachDrawsWhatOneThreadAloneDraws)
{
    std::array<std::vector<std::string>, Threads> Alone;
    std::array<std::string, Threads> WindowAlone;
    for (int Thread = 0; Thread < Threads; ++Thread) {
        Alone[static_cast<std::size_t>(Thread)] = Draw(Thread);
        WindowAlone[static_cast<std::size_t>(Thread)] = Window(Thread);
    }

    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    std::atomic<long> Wrong{0}, Rounds{0};
    std::vector<std::thread> Running;
    for (int Thread = 0; Thread < Threads; ++Thread)
        Running.emplace_back([&, Thread] {
            const auto &Expected = Alone[static_cast<std::size_t>(Thread)];
            do {
                const std::vector<std::string> Numbers = Draw(Thread);
                for (const std::string &Number : Numbers) {
                    const nadrevo::Decoding Decoded = nadrevo::Decode(Number);
                    Wrong += !nadrevo::IsValid(Number, {KindOf(Thread)}) ||
                             Decoded.Check.Kind != KindOf(Thread) || !Decoded.Facts;
                }
                Wrong += Numbers != Expected;
                Wrong += DrawnAndJudgedInC(Thread) != Expected;
                Wrong += Window(Thread) != WindowAlone[static_cast<std::size_t>(Thread)];
                ++Rounds;
            } while (std::chrono::steady_clock::now() < Until);
        });
    for (std::thread &Each : Running)
        Each.join();
    EXPECT_EQ(Wrong, 0);
    EXPECT_GE(Rounds, Threads);
}
