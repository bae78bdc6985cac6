#include "generation/Shuffle.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

TShuffle::TShuffle(std::uint64_t Size, std::uint64_t Key) : Size(Size)
{
    while (HalfBits < 32 && (std::uint64_t{1} << (2 * HalfBits)) < Size)
        ++HalfBits;
    for (std::uint64_t &RoundKey : RoundKeys)
        RoundKey = Key = Mix64(Key + 0x9E3779B97F4A7C15u);
}

std::uint64_t TShuffle::Encrypt(std::uint64_t Value) const
{
    const std::uint64_t Mask = (std::uint64_t{1} << HalfBits) - 1;
    std::uint64_t Left = Value >> HalfBits, Right = Value & Mask;
    for (const std::uint64_t RoundKey : RoundKeys) {
        const std::uint64_t Next = Left ^ (Mix64(Right ^ RoundKey) & Mask);
        Left = Right;
        Right = Next;
    }
    return Left << HalfBits | Right;
}

std::uint64_t TShuffle::operator()(std::uint64_t Index) const
{
    // The walk ends: the permutation's cycle through Index comes back to Index, which is inside.
    do
        Index = Encrypt(Index);
    while (Index >= Size);
    return Index;
}

} // namespace detail
NADREVO_END_NAMESPACE
