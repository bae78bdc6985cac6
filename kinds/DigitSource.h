#pragma once

#include <cstdint>
#include <random>

// The pseudo-random source of the serial digits: a 64-bit linear congruential generator whose
// output is bits 32 to 62 of the state after each step. The same seed always gives the same
// digits, which is what makes a number reproducible from the clock second it was drawn in.
class TDigitSource
{
  public:
    // Sets the state to the seed, upper half 0.
    void Seed(std::uint32_t Value) { Engine.seed(Value); }

    // Advances once and returns a value in 0..2147483647.
    std::int32_t Next() { return static_cast<std::int32_t>((Engine() >> 32) & 0x7FFFFFFF); }

    // The remainder of Next() by Bound, without rejecting biased remainders; a bound of 0 gives 0
    // and leaves the state alone.
    std::int32_t Draw(std::int32_t Bound) { return Bound == 0 ? 0 : Next() % Bound; }

  private:
    // Modulus 0 stands for 2^64; the engine's default seed, 1, is the state of a source never
    // seeded.
    std::linear_congruential_engine<std::uint64_t, 1486058704437, 1, 0> Engine;
};

// The calling thread's source, created on first use.
inline TDigitSource &ThreadDigitSource()
{
    thread_local TDigitSource Source;
    return Source;
}

// The current calendar time in whole seconds since 1970, cut to its low 32 bits; a failed clock
// reads as 4294967295.
std::uint32_t ClockSeed();
