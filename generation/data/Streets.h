#pragma once

// Common road names and the words of company names. Roads are drawn as plausible names, not as
// a claim that each district has them; see README.md.

#include <nadrevo/common.h>

#include <array>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// Road names common across Taiwan's townships; those marked Long have numbered sections (段).
struct TRoad
{
    std::string_view Name;
    bool Long;
};
inline constexpr std::array<TRoad, 30> Roads{{
    {"中山路", true},  {"中正路", true},  {"中華路", true},  {"民生路", true},  {"民族路", true},
    {"民權路", true},  {"建國路", true},  {"復興路", true},  {"和平路", true},  {"光復路", true},
    {"自由路", false}, {"成功路", true},  {"忠孝路", true},  {"仁愛路", true},  {"信義路", true},
    {"博愛路", false}, {"文化路", false}, {"大同路", false}, {"公園路", false}, {"三民路", true},
    {"民主路", false}, {"勝利路", false}, {"光明路", false}, {"新生路", false}, {"中興路", true},
    {"育英街", false}, {"福德街", false}, {"文昌街", false}, {"永安街", false}, {"忠義路", false},
}};

inline constexpr std::array<std::string_view, 3> Sections{"一段", "二段", "三段"};

// Companies are named by two characters of good omen, a trade and a form of business.
inline constexpr std::array<std::string_view, 24> CompanyCharacters{
    "永", "新", "金", "宏", "泰", "華", "興", "昌", "榮", "隆", "盛", "豐",
    "源", "益", "福", "順", "達", "鑫", "億", "誠", "茂", "祥", "聯", "光",
};
inline constexpr std::array<std::string_view, 16> Trades{
    "科技", "實業", "貿易", "工業", "電子", "建設", "食品", "國際",
    "資訊", "機械", "塑膠", "紡織", "營造", "印刷", "餐飲", "生技",
};
// 股份有限公司 and 有限公司 are companies; 企業社 and 商行 sole proprietorships, which also
// have business numbers.
inline constexpr std::array<std::string_view, 4> BusinessForms{
    "股份有限公司",
    "有限公司",
    "企業社",
    "商行",
};

} // namespace detail
NADREVO_END_NAMESPACE
