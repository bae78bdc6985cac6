#pragma once

#include <nadrevo/common.h>

#include <array>
#include <cstdint>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// A keyed permutation of 0..Size-1: a Feistel network over the smallest even number of bits that
// covers Size, walked until it lands inside. Indexes 0, 1, 2, ... therefore map to distinct
// values, in an order that looks drawn at random, with no memory of what came before.
class TShuffle
{
  public:
    TShuffle(std::uint64_t Size, std::uint64_t Key);

    std::uint64_t operator()(std::uint64_t Index) const;

  private:
    std::uint64_t Encrypt(std::uint64_t Value) const;

    std::uint64_t Size;
    unsigned HalfBits = 1;
    std::array<std::uint64_t, 6> RoundKeys{};
};

// A fast 64-bit mixing function (the finaliser of SplitMix64).
constexpr std::uint64_t Mix64(std::uint64_t Value)
{
    Value = (Value ^ (Value >> 30)) * 0xBF58476D1CE4E5B9u;
    Value = (Value ^ (Value >> 27)) * 0x94D049BB133111EBu;
    return Value ^ (Value >> 31);
}

} // namespace detail
NADREVO_END_NAMESPACE
