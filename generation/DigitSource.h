#pragma once

#include <nadrevo/common.h>

#include <array>
#include <cstddef>
#include <cstdint>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The pseudo-random source of the serial digits: a 64-bit linear congruential generator (state
// times 1486058704437, plus 1, modulo 2^64) whose output is bits 32 to 62 of the state after each
// step. The same seed always gives the same digits, which is what makes a number reproducible from
// the clock second it was drawn in.
class TDigitSource
{
  public:
    // Sets the state to the seed, upper half 0.
    void Seed(std::uint32_t Value) { State = Value; }

    // Advances once and returns a value in 0..2147483647.
    std::int32_t Next()
    {
        State = State * Multiplier + 1;
        return Output(State);
    }

    // The remainder of Next() by Bound, without rejecting biased remainders; a bound of 0 gives 0
    // and leaves the state alone.
    std::int32_t Draw(std::int32_t Bound) { return Bound == 0 ? 0 : Next() % Bound; }

    // What Next() would return once it has been called Steps times, 0 to 7, without advancing. Each
    // is worked out from the state as it is rather than from the step before, so that the
    // multiplications of a number's digits run side by side: one after the other, they were most of
    // its time.
    std::int32_t Ahead(std::size_t Steps) const
    {
        return Output(State * Jumps[Steps].Multiplier + Jumps[Steps].Increment);
    }

    // Advances Steps times, 1 to 8.
    void Skip(std::size_t Steps)
    {
        State = State * Jumps[Steps - 1].Multiplier + Jumps[Steps - 1].Increment;
    }

  private:
    static constexpr std::uint64_t Multiplier = 1486058704437;

    static constexpr std::int32_t Output(std::uint64_t Value)
    {
        return static_cast<std::int32_t>((Value >> 32) & 0x7FFFFFFF);
    }

    // I + 1 steps from a state S lead to S * Multiplier + Increment, modulo 2^64.
    struct TStep
    {
        std::uint64_t Multiplier, Increment;
    };
    static constexpr std::array<TStep, 8> Jumps = [] {
        std::array<TStep, 8> Made{};
        TStep Step{1, 0};
        for (TStep &Next : Made) {
            Step = {Step.Multiplier * Multiplier, Step.Increment * Multiplier + 1};
            Next = Step;
        }
        return Made;
    }();

    // The state of a source never seeded is 1.
    std::uint64_t State = 1;
};

// The calling thread's source, created on first use.
inline TDigitSource &ThreadDigitSource()
{
    thread_local TDigitSource Source;
    return Source;
}

} // namespace detail
NADREVO_END_NAMESPACE
