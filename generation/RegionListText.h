#pragma once

#include <nadrevo/common.h>

#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The region list's texts, in region-table order: the list position is the only key to a region,
// and each text ends in its row's letter in parentheses.
inline constexpr std::array<std::string_view, 22> RegionListTexts{
    "台北市(A)", "台中市(B)", "基隆市(C)", "台南市(D)", "高雄市(E)", "台北縣(F)",
    "宜蘭縣(G)", "桃園縣(H)", "嘉義市(I)", "新竹縣(J)", "苗栗縣(K)", "台中縣(L)",
    "南投縣(M)", "彰化縣(N)", "新竹市(O)", "雲林縣(P)", "嘉義縣(Q)", "台南縣(R)",
    "高雄縣(S)", "屏東縣(T)", "花蓮縣(U)", "台東縣(V)",
};

} // namespace detail
NADREVO_END_NAMESPACE
