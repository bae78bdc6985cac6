#pragma once

// Names: surnames with their shares of the population, and the characters of given names by
// sex, each with its romanisation as a Taiwanese passport writes it. Facts from the Ministry of
// the Interior's name statistics and the Ministry of Foreign Affairs' romanisation; see
// README.md.

#include <nadrevo/common.h>

#include <array>
#include <cstdint>
#include <string_view>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// One character of a name and its syllable in Wade-Giles, capitals without tone marks or
// apostrophes, as passports write it.
struct TSyllable
{
    std::string_view Character;
    std::string_view Latin;
};

struct TSurname
{
    TSyllable Name;
    // Per 10,000 people.
    std::uint16_t Share;
};

inline constexpr std::array<TSurname, 99> Surnames{{
    {{"陳", "CHEN"}, 1110}, {{"林", "LIN"}, 831},   {{"黃", "HUANG"}, 604}, {{"張", "CHANG"}, 528},
    {{"李", "LI"}, 514},    {{"王", "WANG"}, 413},  {{"吳", "WU"}, 405},    {{"劉", "LIU"}, 317},
    {{"蔡", "TSAI"}, 293},  {{"楊", "YANG"}, 263},  {{"許", "HSU"}, 233},   {{"鄭", "CHENG"}, 187},
    {{"謝", "HSIEH"}, 179}, {{"郭", "KUO"}, 172},   {{"洪", "HUNG"}, 162},  {{"曾", "TSENG"}, 144},
    {{"邱", "CHIU"}, 144},  {{"廖", "LIAO"}, 143},  {{"賴", "LAI"}, 139},   {{"周", "CHOU"}, 121},
    {{"徐", "HSU"}, 115},   {{"蘇", "SU"}, 110},    {{"葉", "YEH"}, 109},   {{"莊", "CHUANG"}, 104},
    {{"呂", "LU"}, 100},    {{"江", "CHIANG"}, 97}, {{"何", "HO"}, 94},     {{"蕭", "HSIAO"}, 87},
    {{"羅", "LO"}, 86},     {{"高", "KAO"}, 82},    {{"潘", "PAN"}, 68},    {{"簡", "CHIEN"}, 66},
    {{"朱", "CHU"}, 64},    {{"鍾", "CHUNG"}, 63},  {{"游", "YU"}, 61},     {{"彭", "PENG"}, 60},
    {{"詹", "CHAN"}, 58},   {{"施", "SHIH"}, 55},   {{"胡", "HU"}, 55},     {{"沈", "SHEN"}, 53},
    {{"余", "YU"}, 52},     {{"盧", "LU"}, 51},     {{"梁", "LIANG"}, 49},  {{"趙", "CHAO"}, 48},
    {{"顏", "YEN"}, 47},    {{"柯", "KO"}, 46},     {{"翁", "WENG"}, 45},   {{"魏", "WEI"}, 43},
    {{"孫", "SUN"}, 43},    {{"戴", "TAI"}, 42},    {{"范", "FAN"}, 40},    {{"方", "FANG"}, 37},
    {{"宋", "SUNG"}, 37},   {{"鄧", "TENG"}, 30},   {{"杜", "TU"}, 27},     {{"傅", "FU"}, 26},
    {{"侯", "HOU"}, 26},    {{"曹", "TSAO"}, 25},   {{"薛", "HSUEH"}, 23},  {{"丁", "TING"}, 23},
    {{"卓", "CHO"}, 22},    {{"阮", "JUAN"}, 21},   {{"馬", "MA"}, 21},     {{"董", "TUNG"}, 21},
    {{"溫", "WEN"}, 21},    {{"唐", "TANG"}, 20},   {{"藍", "LAN"}, 20},    {{"石", "SHIH"}, 20},
    {{"蔣", "CHIANG"}, 20}, {{"古", "KU"}, 19},     {{"紀", "CHI"}, 18},    {{"姚", "YAO"}, 18},
    {{"連", "LIEN"}, 18},   {{"馮", "FENG"}, 17},   {{"歐", "OU"}, 16},     {{"程", "CHENG"}, 16},
    {{"湯", "TANG"}, 15},   {{"黎", "LI"}, 14},     {{"田", "TIEN"}, 14},   {{"康", "KANG"}, 14},
    {{"姜", "CHIANG"}, 14}, {{"白", "PAI"}, 13},    {{"汪", "WANG"}, 13},   {{"鄒", "TSOU"}, 13},
    {{"尤", "YU"}, 12},     {{"巫", "WU"}, 12},     {{"鐘", "CHUNG"}, 12},  {{"涂", "TU"}, 12},
    {{"龔", "KUNG"}, 10},   {{"嚴", "YEN"}, 10},    {{"韓", "HAN"}, 10},    {{"袁", "YUAN"}, 10},
    {{"金", "CHIN"}, 10},   {{"童", "TUNG"}, 9},    {{"陸", "LU"}, 9},      {{"夏", "HSIA"}, 9},
    {{"柳", "LIU"}, 8},     {{"邵", "SHAO"}, 8},    {{"錢", "CHIEN"}, 7},
}};

