/*
 * Holds the wording nadrevo-cli prints around the library's messages, in a table checked at
 * compile time. An id is cast straight to the index of its row, CatalogText picks the English or
 * the Chinese text there, and the AppendText and FilledText templates of messages/Catalog.h fill
 * in the placeholders. The enum and the table must therefore change together and keep the same
 * order, or the static assertion stops the build.
 */
#pragma once

// nadrevo-cli's own words, in each language, beside the library's catalog: a table of their own,
// so that what the window, the npm package and the page build of the library holds none of them.

#include "messages/Catalog.h"

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The values run from 0 without gaps, and each is also a row number: a new id needs its row at the
// same position in CliEntries.
enum class TCliText : std::uint8_t
{
    // Its words around the library's messages and phrases.
    TooLongUnread,
    // Its texts start with a space so that they can follow other words. AppendSpaced adds none in
    // English, and in Chinese it does not double this one, since SpacedInChinese does not count a
    // space as ASCII.
    Valid,
    Invalid,
    // The Chinese text needs no space of its own: its full-width brackets set the value off, and
    // SpacedInChinese puts no space beside them.
    OfKind,
    Because,
    // AppendText looks for placeholders in the entry only, so a value that itself contains {1} is
    // copied as it stands.
    Typed,
    Argument,
    Line,
    ArgumentNumber,
    // With 12 as {1}, the Chinese entry gives "第 12 行": AppendSpaced puts in both spaces, so the
    // entry must not hold them.
    LineNumber,
    NoNumbers,
    // check's, of the lines it reads.
    RecordLine,
    RecordTooLong,
    HeaderQuoteOpen,
    NotJsonObject,
    // {1} is the line's count and {2} the header's. The build compares the two languages, not the
    // calls: values in the wrong order still compile, and one left out leaves a gap in the
    // message.
    FieldCount,
    FieldsUnquoted,
    NoRecords,
    // nadrevo-cli's refusals of its own options, and what failed around its input and output.
    NoCommand,
    SeeHelp,
    CannotWrite,
    CannotRead,
    BomCsvOnly,
    WorkbookRows,
    FieldNotText,
    FormatNeedsField,
    NoColumn,
    NoKey,
    KeyUnreadable,
    Keyless,
    RandomFailed,
    // AppendText knows no plurals, so the caller picks between this id and the next by the count.
    // The Chinese texts of such a pair are alike, which the table's check allows.
    LeftWord,
    LeftWords,
    LeftValue,
    LeftValues,
    LeftLine,
    LeftLines,
    // {1} stands twice in each language, as Placeholders counts how often each one occurs, not
    // just whether it does.
    Utf16Unmarked,
    Big5,
    // Capital words such as ENCODING, FILE and NAME are printed as they are, for the reader to
    // replace; only digits in braces are filled.
    NotUtf8,
    // decode's field names, in the order they are shown, then its verdicts.
    FieldKind,
    FieldFormat,
    FieldLetter,
    FieldRegion,
    FieldSex,
    FieldCategory,
    FieldRules,
    FieldSerial,
    FieldCheckDigit,
    FieldValid,
    Yes,
    No,
    Undecoded,
    // Has no row: it must stay last, as the number of rows the assertion expects.
    Count,
};

using TCliEntry = TEntryOf<TCliText>;

