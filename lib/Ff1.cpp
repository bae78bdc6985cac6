#include "lib/Ff1.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

using TBlock = std::array<std::uint8_t, 16>;

constexpr std::array<std::uint64_t, 19> Powers = [] {
    std::array<std::uint64_t, 19> Values{};
    Values[0] = 1;
    for (std::size_t I = 1; I < Values.size(); ++I)
        Values[I] = Values[I - 1] * 10;
    return Values;
}();

// The round function of one call: the CBC-MAC of P and of Q's blocks before its last, which
// stay the same through the rounds, worked out once; each round then takes one block more.
// Digits of 18 at most keep the half's bytes b at 4 or fewer, and so the bytes d taken of the
// round's output at 8, a single block's first half.
class TRounds
{
  public:
    TRounds(TAes &Aes, unsigned Digits, std::span<const std::uint8_t> Tweak)
        : Aes(Aes), HalfDigits(Digits / 2),
          NumBytes((static_cast<unsigned>(std::bit_width(Powers[Digits - HalfDigits])) + 7) / 8)
    {
        const auto Length = static_cast<std::uint32_t>(Tweak.size());
        const TBlock P{1,
                       2,
                       1,
                       0,
                       0,
                       10,
                       10,
                       static_cast<std::uint8_t>(HalfDigits),
                       0,
                       0,
                       0,
                       static_cast<std::uint8_t>(Digits),
                       static_cast<std::uint8_t>(Length >> 24),
                       static_cast<std::uint8_t>(Length >> 16),
                       static_cast<std::uint8_t>(Length >> 8),
                       static_cast<std::uint8_t>(Length)};
        Aes.Encrypt(P.data(), Chain.data(), 1);
        // Q: the tweak, zeros to a whole number of blocks, the round and B's value.
        std::array<std::uint8_t, MaxTweakBytes + 16> Q{};
        std::copy(Tweak.begin(), Tweak.end(), Q.begin());
        const std::size_t Blocks = (Tweak.size() + NumBytes + 1 + 15) / 16;
        for (std::size_t Block = 0; Block + 1 < Blocks; ++Block)
            Chained(Q.data() + Block * 16, Chain);
        std::memcpy(Last.data(), Q.data() + (Blocks - 1) * 16, 16);
    }

    // y of round Round, whose other half is B.
    std::uint64_t operator()(unsigned Round, std::uint64_t B)
    {
        TBlock Block = Last;
        Block[15 - NumBytes] = static_cast<std::uint8_t>(Round);
        for (unsigned I = 0; I < NumBytes; ++I, B >>= 8)
            Block[15 - I] = static_cast<std::uint8_t>(B);
        TBlock R = Chain;
        Chained(Block.data(), R);
        std::uint64_t Y = 0;
        for (std::size_t I = 0; I < 8; ++I)
            Y = Y << 8 | R[I];
        return Y;
    }

    // u, the digits of the first half.
    unsigned Half() const { return HalfDigits; }

  private:
    void Chained(const std::uint8_t *Block, TBlock &State)
    {
        for (std::size_t I = 0; I < State.size(); ++I)
            State[I] ^= Block[I];
        Aes.Encrypt(State.data(), State.data(), 1);
    }

    TAes &Aes;
    const unsigned HalfDigits;
    const unsigned NumBytes;
    TBlock Chain{};
    TBlock Last{};
};

} // namespace

std::uint64_t Ff1Encrypt(TAes &Aes, std::uint64_t Value, unsigned Digits,
                         std::span<const std::uint8_t> Tweak)
{
    TRounds Y(Aes, Digits, Tweak);
    const unsigned U = Y.Half(), V = Digits - U;
    std::uint64_t A = Value / Powers[V], B = Value % Powers[V];
    for (unsigned Round = 0; Round < 10; ++Round) {
        const std::uint64_t Modulus = Powers[Round % 2 == 0 ? U : V];
        const std::uint64_t C = (A + Y(Round, B) % Modulus) % Modulus;
        A = B;
        B = C;
    }
    return A * Powers[V] + B;
}

std::uint64_t Ff1Decrypt(TAes &Aes, std::uint64_t Value, unsigned Digits,
                         std::span<const std::uint8_t> Tweak)
{
    TRounds Y(Aes, Digits, Tweak);
    const unsigned U = Y.Half(), V = Digits - U;
    std::uint64_t A = Value / Powers[V], B = Value % Powers[V];
    for (unsigned Round = 10; Round-- > 0;) {
        const std::uint64_t Modulus = Powers[Round % 2 == 0 ? U : V];
        const std::uint64_t C = (B + Modulus - Y(Round, A) % Modulus) % Modulus;
        B = A;
        A = C;
    }
    return A * Powers[V] + B;
}

} // namespace detail
NADREVO_END_NAMESPACE