// The first and second characters of men's given names.
inline constexpr std::array<TSyllable, 30> MaleFirst{{
    {"家", "CHIA"},  {"志", "CHIH"},  {"俊", "CHUN"},  {"建", "CHIEN"}, {"冠", "KUAN"},
    {"承", "CHENG"}, {"柏", "PO"},    {"宗", "TSUNG"}, {"彥", "YEN"},   {"宏", "HUNG"},
    {"文", "WEN"},   {"正", "CHENG"}, {"國", "KUO"},   {"明", "MING"},  {"育", "YU"},
    {"信", "HSIN"},  {"威", "WEI"},   {"宇", "YU"},    {"子", "TZU"},   {"昱", "YU"},
    {"政", "CHENG"}, {"偉", "WEI"},   {"宥", "YU"},    {"品", "PIN"},   {"書", "SHU"},
    {"立", "LI"},    {"永", "YUNG"},  {"世", "SHIH"},  {"哲", "CHE"},   {"振", "CHEN"},
}};
inline constexpr std::array<TSyllable, 30> MaleSecond{{
    {"豪", "HAO"},    {"明", "MING"},   {"傑", "CHIEH"}, {"宏", "HUNG"},  {"偉", "WEI"},
    {"強", "CHIANG"}, {"雄", "HSIUNG"}, {"龍", "LUNG"},  {"宇", "YU"},    {"恩", "EN"},
    {"翰", "HAN"},    {"廷", "TING"},   {"睿", "JUI"},   {"軒", "HSUAN"}, {"華", "HUA"},
    {"輝", "HUI"},    {"榮", "JUNG"},   {"勳", "HSUN"},  {"霖", "LIN"},   {"誠", "CHENG"},
    {"安", "AN"},     {"德", "TE"},     {"銘", "MING"},  {"凱", "KAI"},   {"賢", "HSIEN"},
    {"哲", "CHE"},    {"祥", "HSIANG"}, {"仁", "JEN"},   {"民", "MIN"},   {"平", "PING"},
}};

// The first and second characters of women's given names.
inline constexpr std::array<TSyllable, 30> FemaleFirst{{
    {"淑", "SHU"},   {"美", "MEI"},  {"雅", "YA"},    {"怡", "YI"},     {"麗", "LI"},
    {"欣", "HSIN"},  {"詩", "SHIH"}, {"宜", "YI"},    {"佳", "CHIA"},   {"詠", "YUNG"},
    {"思", "SZU"},   {"佩", "PEI"},  {"慧", "HUI"},   {"靜", "CHING"},  {"玉", "YU"},
    {"秀", "HSIU"},  {"雨", "YU"},   {"筱", "HSIAO"}, {"婉", "WAN"},    {"家", "CHIA"},
    {"品", "PIN"},   {"子", "TZU"},  {"心", "HSIN"},  {"郁", "YU"},     {"惠", "HUI"},
    {"曉", "HSIAO"}, {"珮", "PEI"},  {"芷", "CHIH"},  {"湘", "HSIANG"}, {"語", "YU"},
}};
inline constexpr std::array<TSyllable, 30> FemaleSecond{{
    {"芬", "FEN"},   {"惠", "HUI"},   {"玲", "LING"}, {"婷", "TING"},  {"華", "HUA"},
    {"娟", "CHUAN"}, {"貞", "CHEN"},  {"君", "CHUN"}, {"妤", "YU"},    {"涵", "HAN"},
    {"蓁", "CHEN"},  {"晴", "CHING"}, {"妍", "YEN"},  {"萱", "HSUAN"}, {"琪", "CHI"},
    {"雯", "WEN"},   {"珊", "SHAN"},  {"慧", "HUI"},  {"儀", "YI"},    {"如", "JU"},
    {"瑜", "YU"},    {"庭", "TING"},  {"彤", "TUNG"}, {"蘭", "LAN"},   {"英", "YING"},
    {"珍", "CHEN"},  {"芳", "FANG"},  {"恩", "EN"},   {"均", "CHUN"},  {"潔", "CHIEH"},
}};

} // namespace detail
NADREVO_END_NAMESPACE
