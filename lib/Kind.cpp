#include "generation/Kinds.h"
#include "generation/Regions.h"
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

Table<Region> Regions()
{
    return {detail::RegionTable.data(), detail::RegionTable.size()};
}

std::string_view RegionToday(char Letter)
{
    return detail::RegionRows[static_cast<std::size_t>(Letter - 'A')].Today;
}

std::string_view AllRegions()
{
    return detail::AllRegions;
}

std::string_view IssuedRegions()
{
    return detail::IssuedRegions;
}

std::string_view DefaultRegions(Kind Each)
{
    return KindRow(Each).DefaultRegions;
}

Table<ResidentCategory> ResidentCategories()
{
    return {detail::CategoryRows.data(), detail::CategoryRows.size()};
}

NADREVO_END_NAMESPACE