// The views point into string literals, so a text taken from here stays valid for the whole run.
inline constexpr TCliEntry CliEntries[] = {
    {TCliText::TooLongUnread, "is too long", "太長"},
    {TCliText::Valid, " valid", " 有效"},
    {TCliText::Invalid, " invalid", " 無效"},
    {TCliText::OfKind, " {1}", "（{1}）"},
    {TCliText::Because, ": {1}", "：{1}"},
    {TCliText::Typed, " (typed \"{1}\")", "（輸入為「{1}」）"},
    {TCliText::Argument, "argument {1} {2}", "第{1}個參數{2}"},
    {TCliText::Line, "line {1} {2}", "第{1}行{2}"},
    {TCliText::ArgumentNumber, "argument {1} \"{2}\": {3}", "第{1}個參數「{2}」：{3}"},
    {TCliText::LineNumber, "line {1} \"{2}\": {3}", "第{1}行「{2}」：{3}"},
    {TCliText::NoNumbers, "no numbers: give them as arguments, or one a line on standard input",
     "沒有號碼：請以參數給出，或由標準輸入每行一個"},
    {TCliText::RecordLine, "line {1}: {2}", "第{1}行：{2}"},
    {TCliText::RecordTooLong, "the line is too long to be a record", "這一行太長，不是一筆資料"},
    {TCliText::HeaderQuoteOpen, "the CSV header leaves a quote open", "CSV 標題列的引號沒有結束"},
    {TCliText::NotJsonObject, "the line is not a JSON object", "這一行不是 JSON 物件"},
    {TCliText::FieldCount, "the line has {1} fields where the header has {2}",
     "這一行有{1}個欄位，標題列有{2}個"},
    {TCliText::FieldsUnquoted, "the line has unquoted fields where the header has {1}",
     "這一行的引號沒有結束，標題列有{1}個欄位"},
    {TCliText::NoRecords,
     "no records: give people or companies on standard input, as CSV with its header or as JSON "
     "lines",
     "沒有資料：請由標準輸入給出人或公司，格式為含標題列的 CSV 或每行一個 JSON 物件"},
    {TCliText::NoCommand, "no command {1}; the commands are {2}", "沒有{1}這個指令；指令有{2}"},
    {TCliText::SeeHelp, "{1} (see nadrevo-cli --help)", "{1}（請參閱 nadrevo-cli --help）"},
    {TCliText::CannotWrite, "cannot write the output: {1}", "無法寫入輸出：{1}"},
    {TCliText::CannotRead, "cannot read standard input: {1}", "無法讀取標準輸入：{1}"},
    {TCliText::BomCsvOnly, "--bom applies to --format csv only", "--bom 只適用於 --format csv"},
    {TCliText::WorkbookRows,
     "--format xlsx holds at most {1} numbers, a sheet's rows below its header",
     "--format xlsx 最多只能放{1}個號碼，也就是一張工作表標題列以下的列數"},
    {TCliText::FieldNotText, "--field applies to --format csv and jsonl",
     "--field 只適用於 --format csv 和 jsonl"},
    {TCliText::FormatNeedsField, "--format {1} needs --field NAME for the column of numbers",
     "--format {1}需要以 --field NAME 指出號碼所在的欄位"},
    {TCliText::NoColumn, "--field: no column {1} in the CSV header",
     "--field：CSV 標題列中沒有{1}這個欄位"},
    {TCliText::NoKey,
     "no key: give --key-file FILE or set NADREVO_MASK_KEY_FILE (nadrevo-cli mask --new-key > "
     "FILE makes one)",
     "沒有金鑰：請指定 --key-file FILE 或設定 NADREVO_MASK_KEY_FILE（用 nadrevo-cli mask "
     "--new-key > FILE 可產生一個）"},
    {TCliText::KeyUnreadable, "cannot read the key file {1}: {2}", "無法讀取金鑰檔{1}：{2}"},
    {TCliText::Keyless, "the key file {1} holds no key: {2}", "金鑰檔{1}中沒有金鑰：{2}"},
    {TCliText::RandomFailed, "the system's random source failed", "系統的亂數來源發生錯誤"},
    {TCliText::LeftWord, "left as they were: {1} word that fails only by its check digit",
     "保留原樣：{1}個只有檢查碼錯誤的詞"},
    {TCliText::LeftWords, "left as they were: {1} words that fail only by their check digit",
     "保留原樣：{1}個只有檢查碼錯誤的詞"},
    {TCliText::LeftValue, "left as they were: {1} value of the fields that is no valid number",
     "保留原樣：{1}個不是有效號碼的欄位值"},
    {TCliText::LeftValues, "left as they were: {1} values of the fields that are no valid number",
     "保留原樣：{1}個不是有效號碼的欄位值"},
    {TCliText::LeftLine, "left as they were: {1} line that is no JSON object",
     "保留原樣：{1}行不是 JSON 物件"},
    {TCliText::LeftLines, "left as they were: {1} lines that are no JSON object",
     "保留原樣：{1}行不是 JSON 物件"},
    {TCliText::Utf16Unmarked,
     "standard input looks like {1} without a byte-order mark; convert it to UTF-8 first (iconv "
     "-f {1} -t UTF-8, or in PowerShell: Get-Content FILE | Set-Content -Encoding utf8 NEWFILE)",
     "標準輸入似乎是沒有位元組順序記號的{1}；請先轉換為 UTF-8（iconv -f {1} -t UTF-8，或在 "
     "PowerShell 中執行 Get-Content FILE | Set-Content -Encoding utf8 NEWFILE）"},
    {TCliText::Big5,
     "standard input is not UTF-8; it looks like Big5 (code page 950). Convert it first (iconv -f "
     "BIG5 -t UTF-8, or save it as UTF-8)",
     "標準輸入不是 UTF-8，似乎是 Big5（字碼頁 950）。請先轉換（iconv -f BIG5 -t UTF-8，或另存為 "
     "UTF-8）"},
    {TCliText::NotUtf8,
     "standard input is not UTF-8; convert it to UTF-8 first (iconv -f ENCODING -t UTF-8, or save "
     "it as UTF-8)",
     "標準輸入不是 UTF-8，請先轉換為 UTF-8（iconv -f ENCODING -t UTF-8，或另存為 UTF-8）"},
    {TCliText::FieldKind, "kind", "種類"},
    {TCliText::FieldFormat, "format", "格式"},
    {TCliText::FieldLetter, "letter", "字母"},
    {TCliText::FieldRegion, "region", "地區"},
    {TCliText::FieldSex, "sex", "性別"},
    {TCliText::FieldCategory, "category", "類別"},
    {TCliText::FieldRules, "rules", "檢查規則"},
    {TCliText::FieldSerial, "serial", "流水號"},
    {TCliText::FieldCheckDigit, "check digit", "檢查碼"},
    {TCliText::FieldValid, "valid", "有效"},
    {TCliText::Yes, "yes", "是"},
    {TCliText::No, "no: {1}", "否：{1}"},
    {TCliText::Undecoded, "invalid: {1}", "無效：{1}"},
};
// If the rows of Valid and Invalid were swapped, row 1 would hold id 2 and the result would be 1
// instead of Count. A missing last row also fails, as the result is then the shorter table's size.
static_assert(FirstOutOfStep(CliEntries) == static_cast<std::size_t>(TCliText::Count),
              "each entry, in the order of TCliText, in both languages with the same placeholders");

// AppendText and FilledText are defined before this overload and find it through the namespace of
// TCliText, so both must stay in detail.
constexpr std::string_view CatalogText(TCliText Id, Language In)
{
    // No bounds check here: Id must name a row, so Count must not be passed.
    return InLanguage(CliEntries[static_cast<std::size_t>(Id)], In);
}

} // namespace detail
NADREVO_END_NAMESPACE
