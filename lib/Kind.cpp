#include "generation/Kinds.h"
#include "generation/PlaceLetters.h"
#include "generation/ResidentCategories.h"

namespace nadrevo::inline v1 {

std::optional<Kind> FindKind(std::string_view Name)
{
    const TKind *Row = ::FindKind(Name);
    return Row ? std::optional(Row->Id) : std::nullopt;
}

std::string_view KindSummary(Kind Each)
{
    return KindRow(Each).Summary;
}

bool Takes(Kind Each, DrawOption Option)
{
    constexpr TKindOption Options[] = {TakesRegion, TakesSex, TakesCategory, TakesRule};
    return KindRow(Each).Takes(Options[static_cast<std::size_t>(Option)]);
}

Table<Place> Places()
{
    return {::PlaceLetters.data(), ::PlaceLetters.size()};
}

std::string_view PlaceToday(char Letter)
{
    return ::PlacesToday[static_cast<std::size_t>(Letter - 'A')];
}

std::string_view AllLetters()
{
    return ::AllLetters;
}

std::string_view IssuedLetters()
{
    return ::IssuedLetters;
}

std::string_view DefaultLetters(Kind Each)
{
    return KindRow(Each).DefaultLetters;
}

Table<ResidentCategory> ResidentCategories()
{
    return {::ResidentCategories.data(), ::ResidentCategories.size()};
}

} // namespace nadrevo::inline v1
