#include "generation/Kind.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

namespace {

// Each index equally likely: two steps give 62 bits, and the few values past the last whole
// multiple of Capacity are drawn again.
std::uint64_t DrawAnyIndex(TDigitSource &Source, std::uint64_t Capacity)
{
    constexpr std::uint64_t Range = std::uint64_t{1} << 62;
    const std::uint64_t Limit = Range - Range % Capacity;
    for (;;) {
        const auto High = static_cast<std::uint64_t>(Source.Next());
        const auto Value = High << 31 | static_cast<std::uint64_t>(Source.Next());
        if (Value < Limit)
            return Value % Capacity;
    }
}

} // namespace

void DrawAnyNumber(const TKind &Kind, const DrawOptions &Filter, TDigitSource &Source,
                   TNumberText &Text)
{
    Kind.Compose(Filter, DrawAnyIndex(Source, Kind.Capacity(Filter)), Text);
}

} // namespace detail
NADREVO_END_NAMESPACE
