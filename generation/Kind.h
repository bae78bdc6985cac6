#pragma once

#include "generation/DigitSource.h"
#include "messages/Catalog.h"

#include <nadrevo/detail/facts.h>
#include <nadrevo/detail/rules.h>
#include <nadrevo/generate.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// A kind composes and draws by DrawOptions resolved for a run, its filter: each list holds the
// characters allowed, in the order numbers are composed from, and is never empty; a kind reads
// only those it takes.

// Where both sexes are drawn, an index gives them a bit of their own, so that splitting an index
// takes a shift rather than a division.
constexpr unsigned SexBits(const DrawOptions &Filter)
{
    return Filter.Sex == nadrevo::Sex::Either ? 1 : 0;
}
// The sex of an index's bit, and the index without it.
constexpr bool MaleOf(const DrawOptions &Filter, std::uint32_t Rest)
{
    return Filter.Sex == nadrevo::Sex::Either ? (Rest & 1) == 0 : Filter.Sex == nadrevo::Sex::Male;
}
constexpr std::uint32_t WithoutSex(const DrawOptions &Filter, std::uint32_t Rest)
{
    return Rest >> SexBits(Filter);
}

// A number's characters, built without allocating.
struct TNumberText
{
    std::array<char, 16> Chars{};
    std::size_t Size = 0;

    std::string_view View() const { return {Chars.data(), Size}; }
};

// The generate options a kind takes.
enum TKindOption : unsigned
{
    TakesRegion = 1,
    TakesSex = 2,
    TakesCategory = 4,
    TakesRule = 8,
};

// How a kind's numbers are counted, composed and drawn, beside its rule and what they tell.
struct TDrawing
{
    TText Summary;
    unsigned Options = 0;
    // The regions drawn from when none is asked for.
    std::string_view DefaultRegions{};
    // How many distinct numbers the filter allows: the indexes Compose takes.
    std::uint64_t (*Capacity)(const DrawOptions &Filter);
    // Sets Text to the number at an index below the capacity; distinct indexes give distinct
    // numbers. Texts are filled in place, not returned: copying one just after it was written
    // byte by byte stalls the processor, and took a fifth of the time of generating a number.
    void (*Compose)(const DrawOptions &Filter, std::uint64_t Index, TNumberText &Text);
    // The index at which Compose gives Number under Filter: its inverse, for a number of the
    // filter's whose characters fit the shape, its check digit aside.
    std::uint64_t (*Index)(const DrawOptions &Filter, std::string_view Number);
    // Sets Text to a number drawn from Source; null for every index equally likely. Its index
    // is not worked out with it, since only a unique run's first number needs it (Index).
    void (*Draw)(const DrawOptions &Filter, TDigitSource &Source, TNumberText &Text) = nullptr;
    // The terms of the check sum of a number whose characters fit the shape, with the divisor
    // under the rule; null for a kind without a check digit.
    CheckSum (*Sum)(std::string_view Number, nadrevo::BusinessRule Rule) = nullptr;
};

// One kind of number: its rule (<nadrevo/detail/rules.h>), which validating reads, and its
// drawing; what its numbers tell is FactsOf (<nadrevo/detail/facts.h>). Every command works from
// these descriptions alone; the defaults are those of a kind without letters or options.
struct TKind : TRule, TDrawing
{
    std::string_view Name() const { return nadrevo::KindName(Id); }
    bool Takes(TKindOption Option) const { return (Options & Option) != 0; }
};

// The same for a kind without a draw of its own: every index equally likely.
void DrawAnyNumber(const TKind &Kind, const DrawOptions &Filter, TDigitSource &Source,
                   TNumberText &Text);

// Sets Text to a number of Kind drawn from Source. Inline, so that a stream's next number takes
// one call, the kind's draw, rather than three.
inline void DrawNumber(const TKind &Kind, const DrawOptions &Filter, TDigitSource &Source,
                       TNumberText &Text)
{
    if (Kind.Draw)
        Kind.Draw(Filter, Source, Text);
    else
        DrawAnyNumber(Kind, Filter, Source, Text);
}

} // namespace detail
NADREVO_END_NAMESPACE
