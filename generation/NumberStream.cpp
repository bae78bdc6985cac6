#include "generation/NumberStream.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

TNumberStream::TNumberStream(const TKind &Kind, const DrawOptions &Filter, std::uint32_t Seed,
                             bool Unique)
    : Kind(Kind), Filter(Filter), Capacity(Kind.Capacity(Filter))
{
    Source.Seed(Seed);
    if (!Unique)
        return;
    TNumberText First;
    DrawNumber(Kind, Filter, Source, First);
    const std::uint64_t FirstIndex = Kind.Index(Filter, First.View());
    Shuffle.emplace(Capacity, Mix64(Seed));
    Offset = (FirstIndex + Capacity - (*Shuffle)(0)) % Capacity;
}

bool TNumberStream::NextUnique(TNumberText &Text)
{
    if (Drawn == Capacity)
        return false;
    Kind.Compose(Filter, ((*Shuffle)(Drawn++) + Offset) % Capacity, Text);
    return true;
}

} // namespace detail
NADREVO_END_NAMESPACE
