#pragma once

#include <nadrevo/common.h>

#include <cstdint>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The draws of a record's fields beside its number: SplitMix64, whose integer steps give the same
// values on every platform and in WebAssembly.
class TFieldRandom
{
  public:
    explicit TFieldRandom(std::uint32_t Seed) : State(Seed * 0x9E3779B97F4A7C15ull + 0x632BE5AB) {}

    std::uint64_t Next()
    {
        std::uint64_t Mixed = (State += 0x9E3779B97F4A7C15ull);
        Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
        Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBull;
        return Mixed ^ (Mixed >> 31);
    }

    // Below Bound, by the high half of a product rather than a division.
    std::uint32_t Below(std::uint32_t Bound)
    {
        return static_cast<std::uint32_t>(((Next() >> 32) * Bound) >> 32);
    }

    // True Percent times in a hundred.
    bool Chance(std::uint32_t Percent) { return Below(100) < Percent; }

  private:
    std::uint64_t State;
};

} // namespace detail
NADREVO_END_NAMESPACE
