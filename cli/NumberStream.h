#pragma once

#include "cli/Shuffle.h"
#include "generation/DigitSource.h"

#include <cstdint>
#include <optional>
#include <string>

// One generated number and what it was drawn for.
struct TDrawnNumber
{
    std::int32_t Position;
    bool Male;
    std::string Text;
};

// What to draw: a region-list position or any, a sex or any.
struct TDrawFilter
{
    std::optional<std::int32_t> Position;
    std::optional<bool> Male;

    // How many sexes it allows.
    std::uint64_t Sexes() const { return Male ? 1 : 2; }

    // How many distinct numbers fit: ten million serials for each region and sex allowed.
    std::uint64_t Capacity() const;
};

// The numbers of one run. Its first is drawn as the window draws for a Generate in clock second
// Seed: the digit source seeded with Seed gives the seven serial digits, and then, where the
// filter leaves them open, the region (one draw of 22) and the sex (one draw of 2). Later numbers
// go on drawing from the same source. A unique stream instead visits every number the filter
// allows once, in a shuffled order keyed by the seed, starting from that same first number.
class TNumberStream
{
  public:
    TNumberStream(const TDrawFilter &Filter, std::uint32_t Seed, bool Unique);

    TDrawnNumber Next();

  private:
    TDrawnNumber Draw();
    TDrawnNumber FromIndex(std::uint64_t Index) const;
    std::uint64_t ToIndex(const TDrawnNumber &Number) const;

    TDrawFilter Filter;
    TDigitSource Source;
    std::optional<TShuffle> Shuffle;
    std::uint64_t Drawn = 0;
    // Shifts the shuffle so that its first value is the first number's index.
    std::uint64_t Offset = 0;
};
