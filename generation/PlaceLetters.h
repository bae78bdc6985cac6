#pragma once

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"

#include <nadrevo/kind.h>

#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

inline constexpr std::string_view AllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The window's region list: A to V.
inline constexpr std::string_view RegionListLetters = AllLetters.substr(0, RegionCodes.size());
// L, R and S went with the counties merged into cities in 2010, Y with the Yangmingshan
// administration in 1974.
inline constexpr std::string_view IssuedLetters = "ABCDEFGHIJKMNOPQTUVWXZ";

namespace PlaceLetterRows {

// The letters the region list does not offer; their codes fall between those of the list.
struct TOutlying
{
    char Letter;
    int Code;
    std::string_view Name;
};
inline constexpr std::array<TOutlying, 4> Outlying{{
    {'W', 32, "金門縣(W)"},
    {'X', 30, "澎湖縣(X)"},
    {'Y', 31, "陽明山管理局(Y)"},
    {'Z', 33, "連江縣(Z)"},
}};

} // namespace PlaceLetterRows

// The letters of the place of registration or issue that open the national and resident
// numbers, all 26, indexed from A; A to V as the region table has them, named by their list text.
inline constexpr std::array<nadrevo::Place, 26> PlaceLetters = [] {
    std::array<nadrevo::Place, 26> Letters{};
    const auto IsIssued = [](char Letter) {
        return IssuedLetters.find(Letter) != std::string_view::npos;
    };
    for (const TRegionCode &Row : RegionCodes)
        Letters[static_cast<std::size_t>(Row.Letter - 'A')] = {
            Row.Letter, Row.FirstDigit * 10 + Row.SecondDigit,
            RegionListTexts[static_cast<std::size_t>(Row.ListPosition)], IsIssued(Row.Letter),
            Row.ListPosition};
    for (const auto &Row : PlaceLetterRows::Outlying)
        Letters[static_cast<std::size_t>(Row.Letter - 'A')] = {Row.Letter, Row.Code, Row.Name,
                                                               IsIssued(Row.Letter), std::nullopt};
    return Letters;
}();

// The row of a capital letter A to Z.
constexpr const nadrevo::Place &PlaceLetter(char Letter)
{
    return PlaceLetters[static_cast<std::size_t>(Letter - 'A')];
}

// Each letter's place as it is called today, with the name it had before a merger or an upgrade
// and the year that name ended, indexed from A. The region list keeps the older names.
inline constexpr std::array<std::string_view, 26> PlacesToday{
    "台北市",
    "台中市",
    "基隆市",
    "台南市",
    "高雄市",
    "新北市 (台北縣 until 2010)",
    "宜蘭縣",
    "桃園市 (桃園縣 until 2014)",
    "嘉義市",
    "新竹縣",
    "苗栗縣",
    "台中市 (台中縣 until 2010)",
    "南投縣",
    "彰化縣",
    "新竹市",
    "雲林縣",
    "嘉義縣",
    "台南市 (台南縣 until 2010)",
    "高雄市 (高雄縣 until 2010)",
    "屏東縣",
    "花蓮縣",
    "台東縣",
    "金門縣",
    "澎湖縣",
    "台北市 (陽明山管理局 until 1974)",
    "連江縣",
};

} // namespace detail
NADREVO_END_NAMESPACE
