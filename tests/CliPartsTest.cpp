#include "cli/InputEncoding.h"
#include "cli/Language.h"
#include "cli/LineReader.h"
#include "cli/MaskDocument.h"
#include "cli/OptionValues.h"
#include "tests/ScratchFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as POSIX has it.
TEST(LocaleLanguage, TakesTheFirstSettingInPosixOrder)
{
    constexpr auto Chinese = nadrevo::Language::TraditionalChinese;
    constexpr auto English = nadrevo::Language::English;
    const struct
    {
        const char *All, *Messages, *Lang;
        nadrevo::Language Expected;
    } Cases[] = {
        {nullptr, nullptr, "zh_TW.UTF-8", Chinese},
        {nullptr, nullptr, "zh_TW", Chinese},
        {nullptr, nullptr, "zh_Hant_TW.UTF-8", Chinese},
        {nullptr, "zh_TW.Big5", "en_US.UTF-8", Chinese},
        {"C", nullptr, "zh_TW.UTF-8", English},
        {"", "", "zh_TW.UTF-8", Chinese},
        {"en_US.UTF-8", "zh_TW.UTF-8", nullptr, English},
        {nullptr, nullptr, "zh_CN.UTF-8", English},
        {nullptr, nullptr, "zh_TWX", English},
        {nullptr, nullptr, nullptr, English},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(LocaleLanguage(Case.All, Case.Messages, Case.Lang), Case.Expected)
            << (Case.All ? Case.All : "-") << " " << (Case.Messages ? Case.Messages : "-") << " "
            << (Case.Lang ? Case.Lang : "-");
}

namespace {

// The lines a reader keeping at most MaxKept bytes gives for Input, as "text" or "#length".
std::vector<std::string> ReadAll(const std::string &Input, std::size_t MaxKept)
{
    const TScratchFile File;
    if (!File.Get())
        return {};
    std::fwrite(Input.data(), 1, Input.size(), File.Get());
    std::rewind(File.Get());
    TLineReader Reader(File.Get(), MaxKept);
    std::vector<std::string> Lines;
    while (const auto Line = Reader.Next())
        Lines.push_back(Line->Text.empty() && Line->Length > 0 ? "#" + std::to_string(Line->Length)
                                                               : std::string(Line->Text));
    EXPECT_FALSE(Reader.Failed());
    return Lines;
}

} // namespace

TEST(LineReader, SplitsLinesAndKeepsALastLineWithoutNewline)
{
    EXPECT_EQ(ReadAll("", 16), std::vector<std::string>{});
    EXPECT_EQ(ReadAll("\n", 16), std::vector<std::string>{""});
    EXPECT_EQ(ReadAll("a\n\nb", 16), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ReadAll("a\0b\n"s, 16), std::vector<std::string>{"a\0b"s});
}

TEST(LineReader, ReportsLongLinesByLengthAcrossBufferRefills)
{
    // The buffer holds 64 KiB, so these lines straddle refills.
    const std::string Short(200, 's');
    const std::string Input =
        Short + "\n" + std::string(3'000'000, 'x') + "\n" + Short + "\n" + std::string(70'000, 'y');
    EXPECT_EQ(ReadAll(Input, 256), (std::vector<std::string>{Short, "#3000000", Short, "#70000"}));
    EXPECT_EQ(ReadAll(std::string(257, 'z') + "\nok", 256),
              (std::vector<std::string>{"#257", "ok"}));
}

TEST(LineReader, ReadsLineEndsAndEncodingsAsWindowsWritesThem)
{
    const struct
    {
        std::string Input;
        std::vector<std::string> Lines;
    } Cases[] = {
        {"a\rb\r\nc\n\rd\r", {"a", "b", "c", "", "d"}},
        {"\xEF\xBB\xBF"
         "A1\nB2",
         {"A1", "B2"}},
        {"\xFF\xFE"
         "A\0\r\0\n\0\x30\x75\x3D\xD8\x00\xDE"s,
         {"A", "\xE7\x94\xB0\xF0\x9F\x98\x80"}},
        {"\xFE\xFF\0A\0\r\0B"s, {"A", "B"}},
        // A lone surrogate and an odd last byte each become U+FFFD.
        {"\xFF\xFE\x00\xDC\x41"s, {"\xEF\xBF\xBD\xEF\xBF\xBD"}},
        // A mark only at the very start counts.
        {"A\n\xEF\xBB\xBF"
         "B",
         {"A", "\xEF\xBB\xBF"
               "B"}},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(ReadAll(Case.Input, 16), Case.Lines) << testing::PrintToString(Case.Input);
}

TEST(LineReader, ReadsUtf16AndLoneCrsAcrossBufferRefills)
{
    std::string Utf16 = "\xFF\xFE", LoneCr;
    std::vector<std::string> Expected;
    for (int I = 0; I < 30'000; ++I) {
        Expected.push_back(I % 3 == 0 ? "\xF0\x9F\x98\x80" + std::to_string(I) : std::to_string(I));
        if (I % 3 == 0)
            Utf16 += "\x3D\xD8\x00\xDE"s;
        for (const char Digit : std::to_string(I))
            Utf16 += std::string{Digit, '\0'};
        Utf16 += I % 2 == 0 ? "\r\0\n\0"s : "\r\0"s;
        LoneCr += Expected.back() + "\r";
    }
    EXPECT_EQ(ReadAll(Utf16, 256), Expected);
    EXPECT_EQ(ReadAll(LoneCr, 256), Expected);
}

TEST(InputEncoding, NamesWhatInputThatIsNotUtf8LooksLike)
{
    const struct
    {
        std::string Start;
        const char *Named; // none for UTF-8
    } Cases[] = {
        {"A123456789\n\xE5\x8F\xB0", nullptr},
        {"A123\xE5\x8F", nullptr}, // cut short by the end of what was read
        {"A\0"
         "1\0"
         "2\0\r\0\n\0"s,
         "UTF-16LE without a byte-order mark"},
        {"\0A\0"
         "1\0"
         "2\0\n"s,
         "UTF-16BE without a byte-order mark"},
        {"A1\n\xA5\x78\xA4\xA4\n", "Big5 (code page 950)"},
        {"A1\n\xE9t\xE9\n", "is not UTF-8; convert it"},
    };
    for (const auto &Case : Cases) {
        const auto Found = ForeignEncoding(Case.Start);
        if (!Case.Named) {
            EXPECT_FALSE(Found) << ForeignEncodingText(*Found, nadrevo::Language::English);
            continue;
        }
        ASSERT_TRUE(Found) << Case.Named;
        const std::string Named = ForeignEncodingText(*Found, nadrevo::Language::English);
        EXPECT_NE(Named.find(Case.Named), std::string::npos) << Named;
    }
}

TEST(LineReader, KeepsShortLinesWholeAtEveryBufferBoundary)
{
    std::string Input;
    std::vector<std::string> Expected;
    for (int I = 0; Input.size() < 200'000; ++I) {
        Expected.push_back(std::string(static_cast<std::size_t>(I % 23), 'a' + I % 26));
        Input += Expected.back() + "\n";
    }
    EXPECT_EQ(ReadAll(Input, 256), Expected);
}

namespace {

// A stand-in for the two numbers the fixtures hold, the lookalike counted, and every other word
// left: what masking a document does with a masker's answers.
TStandIn FakeMasking(std::string_view Candidate)
{
    if (Candidate == "A123456789")
        return {"Z999999999"};
    if (Candidate == "04595252")
        return {"11111111"};
    return {{}, Candidate == "A123456788"};
}

} // namespace

// Words inside sentences, beside Chinese characters and punctuation: only the numbers change.
TEST(MaskDocument, ReplacesOnlyWholeWordsInText)
{
    const struct
    {
        std::string_view Line, Masked;
        std::uint64_t Replaced, Left;
    } Cases[] = {
        {"身分證A123456789，電話", "身分證Z999999999，電話", 1, 0},
        {"(A123456789) A123456788.\r\n", "(Z999999999) A123456788.\r\n", 1, 1},
        {"XA123456789 A1234567890 a123456789", "XA123456789 A1234567890 a123456789", 0, 0},
        {"04595252/A123456789", "11111111/Z999999999", 2, 0},
    };
    for (const auto &Case : Cases) {
        std::string Out;
        TMaskTally Tally;
        MaskTextLine(Case.Line, false, FakeMasking, Out, Tally);
        EXPECT_EQ(Out, Case.Masked);
        EXPECT_EQ(Tally.Replaced, Case.Replaced) << Case.Line;
        EXPECT_EQ(Tally.Left, Case.Left) << Case.Line;
    }
}

// Quoted fields, a quoted header name, blanks, a field over two lines, a blank line, an invalid
// number and other columns: only the named column's numbers change.
TEST(MaskDocument, MasksOnlyTheNamedCsvColumn)
{
    const std::vector<std::string_view> Lines{"\xEF\xBB\xBFname,\"id\",note\r\n",
                                              "\"Lin, A123456789\",A123456789,\"a \"\"b\"\"\"\r\n",
                                              "\r\n",
                                              "x, A123456789 ,A123456789\r\n",
                                              "y,\"A123456788\",\"two\n",
                                              "lines\"\n",
                                              "z,\"A123456789\""};
    TCsvColumns Columns;
    EXPECT_EQ(Columns.ReadHeader(Lines[0], {"nome"}), "nome");
    EXPECT_EQ(Columns.ReadHeader(Lines[0], {"id"}), "");
    std::string Out, Record;
    TMaskTally Tally;
    for (std::size_t I = 1; I < Lines.size(); ++I) {
        Record += Lines[I];
        if (CsvRecordOpen(Record))
            continue;
        Columns.Mask(Record, FakeMasking, Out, Tally);
        Record.clear();
    }
    EXPECT_EQ(Out, "\"Lin, A123456789\",Z999999999,\"a \"\"b\"\"\"\r\n\r\nx, Z999999999 "
                   ",A123456789\r\ny,\"A123456788\",\"two\nlines\"\nz,\"Z999999999\"");
    EXPECT_EQ(Tally.Replaced, 3u);
    EXPECT_EQ(Tally.Left, 1u);
}

TEST(MaskDocument, MasksOnlyTheNamedJsonFields)
{
    const struct
    {
        std::string_view Line, Masked;
        bool Object;
    } Cases[] = {
        {"{\"id\": \"A123456789\", \"n\": {\"id\": [\"A123456789\", 1]}, \"m\": \"A123456789\"}\n",
         "{\"id\": \"Z999999999\", \"n\": {\"id\": [\"A123456789\", 1]}, \"m\": \"A123456789\"}\n",
         true},
        {"{ \"n\" : null , \"id\" : \"A123456788\" }\r\n",
         "{ \"n\" : null , \"id\" : \"A123456788\" }\r\n", true},
        {"\n", "\n", true},
        {"{\"id\": \"A1234\\u0035\"}", "{\"id\": \"A1234\\u0035\"}", true},
        {"[\"A123456789\"]\n", "[\"A123456789\"]\n", false},
        {"{\"id\": \"A123456789\"\n", "{\"id\": \"A123456789\"\n", false},
    };
    for (const auto &Case : Cases) {
        std::string Out;
        TMaskTally Tally;
        EXPECT_EQ(MaskJsonLine(Case.Line, {"id"}, FakeMasking, Out, Tally), Case.Object)
            << Case.Line;
        EXPECT_EQ(Out, Case.Masked);
    }
}
