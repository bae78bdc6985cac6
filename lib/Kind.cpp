#include "generation/Kinds.h"
#include "generation/PlaceLetters.h"
#include "generation/ResidentCategories.h"

NADREVO_BEGIN_NAMESPACE

using namespace detail;

std::optional<Kind> FindKind(std::string_view Name)
{
    for (const Kind Each : AllKinds)
        if (KindName(Each) == Name)
            return Each;
    return std::nullopt;
}

std::string_view KindSummary(Kind Each)
{
    return KindRow(Each).Summary;
}

Table<Place> Places()
{
    return {detail::PlaceLetters.data(), detail::PlaceLetters.size()};
}

std::string_view PlaceToday(char Letter)
{
    return detail::Regions[static_cast<std::size_t>(Letter - 'A')].Today;
}

std::string_view AllLetters()
{
    return detail::AllLetters;
}

std::string_view IssuedLetters()
{
    return detail::IssuedLetters;
}

std::string_view DefaultLetters(Kind Each)
{
    return KindRow(Each).DefaultLetters;
}

Table<ResidentCategory> ResidentCategories()
{
    return {detail::CategoryRows.data(), detail::CategoryRows.size()};
}

NADREVO_END_NAMESPACE
