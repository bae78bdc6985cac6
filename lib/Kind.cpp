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
    return KindSummary(Each, Language::English);
}

std::string_view KindSummary(Kind Each, Language In)
{
    return CatalogText(KindRow(Each).Summary, In);
}

Table<Region> Regions()
{
    return {detail::RegionTable.data(), detail::RegionTable.size()};
}

std::string_view RegionToday(char Letter)
{
    return RegionToday(Letter, Language::English);
}

std::string_view RegionToday(char Letter, Language In)
{
    return CatalogText(TextAfter(TText::RegionTodayA, static_cast<std::size_t>(Letter - 'A')), In);
}

RegionChange RegionHistory(char Letter, Language In)
{
    for (const TRenaming &Row : detail::Renamings)
        if (Row.Letter == Letter)
            return {Row.Today, CatalogText(Row.FormerName, In), Row.Until};
    return {Letter, {}, 0};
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
