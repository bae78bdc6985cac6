#pragma once

#include "generation/DigitSource.h"
#include "generation/Kind.h"
#include "generation/Shuffle.h"

#include <cstdint>
#include <optional>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The numbers of one run. Its first is the kind's draw from the digit source seeded with Seed;
// for national numbers that is the window's number for a Generate in clock second Seed. Later
// numbers go on drawing from the same source. A unique stream instead visits every number the
// filter allows once, in a shuffled order keyed by the seed, starting from that same first
// number, and ends there.
class TNumberStream
{
  public:
    TNumberStream(const TKind &Kind, const DrawOptions &Filter, std::uint32_t Seed, bool Unique);

    // Sets Text to the next number; false, with Text untouched, for a unique stream that has
    // given every number. Inline, with the draw's dispatch, as a generator's Next is little else.
    bool Next(TNumberText &Text)
    {
        if (!Shuffle) {
            DrawNumber(Kind, Filter, Source, Text);
            return true;
        }
        return NextUnique(Text);
    }

    bool Exhausted() const { return Shuffle && Drawn == Capacity; }

  private:
    bool NextUnique(TNumberText &Text);

    const TKind &Kind;
    DrawOptions Filter;
    std::uint64_t Capacity;
    TDigitSource Source;
    std::optional<TShuffle> Shuffle;
    std::uint64_t Drawn = 0;
    // Shifts the shuffle so that its first value is the first number's index.
    std::uint64_t Offset = 0;
};

} // namespace detail
NADREVO_END_NAMESPACE
