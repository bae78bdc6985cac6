#include "generation/Kinds.h"
#include "generation/Regions.h"

NADREVO_BEGIN_NAMESPACE

using namespace detail;

std::optional<Kind> FindKind(std::string_view Name) noexcept
{
    for (const Kind Each : AllKinds)
        if (KindName(Each) == Name)
            return Each;
    return std::nullopt;
}

std::string_view KindSummary(Kind Each) noexcept
{
    return KindSummary(Each, Language::English);
}

std::string_view KindSummary(Kind Each, Language In) noexcept
{
    return CatalogText(KindRow(Each).Summary, In);
}

Table<Region> Regions() noexcept
{
    return {detail::RegionTable.data(), detail::RegionTable.size()};
}

std::string_view RegionToday(char Letter) noexcept
{
    return RegionToday(Letter, Language::English);
}

std::string_view RegionToday(char Letter, Language In) noexcept
{
    return CatalogText(TextAfter(TText::RegionTodayA, static_cast<std::size_t>(Letter - 'A')), In);
}

RegionChange RegionHistory(char Letter, Language In) noexcept
{
    for (const TRenaming &Row : detail::Renamings)
        if (Row.Letter == Letter)
            return {Row.Today, CatalogText(Row.FormerName, In), Row.Until};
    return {Letter, {}, 0};
}

std::string_view AllRegions() noexcept
{
    return detail::AllRegions;
}

std::string_view IssuedRegions() noexcept
{
    return detail::IssuedRegions;
}

std::string_view DefaultRegions(Kind Each) noexcept
{
    return KindRow(Each).DefaultRegions;
}

Table<ResidentCategory> ResidentCategories() noexcept
{
    return {detail::CategoryRows.data(), detail::CategoryRows.size()};
}

NADREVO_END_NAMESPACE
