#pragma once

#include "generation/RegionCode.h"

#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The region list's texts, in region-table order: the list position is the only key to a region.
inline constexpr std::array<std::string_view, RegionCodes.size()> RegionListTexts = [] {
    std::array<std::string_view, RegionCodes.size()> Texts{};
    for (const TRegion &Row : RegionRows)
        if (Row.ListPosition)
            Texts[static_cast<std::size_t>(*Row.ListPosition)] = Row.Name;
    return Texts;
}();

} // namespace detail
NADREVO_END_NAMESPACE
