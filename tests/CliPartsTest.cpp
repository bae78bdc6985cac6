#include "cli/LineReader.h"
#include "cli/OptionValues.h"
#include "cli/Printable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace std::string_literals;

TEST(ParseNumbers, RefuseAnythingButPlainDigitsInRange)
{
    EXPECT_EQ(ParseCount("1"), 1u);
    EXPECT_EQ(ParseCount("18446744073709551615"), 18446744073709551615u);
    EXPECT_EQ(ParseSeed("0"), 0u);
    EXPECT_EQ(ParseSeed("4294967295"), 4294967295u);
    for (const char *Bad : {"0", "-1", "+1", "1.5", "1e3", "18446744073709551616", " 1", "", "x"})
        EXPECT_FALSE(ParseCount(Bad)) << Bad;
    for (const char *Bad : {"-1", "4294967296", "0x10", "", "1 "})
        EXPECT_FALSE(ParseSeed(Bad)) << Bad;
}

TEST(Printable, EscapesWhatATerminalWouldActOn)
{
    EXPECT_EQ(Printable("台中市(B)"), "台中市(B)");
    EXPECT_EQ(Printable("\x1b[2J"), "\\x1B[2J");
    EXPECT_EQ(Printable("a\xff"
                        "b\n"),
              "a\\xFFb\\x0A");
    EXPECT_EQ(Printable(std::string(100, 'x')), std::string(64, 'x') + "...");
}

namespace {

// The lines a reader keeping at most MaxKept bytes gives for Input, as "text" or "#length".
std::vector<std::string> ReadAll(const std::string &Input, std::size_t MaxKept)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> File(std::tmpfile(), &std::fclose);
    std::fwrite(Input.data(), 1, Input.size(), File.get());
    std::rewind(File.get());
    TLineReader Reader(File.get(), MaxKept);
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
