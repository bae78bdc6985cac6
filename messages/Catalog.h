#pragma once

#include <nadrevo/common.h>
#include <nadrevo/detail/char_class.h>
#include <nadrevo/detail/utf8.h>
#include <nadrevo/kind.h>
#include <nadrevo/language.h>
#include <nadrevo/mask.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// Inline, so that nadrevo-cli, which writes its lines around the library's messages, builds the
// catalog into itself rather than linking the library's objects again.

NADREVO_BEGIN_NAMESPACE
namespace detail {

// Every message and phrase of the library, each in English and in Traditional Chinese. An entry
// may hold placeholders {1} to {9}, which both languages hold alike: the catalog's own build
// checks that they do.
enum class TText : std::uint8_t
{
    // Why a text is not a valid number.
    Blank,
    TooLong,
    NulByte,
    NotUtf8,
    ControlCharacter,
    InvisibleCharacter,
    LengthNot,
    LengthNotOne,
    LengthRange,
    LengthNoKind,
    LengthNoKindOne,
    Character,
    DidYouMean,
    CheckDigit,
    ListComma,
    ListOr,
    ListAnd,
    KindNotAccepted,
    // What a place takes, as a character fault names it.
    ClassDigit,
    ClassCapitalLetter,
    ClassNationalSex,
    ClassResidentSex,
    ClassSecondLetter,
    ClassSlash,
    ClassBarcode,
    ClassFirst,
    ClassAfterLetter,
    // Why a partial number completes to none.
    CompleteLengthNoKind,
    CompleteLengthNoKindOne,
    CompleteNoCheckDigit,
    CompleteMoreDigits,
    CompleteMoreDigit,
    CompleteKindsNoCheckDigit,
    CompleteNoKind,
    // Why draw options allow no numbers.
    DoesNotApply,
    DoesNotApplyNoCheckDigit,
    OptionRegion,
    OptionSex,
    OptionCategories,
    OptionCurrentRule,
    OptionInvalidCheckDigit,
    BadRegions,
    BadCategories,
    DoesNotGoWith,
    // Why option texts ask for nothing, as the option language reads them.
    NoKindNamed,
    NoRegionNamed,
    MustBeNot,
    NoSuchOption,
    TakesNone,
    ValueDigit,
    ValueWholeNumber,
    UniqueTooFew,
    // Why the options of people, companies and records ask for none.
    ValueAddress,
    ValueDateRange,
    ValueDay,
    ValueAges,
    AgeWithAsOf,
    PeopleKinds,
    BirthDates,
    NoRegionBorn,
    PeopleOnlyNumbers,
    PeopleOnlyCompanies,
    InvalidNotRecords,
    // What a record's fields disagree in, as its check tells it.
    RecordBusiness,
    RecordPersonal,
    RecordNumber,
    RecordNumberHidden,
    RecordSexNeither,
    RecordSexDigit,
    RecordBirthDate,
    RecordFounded,
    RecordDate,
    RecordRocDate,
    RecordRocOtherDay,
    RecordLetterUntil,
    RecordLetterFrom,
    RecordCity,
    RecordDistrict,
    RecordPostalCode,
    RecordAddress,
    RecordLandline,
    RecordMobile,
    RecordEmail,
    RecordNameLatin,
    // The kinds as messages name them, in the order of nadrevo::AllKinds, then what each is.
    KindNational,
    KindResident,
    KindResidentOld,
    KindBusiness,
    KindCertificate,
    KindMobileBarcode,
    KindDonationCode,
    SummaryNational,
    SummaryResident,
    SummaryResidentOld,
    SummaryBusiness,
    SummaryCertificate,
    SummaryMobileBarcode,
    SummaryDonationCode,
    // The facts a number tells, in the order of their enumerators.
    SexMale,
    SexFemale,
    FormatCurrent,
    FormatEarlier,
    CategoryForeign,
    CategoryUnregisteredNational,
    CategoryHongKongMacao,
    CategoryMainlandChina,
    CategoryEarlierForeign,
    CategoryEarlierNationalOrChinese,
    RulesNeither,
    RulesCurrentOnly,
    RulesCurrentAndLegacy,
    // Each region as it is called today, A to Z.
    RegionTodayA,
    RegionTodayZ = RegionTodayA + 25,
    // The former names of regions, as the regions' renamings list them.
    FormerTaipeiCounty,
    FormerTaoyuanCounty,
    FormerTaichungCounty,
    FormerTainanCounty,
    FormerKaohsiungCounty,
    FormerYangmingshan,
    // The invisible characters a fault names, in the order of Invisibles.
    InvisibleControl,
    InvisibleZeroWidthSpace,
    InvisibleZeroWidthNonJoiner,
    InvisibleZeroWidthJoiner,
    InvisibleLeftToRightMark,
    InvisibleRightToLeftMark,
    InvisibleLeftToRightEmbedding,
    InvisibleRightToLeftEmbedding,
    InvisiblePopDirectionalFormatting,
    InvisibleLeftToRightOverride,
    InvisibleRightToLeftOverride,
    InvisibleLeftToRightIsolate,
    InvisibleRightToLeftIsolate,
    InvisibleFirstStrongIsolate,
    InvisiblePopDirectionalIsolate,
    InvisibleByteOrderMark,
    // Why a key file holds no key, and why a build does not mask.
    MaskKeyProblem,
    MaskingUnavailable,
    Count,
};

// The entry that stands Offset after First, such as a kind's name or a letter's place.
constexpr TText TextAfter(TText First, std::size_t Offset)
{
    return static_cast<TText>(static_cast<std::size_t>(First) + Offset);
}

// The entry that names a class of characters: they stand in the order of TClassName.
constexpr TText ClassText(TClassName Name)
{
    return TextAfter(TText::ClassDigit, static_cast<std::size_t>(Name));
}
static_assert(ClassText(TClassName::AfterLetter) == TText::ClassAfterLetter);

// How many times each placeholder {1} to {9} stands in Text, four bits each; a brace that opens
// no placeholder counts in the top bits.
constexpr std::uint64_t Placeholders(std::string_view Text)
{
    std::uint64_t Counts = 0;
    for (std::size_t I = 0; I < Text.size(); ++I)
        if (Text[I] == '{' || Text[I] == '}') {
            const bool Placeholder = Text[I] == '{' && I + 2 < Text.size() && Text[I + 1] >= '1' &&
                                     Text[I + 1] <= '9' && Text[I + 2] == '}';
            Counts += std::uint64_t{1} << (Placeholder ? 4 * (Text[I + 1] - '1') : 60);
            I += Placeholder ? 2 : 0;
        }
    return Counts;
}

// Whether two texts hold the same placeholders, each as often, and no stray brace: what the
// catalog's build checks of every entry's two languages.
constexpr bool SamePlaceholders(std::string_view One, std::string_view Other)
{
    return Placeholders(One) == Placeholders(Other) && Placeholders(One) >> 60 == 0;
}

// A catalog's row: an entry's id and its text in each language.
template <class TId> struct TEntryOf
{
    TId Id;
    std::string_view English, Chinese;
};
using TEntry = TEntryOf<TText>;

// The row's text in the language In.
template <class TId> constexpr std::string_view InLanguage(const TEntryOf<TId> &Row, Language In)
{
    return In == Language::TraditionalChinese ? Row.Chinese : Row.English;
}

// Place names are written as the government writes them today (臺 in the Chinese ones); the
// English ones keep the names nadrevo-cli has always printed.
inline constexpr TEntry Entries[] = {
    {TText::Blank, "is blank", "是空白的"},
    {TText::TooLong, "is {1} bytes long", "長達{1}個位元組"},
    {TText::NulByte, "contains a NUL byte", "含有 NUL 位元組"},
    {TText::NotUtf8, "is not UTF-8 text", "不是 UTF-8 文字"},
    {TText::ControlCharacter, "contains the control character {1}", "含有控制字元{1}"},
    {TText::InvisibleCharacter, "contains the invisible character {1} ({2})",
     "含有看不見的字元{1}（{2}）"},
    {TText::LengthNot, "{1} characters long, not {2}", "長度為{1}個字元，應為{2}"},
    {TText::LengthNotOne, "{1} character long, not {2}", "長度為{1}個字元，應為{2}"},
    {TText::LengthRange, "{1} to {2}", "{1}到{2}"},
    {TText::LengthNoKind, "{1} characters long, which fits no kind",
     "長度為{1}個字元，不符合任何種類"},
    {TText::LengthNoKindOne, "{1} character long, which fits no kind",
     "長度為{1}個字元，不符合任何種類"},
    {TText::Character, "character {1} '{2}' is not {3}", "第{1}個字元「{2}」不是{3}"},
    {TText::DidYouMean, "; did you mean {1}?", "，是否要輸入{1}？"},
    {TText::CheckDigit, "check digit {1} should be {2}", "檢查碼應為{2}，不是{1}"},
    {TText::ListComma, ", ", "、"},
    {TText::ListOr, " or ", "或"},
    {TText::ListAnd, " and ", "和"},
    {TText::KindNotAccepted, "a {1} number, not a kind asked for", "是{1}，不是所要的種類"},

    {TText::ClassDigit, "a digit", "數字"},
    {TText::ClassCapitalLetter, "a capital letter A to Z", "大寫字母 A 到 Z"},
    {TText::ClassNationalSex, "1 or 2", "1 或 2"},
    {TText::ClassResidentSex, "8 or 9", "8 或 9"},
    {TText::ClassSecondLetter, "A, B, C or D", "A、B、C 或 D"},
    {TText::ClassSlash, "'/'", "「/」"},
    {TText::ClassBarcode, "a digit, a capital letter, '+', '-' or '.'",
     "數字、大寫字母、「+」、「-」或「.」"},
    {TText::ClassFirst, "a capital letter, a digit or '/'", "大寫字母、數字或「/」"},
    {TText::ClassAfterLetter, "1, 2, 8, 9 or a capital letter", "1、2、8、9 或大寫字母"},

    {TText::CompleteLengthNoKind, "{1} characters long, which fits no kind with a check digit",
     "長度為{1}個字元，不符合任何有檢查碼的種類"},
    {TText::CompleteLengthNoKindOne, "{1} character long, which fits no kind with a check digit",
     "長度為{1}個字元，不符合任何有檢查碼的種類"},
    {TText::CompleteNoCheckDigit, "a {1} number, which has no check digit", "是{1}，沒有檢查碼"},
    {TText::CompleteMoreDigits, "{1} more digits needed", "還要{1}位數字"},
    {TText::CompleteMoreDigit, "{1} more digit needed", "還要{1}位數字"},
    {TText::CompleteKindsNoCheckDigit, "{1} numbers have no check digit", "{1}沒有檢查碼"},
    {TText::CompleteNoKind, "no kind to complete as", "沒有要補上檢查碼的種類"},

    {TText::DoesNotApply, "{1} does not apply to {2} numbers", "{2}不適用「{1}」"},
    {TText::DoesNotApplyNoCheckDigit,
     "{1} does not apply to {2} numbers, which have no check digit",
     "{2}沒有檢查碼，不適用「{1}」"},
    {TText::OptionRegion, "region", "地區"},
    {TText::OptionSex, "sex", "性別"},
    {TText::OptionCategories, "categories", "類別"},
    {TText::OptionCurrentRule, "the current rule", "現行規則"},
    {TText::OptionInvalidCheckDigit, "invalid check-digit", "錯誤的檢查碼"},
    {TText::BadRegions, "regions must be capital letters A to Z, none twice",
     "地區須為大寫字母 A 到 Z，不得重複"},
    {TText::BadCategories, "categories must be digits 0 to 9, none twice",
     "類別須為數字 0 到 9，不得重複"},
    {TText::DoesNotGoWith, "{1} does not go with {2}", "{1}不能與{2}並用"},
    {TText::NoKindNamed, "no kind {1}; the kinds are {2}", "沒有{1}這個種類；種類有{2}"},
    {TText::NoRegionNamed,
     "no region {1}; give a letter A to Z, a list text such as 台中市(B), a position 0 to 21, all, "
     "issued or any",
     "沒有{1}這個地區；請輸入字母 A 到 Z、清單上的文字（如「台中市(B)」）、位置 0 到 21、all、"
     "issued 或 any"},
    {TText::MustBeNot, "{1} must be {2}, not {3}", "{1}須為{2}，不是{3}"},
    {TText::NoSuchOption, "no option {1}; {2} takes {3}", "沒有{1}這個選項；{2}可用的有{3}"},
    {TText::TakesNone, "none", "無"},
    {TText::ValueDigit, "a digit 0 to 9", "數字 0 到 9"},
    {TText::ValueWholeNumber, "a whole number from {1} to {2}", "{1}到{2}的整數"},
    {TText::UniqueTooFew,
     "{1}unique: the options allow {2} distinct {3} numbers, fewer than {1}count {4}",
     "{1}unique：這些選項只有{2}個不同的{3}，少於{1}count {4}"},

    {TText::ValueAddress, "registered or anywhere", "registered 或 anywhere"},
    {TText::ValueDateRange,
     "FROM..TO, two days written YYYY-MM-DD from 1912-01-01 on, the first no later",
     "FROM..TO（兩個寫成 YYYY-MM-DD、1912-01-01 以後的日期，前者不晚於後者）"},
    {TText::ValueDay, "a day written YYYY-MM-DD", "寫成 YYYY-MM-DD 的日期"},
    {TText::ValueAges,
     "MIN-MAX or N, whole years up to 150, the first no more, of people born from 1912-01-01 on",
     "MIN-MAX 或 N（150 以內的整數歲數，前者不大於後者，且出生於 1912-01-01 以後）"},
    {TText::AgeWithAsOf, "{1} go together, so that a seed's people do not change with the day",
     "{1}須一起指定，同一個亂數種子產生的人才不會隨日期改變"},
    {TText::PeopleKinds, "people have {1} numbers, not {2} numbers", "人的號碼是{1}，不是{2}"},
    {TText::BirthDates,
     "the birth dates must run from a day from 1912-01-01 on to a day no earlier",
     "出生日期須從 1912-01-01 以後的某天起，到不早於該天的某天止"},
    {TText::NoRegionBorn,
     "none of the regions asked for gave numbers to people born between those dates",
     "所要的地區都未曾編配號碼給這段期間出生的人"},
    {TText::PeopleOnlyNumbers, "{1} applies to people, not numbers", "{1}只適用於人，不適用於號碼"},
    {TText::PeopleOnlyCompanies, "{1} applies to people, not companies",
     "{1}只適用於人，不適用於公司"},
    {TText::InvalidNotRecords, "invalid applies to numbers, not records",
     "invalid 只適用於號碼，不適用於人和公司"},

    {TText::RecordBusiness, "business", "營利事業統一編號"},
    {TText::RecordPersonal, "personal", "國民身分證統一編號或外來人口統一證號"},
    {TText::RecordNumber, "\"{1}\" is not a valid {2} number: {3}", "「{1}」不是有效的{2}：{3}"},
    {TText::RecordNumberHidden, "number is not a valid {1} number: {2}", "號碼不是有效的{1}：{2}"},
    {TText::RecordSexNeither, "sex \"{1}\" is neither male nor female",
     "性別「{1}」既不是 male 也不是 female"},
    {TText::RecordSexDigit, "sex is {1}, but the number's sex digit says {2}",
     "性別為{1}，但號碼的性別數字表示{2}"},
    {TText::RecordBirthDate, "birth_date", "出生日期"},
    {TText::RecordFounded, "founded", "設立日期"},
    {TText::RecordDate, "{1} \"{2}\" is not a day written YYYY-MM-DD from 1912-01-01 on",
     "{1}「{2}」不是寫成 YYYY-MM-DD、1912-01-01 以後的日期"},
    {TText::RecordRocDate,
     "birth_date_roc \"{1}\" is not a day written 080/01/02 or 民國 80 年 1 月 2 日",
     "民國出生日期「{1}」不是寫成 080/01/02 或民國 80 年 1 月 2 日的日期"},
    {TText::RecordRocOtherDay, "birth_date_roc \"{1}\" is another day than birth_date",
     "民國出生日期「{1}」與出生日期不是同一天"},
    {TText::RecordLetterUntil, "letter {1} was given to the newly born until {2}, not on {3}",
     "字母{1}只編配給{2}以前出生的人，不是{3}"},
    {TText::RecordLetterFrom, "letter {1} was given to the newly born from {2}, not on {3}",
     "字母{1}只編配給{2}起出生的人，不是{3}"},
    {TText::RecordCity, "city \"{1}\" is no city or county", "縣市「{1}」不是縣或市"},
    {TText::RecordDistrict, "district \"{1}\" is not in {2}", "鄉鎮市區「{1}」不在{2}"},
    {TText::RecordPostalCode, "postal code {1} is not {2} of {3}", "郵遞區號{1}不是{3}的{2}"},
    {TText::RecordAddress, "address \"{1}\" is not the city, district and street of the record",
     "地址「{1}」不是這筆資料的縣市、鄉鎮市區和街道"},
    {TText::RecordLandline, "landline {1} is not a number of {2}'s area: {3} and {4} digits",
     "市話{1}不是{2}的號碼：區碼{3}，共{4}位數字"},
    {TText::RecordMobile, "mobile \"{1}\" is not ten digits in a prefix operators use",
     "手機號碼「{1}」不是以電信業者所用字首開頭的十位數字"},
    {TText::RecordEmail,
     "e-mail \"{1}\" is not at example.com, example.org, example.net or under .test",
     "電子郵件「{1}」不在 example.com、example.org、example.net 或 .test 之下"},
    {TText::RecordNameLatin, "name_latin \"{1}\" is not how a passport writes {2}",
     "英文姓名「{1}」不是護照上{2}的寫法"},

    {TText::KindNational, "national", "國民身分證統一編號"},
    {TText::KindResident, "resident", "外來人口統一證號（新式）"},
    {TText::KindResidentOld, "resident-old", "外來人口統一證號（舊式）"},
    {TText::KindBusiness, "business", "營利事業統一編號"},
    {TText::KindCertificate, "certificate", "自然人憑證號碼"},
    {TText::KindMobileBarcode, "mobile-barcode", "電子發票手機條碼"},
    {TText::KindDonationCode, "donation-code", "電子發票捐贈碼"},
    {TText::SummaryNational,
     "國民身分證統一編號, the national identification number: a letter, 1 (male) or 2 "
     "(female), seven digits and a check digit",
     "國民身分證統一編號：一個字母、1（男）或 2（女）、七位數字及一位檢查碼"},
    {TText::SummaryResident,
     "外來人口統一證號, the resident certificate number since 2021: a letter, 8 (male) or 9 "
     "(female), a category digit, six digits and a check digit",
     "外來人口統一證號（2021 年起的新式）：一個字母、8（男）或 "
     "9（女）、一位類別數字、六位數字及一位"
     "檢查碼"},
    {TText::SummaryResidentOld,
     "外來人口統一證號, the resident certificate number before 2021 (valid until 2030-12-31): "
     "a letter, A, B, C or D, seven digits and a check digit",
     "外來人口統一證號（2021 年前的舊式，有效至 2030-12-31）：一個字母、A、B、C 或 D、七位數字及"
     "一位檢查碼"},
    {TText::SummaryBusiness,
     "營利事業統一編號, the business administration number: eight digits, the last a check "
     "digit",
     "營利事業統一編號：八位數字，最後一位為檢查碼"},
    {TText::SummaryCertificate,
     "自然人憑證, the citizen digital certificate's number: two capital letters and fourteen "
     "digits",
     "自然人憑證號碼：兩個大寫字母及十四位數字"},
    {TText::SummaryMobileBarcode,
     "電子發票手機條碼, the e-invoice mobile barcode: '/' and seven of 0-9, A-Z, '+', '-' and "
     "'.'",
     "電子發票手機條碼：「/」加上七個 0-9、A-Z、「+」、「-」或「.」"},
    {TText::SummaryDonationCode,
     "電子發票捐贈碼, the e-invoice donation code: three to seven digits",
     "電子發票捐贈碼：三到七位數字"},

    {TText::SexMale, "male", "男"},
    {TText::SexFemale, "female", "女"},
    {TText::FormatCurrent, "current, issued since 2021-01-02", "新式，2021-01-02 起核發"},
    {TText::FormatEarlier, "earlier, valid until 2030-12-31", "舊式，有效至 2030-12-31"},
    {TText::CategoryForeign, "foreign national or stateless", "外國人或無國籍人士"},
    {TText::CategoryUnregisteredNational, "national without household registration", "無戶籍國民"},
    {TText::CategoryHongKongMacao, "resident of Hong Kong or Macao", "香港或澳門居民"},
    {TText::CategoryMainlandChina, "resident of mainland China", "大陸地區人民"},
    {TText::CategoryEarlierForeign, "foreign national", "外國人"},
    {TText::CategoryEarlierNationalOrChinese,
     "national without household registration, or resident of mainland China, Hong Kong or "
     "Macao",
     "無戶籍國民，或大陸地區人民、香港或澳門居民"},
    {TText::RulesNeither, "none", "皆不符合"},
    {TText::RulesCurrentOnly, "current only (since 2023-04-01)", "僅符合現行規則（2023-04-01 起）"},
    {TText::RulesCurrentAndLegacy, "current and legacy", "符合現行及舊規則"},

    {TextAfter(TText::RegionTodayA, 0), "台北市", "臺北市"},
    {TextAfter(TText::RegionTodayA, 1), "台中市", "臺中市"},
    {TextAfter(TText::RegionTodayA, 2), "基隆市", "基隆市"},
    {TextAfter(TText::RegionTodayA, 3), "台南市", "臺南市"},
    {TextAfter(TText::RegionTodayA, 4), "高雄市", "高雄市"},
    {TextAfter(TText::RegionTodayA, 5), "新北市 (台北縣 until 2010)",
     "新北市（2010 年前為臺北縣）"},
    {TextAfter(TText::RegionTodayA, 6), "宜蘭縣", "宜蘭縣"},
    {TextAfter(TText::RegionTodayA, 7), "桃園市 (桃園縣 until 2014)",
     "桃園市（2014 年前為桃園縣）"},
    {TextAfter(TText::RegionTodayA, 8), "嘉義市", "嘉義市"},
    {TextAfter(TText::RegionTodayA, 9), "新竹縣", "新竹縣"},
    {TextAfter(TText::RegionTodayA, 10), "苗栗縣", "苗栗縣"},
    {TextAfter(TText::RegionTodayA, 11), "台中市 (台中縣 until 2010)",
     "臺中市（2010 年前為臺中縣）"},
    {TextAfter(TText::RegionTodayA, 12), "南投縣", "南投縣"},
    {TextAfter(TText::RegionTodayA, 13), "彰化縣", "彰化縣"},
    {TextAfter(TText::RegionTodayA, 14), "新竹市", "新竹市"},
    {TextAfter(TText::RegionTodayA, 15), "雲林縣", "雲林縣"},
    {TextAfter(TText::RegionTodayA, 16), "嘉義縣", "嘉義縣"},
    {TextAfter(TText::RegionTodayA, 17), "台南市 (台南縣 until 2010)",
     "臺南市（2010 年前為臺南縣）"},
    {TextAfter(TText::RegionTodayA, 18), "高雄市 (高雄縣 until 2010)",
     "高雄市（2010 年前為高雄縣）"},
    {TextAfter(TText::RegionTodayA, 19), "屏東縣", "屏東縣"},
    {TextAfter(TText::RegionTodayA, 20), "花蓮縣", "花蓮縣"},
    {TextAfter(TText::RegionTodayA, 21), "台東縣", "臺東縣"},
    {TextAfter(TText::RegionTodayA, 22), "金門縣", "金門縣"},
    {TextAfter(TText::RegionTodayA, 23), "澎湖縣", "澎湖縣"},
    {TextAfter(TText::RegionTodayA, 24), "台北市 (陽明山管理局 until 1974)",
     "臺北市（1974 年前為陽明山管理局）"},
    {TextAfter(TText::RegionTodayA, 25), "連江縣", "連江縣"},

    {TText::FormerTaipeiCounty, "台北縣", "臺北縣"},
    {TText::FormerTaoyuanCounty, "桃園縣", "桃園縣"},
    {TText::FormerTaichungCounty, "台中縣", "臺中縣"},
    {TText::FormerTainanCounty, "台南縣", "臺南縣"},
    {TText::FormerKaohsiungCounty, "高雄縣", "高雄縣"},
    {TText::FormerYangmingshan, "陽明山管理局", "陽明山管理局"},

    {TText::InvisibleControl, "control character", "控制字元"},
    {TText::InvisibleZeroWidthSpace, "zero width space", "零寬空格"},
    {TText::InvisibleZeroWidthNonJoiner, "zero width non-joiner", "零寬不連字"},
    {TText::InvisibleZeroWidthJoiner, "zero width joiner", "零寬連字"},
    {TText::InvisibleLeftToRightMark, "left-to-right mark", "由左至右標記"},
    {TText::InvisibleRightToLeftMark, "right-to-left mark", "由右至左標記"},
    {TText::InvisibleLeftToRightEmbedding, "left-to-right embedding", "由左至右嵌入"},
    {TText::InvisibleRightToLeftEmbedding, "right-to-left embedding", "由右至左嵌入"},
    {TText::InvisiblePopDirectionalFormatting, "pop directional formatting", "結束方向格式"},
    {TText::InvisibleLeftToRightOverride, "left-to-right override", "由左至右覆寫"},
    {TText::InvisibleRightToLeftOverride, "right-to-left override", "由右至左覆寫"},
    {TText::InvisibleLeftToRightIsolate, "left-to-right isolate", "由左至右隔離"},
    {TText::InvisibleRightToLeftIsolate, "right-to-left isolate", "由右至左隔離"},
    {TText::InvisibleFirstStrongIsolate, "first strong isolate", "首個強字元隔離"},
    {TText::InvisiblePopDirectionalIsolate, "pop directional isolate", "結束方向隔離"},
    {TText::InvisibleByteOrderMark, "zero width no-break space (byte-order mark)",
     "零寬不換行空格（位元組順序記號）"},

    {TText::MaskKeyProblem, MaskKeyProblemText,
     "金鑰為 64 位十六進位數字，即 nadrevo-cli mask --new-key 寫出的格式"},
    {TText::MaskingUnavailable, MaskingUnavailableText,
     "這個版本的 Nadrevo 無法遮罩號碼：遮罩需要密碼學函式庫，而 Windows 版、WebAssembly 版和 "
     "Python wheel 都不含這個函式庫"},
};

// The first row out of step: out of the order of its ids, empty in a language, or with other
// placeholders in one language than in the other; the count when none is. A failed check names it.
template <class TRow, std::size_t Count>
constexpr std::size_t FirstOutOfStep(const TRow (&Rows)[Count])
{
    for (std::size_t I = 0; I < Count; ++I) {
        const TRow &Row = Rows[I];
        if (static_cast<std::size_t>(Row.Id) != I || Row.English.empty() || Row.Chinese.empty() ||
            !SamePlaceholders(Row.English, Row.Chinese))
            return I;
    }
    return Count;
}
static_assert(FirstOutOfStep(Entries) == static_cast<std::size_t>(TText::Count),
              "each entry, in the order of TText, in both languages with the same placeholders");

// The entry as it stands, placeholders included; for a phrase without any.
constexpr std::string_view CatalogText(TText Id, Language In)
{
    return InLanguage(Entries[static_cast<std::size_t>(Id)], In);
}

// The kind as messages name it: "national" in English, "國民身分證統一編號" in Chinese.
constexpr std::string_view KindText(Kind Of, Language In)
{
    return CatalogText(TextAfter(TText::KindNational, static_cast<std::size_t>(Of)), In);
}

// Whether Chinese sets a space between two characters: between a Chinese character and an ASCII
// letter, digit or sign, as Taiwanese technical writing spaces them, and nowhere else (not
// between Chinese characters, nor beside full-width punctuation). The Chinese entries are
// written without those spaces beside their placeholders, and AppendText puts them in, since
// only the values tell which script stands there.
constexpr bool SpacedInChinese(char32_t Before, char32_t After)
{
    const auto Han = [](char32_t Code) {
        return (Code >= 0x3400 && Code <= 0x9FFF) || (Code >= 0xF900 && Code <= 0xFAFF) ||
               (Code >= 0x20000 && Code <= 0x3FFFF);
    };
    const auto Ascii = [](char32_t Code) { return Code > 0x20 && Code < 0x7F; };
    return (Han(Before) && Ascii(After)) || (Ascii(Before) && Han(After));
}

// The first and the last character of a text; 0 where there is none or it is broken.
constexpr char32_t FirstCharacter(std::string_view Text)
{
    const std::size_t Length = Utf8SequenceLength(Text);
    return Length == 0 ? 0 : Utf8CodePoint(Text.substr(0, Length));
}

constexpr char32_t LastCharacter(std::string_view Text)
{
    std::size_t At = Text.size();
    while (At > 0 && Text.size() - At < 4 &&
           (static_cast<unsigned char>(Text[At - 1]) & 0xC0) == 0x80)
        --At;
    if (At == 0)
        return 0;
    --At;
    return Utf8SequenceLength(Text.substr(At)) == Text.size() - At ? FirstCharacter(Text.substr(At))
                                                                   : 0;
}

// Appends Piece to Out; in Chinese with a space first where what was written since From ends,
// and Piece begins, as SpacedInChinese says.
inline void AppendSpaced(std::string &Out, std::size_t From, std::string_view Piece, Language In)
{
    if (In == Language::TraditionalChinese && Out.size() > From &&
        SpacedInChinese(LastCharacter(Out), FirstCharacter(Piece)))
        Out.push_back(' ');
    Out.append(Piece);
}

// Appends the entry to Out with each placeholder {N} replaced by the Nth of Values: an entry of
// this catalog, or of one beside it whose ids have a CatalogText of their own.
template <class TId>
void AppendText(std::string &Out, TId Id, Language In,
                std::initializer_list<std::string_view> Values = {})
{
    const std::string_view Text = CatalogText(Id, In);
    const std::size_t Start = Out.size();
    std::size_t From = 0;
    for (std::size_t At; (At = Text.find('{', From)) != std::string_view::npos; From = At + 3) {
        AppendSpaced(Out, Start, Text.substr(From, At - From), In);
        const auto Index = static_cast<std::size_t>(Text[At + 1] - '1');
        if (Index < Values.size())
            AppendSpaced(Out, Start, Values.begin()[Index], In);
    }
    AppendSpaced(Out, Start, Text.substr(From), In);
}

// The entry with its placeholders filled, as a text of its own.
template <class TId>
std::string FilledText(TId Id, Language In, std::initializer_list<std::string_view> Values = {})
{
    std::string Text;
    AppendText(Text, Id, In, Values);
    return Text;
}

// The names as the language lists them: "a, b or c" (Last ListOr) or "a, b and c" (ListAnd);
// "a、b 或 c" in Chinese, and "甲、乙或丙".
template <class TNames>
std::string ListText(const TNames &Names, Language In, TText Last = TText::ListOr)
{
    std::string Text;
    std::size_t I = 0;
    for (const auto &Name : Names) {
        if (I > 0)
            AppendSpaced(Text, 0,
                         CatalogText(I + 1 == std::size(Names) ? Last : TText::ListComma, In), In);
        AppendSpaced(Text, 0, Name, In);
        ++I;
    }
    return Text;
}

// The entries of the invisible characters stand in the order of Invisibles, one a row.
static_assert(TextAfter(TText::InvisibleControl, std::size(Invisibles) - 1) ==
              TText::InvisibleByteOrderMark);

// The name of a character that shows as nothing or reorders what follows ("control character"
// for U+0080 to U+009F), in the language; empty for any other character.
constexpr std::string_view Utf8InvisibleName(char32_t Code, Language In = Language::English)
{
    const std::size_t Index = Utf8InvisibleIndex(Code);
    return Index < std::size(Invisibles)
               ? CatalogText(TextAfter(TText::InvisibleControl, Index), In)
               : std::string_view{};
}

} // namespace detail
NADREVO_END_NAMESPACE
