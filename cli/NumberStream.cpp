#include "cli/NumberStream.h"

#include "generation/IdNumber.h"
#include "generation/RegionCode.h"

namespace {

constexpr std::uint64_t SerialCount = 10'000'000;

} // namespace

// A number's index counts serials fastest, then sexes, then regions.
std::uint64_t TDrawFilter::Capacity() const
{
    return SerialCount * Sexes() * (Position ? 1 : RegionCodes.size());
}

TNumberStream::TNumberStream(const TDrawFilter &Filter, std::uint32_t Seed, bool Unique)
    : Filter(Filter)
{
    Source.Seed(Seed);
    if (!Unique)
        return;
    const std::uint64_t First = ToIndex(Draw());
    const std::uint64_t Capacity = Filter.Capacity();
    Shuffle.emplace(Capacity, Mix64(Seed));
    Offset = (First + Capacity - (*Shuffle)(0)) % Capacity;
}

TDrawnNumber TNumberStream::Next()
{
    if (!Shuffle)
        return Draw();
    // Past the last distinct number the order starts over rather than leave the permutation.
    const std::uint64_t Capacity = Filter.Capacity();
    return FromIndex(((*Shuffle)(Drawn++ % Capacity) + Offset) % Capacity);
}

TDrawnNumber TNumberStream::Draw()
{
    TSerialDigits Serial;
    for (int &Digit : Serial)
        Digit = Source.Draw(10);
    const std::int32_t Position = Filter.Position
                                      ? *Filter.Position
                                      : Source.Draw(static_cast<std::int32_t>(RegionCodes.size()));
    const bool Male = Filter.Male ? *Filter.Male : Source.Draw(2) == 0;
    return {Position, Male, IdNumberText(Position, Male, Serial)};
}

TDrawnNumber TNumberStream::FromIndex(std::uint64_t Index) const
{
    std::uint64_t SerialValue = Index % SerialCount;
    const std::uint64_t Rest = Index / SerialCount;
    const std::int32_t Position =
        Filter.Position.value_or(static_cast<std::int32_t>(Rest / Filter.Sexes()));
    const bool Male = Filter.Male.value_or(Rest % Filter.Sexes() == 0);
    TSerialDigits Serial;
    for (auto Digit = Serial.rbegin(); Digit != Serial.rend(); ++Digit, SerialValue /= 10)
        *Digit = static_cast<int>(SerialValue % 10);
    return {Position, Male, IdNumberText(Position, Male, Serial)};
}

std::uint64_t TNumberStream::ToIndex(const TDrawnNumber &Number) const
{
    std::uint64_t SerialValue = 0;
    for (std::size_t I = 2; I < 9; ++I)
        SerialValue = SerialValue * 10 + static_cast<std::uint64_t>(Number.Text[I] - '0');
    const std::uint64_t Region = Filter.Position ? 0 : static_cast<std::uint64_t>(Number.Position);
    const std::uint64_t Sex = Filter.Male || Number.Male ? 0 : 1;
    return (Region * Filter.Sexes() + Sex) * SerialCount + SerialValue;
}
