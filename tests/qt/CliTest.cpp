// End to end: the built nadrevo-cli, run as a script would run it.
#include "CliRun.h"

#include "generation/IdNumber.h"
#include "generation/RegionCode.h"
#include "generation/RegionListText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace nadrevo::detail;

namespace {

QByteArray Utf8(std::string_view Text)
{
    return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

// A usage error: one line on the error stream, nothing on the output, status 2.
void ExpectUsageError(const TCliRun &Run, const char *Mentions)
{
    EXPECT_EQ(Run.Status, 2);
    EXPECT_TRUE(Run.Out.isEmpty()) << Run.Out.constData();
    EXPECT_TRUE(Run.Err.startsWith("nadrevo-cli: ")) << Run.Err.constData();
    EXPECT_EQ(Run.Err.count('\n'), 1) << Run.Err.constData();
    EXPECT_TRUE(Run.Err.contains(Mentions)) << Run.Err.constData();
}

} // namespace

TEST(Cli, PrintsItsVersionAndHelp)
{
    const TCliRun Version = RunCli({"--version"});
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out, "nadrevo-cli 1.21\n");
    const TCliRun Help = RunCli({"--help"});
    EXPECT_EQ(Help.Status, 0);
    for (const char *Command : {"generate", "validate", "decode", "regions", "kinds"})
        EXPECT_TRUE(Help.Out.contains(Command)) << Command;
    for (const char *Command : {"generate", "validate", "decode", "regions", "kinds"}) {
        const TCliRun CommandHelp = RunCli({Command, "--help"});
        EXPECT_EQ(CommandHelp.Status, 0) << Command;
        EXPECT_TRUE(CommandHelp.Out.contains(QByteArray("nadrevo-cli ") + Command)) << Command;
    }
    for (const char *Option : {"--unique", "--kind", "--category", "--rule"})
        EXPECT_TRUE(RunCli({"generate", "--help"}).Out.contains(Option)) << Option;
}

// The first number for a region, a sex and a seed is the window's number for that clock second,
// whichever way the region is written.
TEST(CliGenerate, AgreesWithTheWindowForTheSeed)
{
    for (const TRegionCode &Row : RegionCodes)
        for (const std::uint32_t Seed : {0u, 1000000000u, 4294967295u, 1766361600u + Row.Letter}) {
            const QString Region =
                Row.ListPosition % 3 == 0 ? QString::number(Row.ListPosition)
                : Row.ListPosition % 3 == 1
                    ? QString(QChar(Row.Letter))
                    : QString::fromUtf8(
                          Utf8(RegionListTexts[static_cast<std::size_t>(Row.ListPosition)]));
            const bool Male = Seed % 2 == 0;
            const TCliRun Run =
                RunCli({"generate", "--region", Region, "--sex", Male ? "male" : "female", "--seed",
                        QString::number(Seed), "--count", "3"});
            ASSERT_EQ(Run.Status, 0) << Run.Err.constData();
            const auto Numbers = Lines(Run.Out);
            ASSERT_EQ(Numbers.size(), 3);
            EXPECT_EQ(Numbers[0].toStdString(),
                      nadrevo::ComposeIdNumber(Row.ListPosition, Male, Seed))
                << Region.toStdString() << " " << Seed;
        }
}

// Pinned so that a change of generator, or of a compiler's library, shows at once.
TEST(CliGenerate, SameSeedSameOutputEverywhere)
{
    const QStringList Arguments{"generate", "--seed", "7", "--count", "4"};
    const TCliRun Run = RunCli(Arguments);
    EXPECT_EQ(Run.Out, "A220571129\nE240906748\nU270338340\nI292114198\n");
    EXPECT_EQ(RunCli(Arguments).Out, Run.Out);
}

TEST(CliGenerate, WithoutASeedEachRunDiffers)
{
    const QStringList Arguments{"generate", "--count", "5"};
    EXPECT_NE(RunCli(Arguments).Out, RunCli(Arguments).Out);
}

TEST(CliGenerate, KeepsToTheRegionAndSex)
{
    const TCliRun Fixed =
        RunCli({"generate", "--region", "b", "--sex", "female", "--count", "2000", "--seed", "3"});
    for (const QByteArray &Number : Lines(Fixed.Out))
        EXPECT_TRUE(Number.startsWith("B2")) << Number.constData();

    const TCliRun Open = RunCli({"generate", "--count", "20000", "--seed", "3"});
    QSet<QByteArray> Starts;
    for (const QByteArray &Number : Lines(Open.Out))
        Starts.insert(Number.left(2));
    EXPECT_EQ(Starts.size(), 44); // every region with either sex
}

TEST(CliGenerate, UniquePrintsNoNumberTwice)
{
    const TCliRun Run = RunCli({"generate", "--unique", "--region", "A", "--count", "300000"});
    ASSERT_EQ(Run.Status, 0);
    const auto Numbers = Lines(Run.Out);
    EXPECT_EQ(Numbers.size(), 300000);
    EXPECT_EQ(QSet<QByteArray>(Numbers.begin(), Numbers.end()).size(), 300000);
}

TEST(CliGenerate, UniqueRefusesMoreNumbersThanTheFiltersAllow)
{
    struct Limit
    {
        QStringList Filter;
        const char *Allowed;
    };
    for (const Limit &Case :
         {Limit{{"--region", "A", "--sex", "male"}, "10000000"},
          Limit{{"--region", "A"}, "20000000"}, Limit{{"--sex", "female"}, "220000000"},
          Limit{{}, "440000000"}, Limit{{"--region", "all"}, "520000000"},
          Limit{{"--kind", "resident", "--region", "Z", "--sex", "male", "--category", "8"},
                "1000000"},
          Limit{{"--kind", "business", "--rule", "current"}, "22000000"},
          Limit{{"--kind", "donation-code"}, "11111000"}}) {
        const QStringList Base = QStringList{"generate", "--unique"} + Case.Filter;
        ExpectUsageError(
            RunCli(Base + QStringList{"--count",
                                      QString::number(QByteArray(Case.Allowed).toLongLong() + 1)}),
            Case.Allowed);
    }
    const TCliRun Last = RunCliToFile(
        {"generate", "--unique", "--region", "A", "--sex", "male", "--count", "10000000"},
        QProcess::nullDevice());
    EXPECT_EQ(Last.Status, 0);
}

TEST(CliGenerate, WritesCsvAndJsonLines)
{
    const TCliRun Csv = RunCli({"generate", "--format", "csv", "--count", "50", "--seed", "9"});
    const auto Rows = Lines(Csv.Out);
    ASSERT_EQ(Rows.size(), 51);
    EXPECT_EQ(Rows[0], "number,letter,region,sex");
    for (qsizetype I = 1; I < Rows.size(); ++I) {
        const auto Fields = Rows[I].split(',');
        ASSERT_EQ(Fields.size(), 4);
        EXPECT_EQ(Fields[1], Fields[0].left(1));
        EXPECT_TRUE(Fields[2].endsWith("(" + Fields[1] + ")")) << Rows[I].constData();
        EXPECT_EQ(Fields[3], Fields[0][1] == '1' ? "male" : "female");
    }

    const TCliRun Json = RunCli({"generate", "--format", "jsonl", "--count", "50", "--seed", "9"});
    const auto Records = Lines(Json.Out);
    ASSERT_EQ(Records.size(), 50);
    for (qsizetype I = 0; I < Records.size(); ++I) {
        const auto Record = nlohmann::json::parse(Records[I].toStdString());
        const auto Fields = Rows[I + 1].split(',');
        EXPECT_EQ(Record["number"], Fields[0].toStdString());
        EXPECT_EQ(Record["letter"], Fields[1].toStdString());
        EXPECT_EQ(Record["region"], Fields[2].toStdString());
        EXPECT_EQ(Record["sex"], Fields[3].toStdString());
    }
}

TEST(CliGenerate, ReportsAFullDisk)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const TCliRun Run = RunCliToFile({"generate", "--count", "100000"}, "/dev/full");
    EXPECT_EQ(Run.Status, 1);
    EXPECT_TRUE(Run.Err.contains("cannot write the output")) << Run.Err.constData();
}

TEST(Cli, RefusesBadArgumentsWithOneLine)
{
    struct BadArguments
    {
        QStringList Arguments;
        const char *Mentions;
    };
    const BadArguments Cases[] = {
        {{}, "subcommand"},
        {{"frobnicate"}, "\"frobnicate\""},
        {{"--frobnicate"}, "--frobnicate"},
        {{"generate", "--colour"}, "--colour"},
        {{"generate", "--region", "AB"}, "\"AB\""},
        {{"generate", "--kind", "passport"}, "\"passport\""},
        {{"generate", "--kind", "business", "--sex", "male"}, "sex does not apply to business"},
        {{"generate", "--kind", "certificate", "--sex", "any"}, "sex does not apply"},
        {{"generate", "--kind", "resident", "--category", "10"}, "\"10\""},
        {{"complete", "--rule", "legacy", "--kind", "passport", "0459525"}, "\"passport\""},
        {{"validate", "--kind", "passport", "A123456789"}, "\"passport\""},
        {{"validate", "--format", "csv", "A123456789"}, "\"csv\""},
        {{"generate", "--region", "22"}, "\"22\""},
        {{"generate", "--region", ""}, "no region \"\""},
        {{"generate", "--region"}, "--region"},
        {{"generate", "--sex", "other"}, "\"other\""},
        {{"generate", "--count", "ten"}, "\"ten\""},
        {{"generate", "--count", "0"}, "\"0\""},
        {{"generate", "--count", "-5"}, "\"-5\""},
        {{"generate", "--count", "2.5"}, "\"2.5\""},
        {{"generate", "--count", "18446744073709551616"}, "\"18446744073709551616\""},
        {{"generate", "--seed", "4294967296"}, "\"4294967296\""},
        {{"generate", "--seed", "-1"}, "\"-1\""},
        {{"generate", "--format", "xml"}, "\"xml\""},
        {{"generate", "--region", "\x1b[2J"}, "\\x1B[2J"},
        {{"decode"}, "no numbers"},
        {{"decode", "A123456789", "--format", "csv"}, "\"csv\""},
        {{"regions", "extra"}, "extra"},
    };
    for (const BadArguments &Case : Cases) {
        SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
        ExpectUsageError(RunCli(Case.Arguments), Case.Mentions);
    }
}

TEST(CliValidate, JudgesEachArgumentByItsKind)
{
    const TCliRun Run =
        RunCli({"validate", "A123456789", " W123456789\t", "A123456788", "a123456789", "A12345678",
                "A323456789", "A12x456789", "A800000014", "AA00000009", "04595252", "04595253",
                "AB12345678901234", "/U.5+A33", "001", "12"});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out,
              "A123456789 valid national\n"
              "W123456789 valid national\n"
              "A123456788 invalid national: check digit 8 should be 9\n"
              "a123456789 invalid national: character 1 'a' is not a capital letter A to Z; did "
              "you mean A?\n"
              "A12345678 invalid national: 9 characters long, not 10\n"
              "A323456789 invalid: character 2 '3' is not 1, 2, 8, 9 or a capital letter\n"
              "A12x456789 invalid national: character 4 'x' is not a digit\n"
              "A800000014 valid resident\n"
              "AA00000009 valid resident-old\n"
              "04595252 valid business\n"
              "04595253 invalid business: check digit 3 should be 2 or 7\n"
              "AB12345678901234 valid certificate\n"
              "/U.5+A33 valid mobile-barcode\n"
              "001 valid donation-code\n"
              "12 invalid: 2 characters long, which fits no kind\n");
    EXPECT_TRUE(Run.Err.isEmpty());
    EXPECT_EQ(RunCli({"validate", "A123456789", "Z100000002", "10458574"}).Status, 0);
}

TEST(CliValidate, AcceptsOnlyTheKindsAskedFor)
{
    const TCliRun Run = RunCli({"validate", "--kind", "resident", "--kind", "resident-old",
                                "A800000014", "AA00000009", "A123456789"});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "A800000014 valid resident\n"
                       "AA00000009 valid resident-old\n"
                       "A123456789 invalid: a national number, not a kind asked for\n");
    EXPECT_EQ(RunCli({"validate", "--kind", "business", "A123456789"}).Out,
              "A123456789 invalid business: 10 characters long, not 8\n");
}

TEST(CliValidate, WritesJsonLinesForScripts)
{
    const TCliRun Run = RunCli({"validate", "--format", "jsonl"}, "F981234560\nA123456788\n12\n");
    EXPECT_EQ(Run.Status, 1);
    const auto Records = Lines(Run.Out);
    ASSERT_EQ(Records.size(), 3);
    EXPECT_EQ(nlohmann::json::parse(Records[0].toStdString()),
              nlohmann::json::parse(R"json({"number": "F981234560", "valid": true,
                  "kind": "resident", "reason": null, "message": null, "line": 1})json"));
    EXPECT_EQ(nlohmann::json::parse(Records[1].toStdString()),
              nlohmann::json::parse(R"json({"number": "A123456788", "valid": false,
                  "kind": "national", "reason": "check-digit",
                  "message": "check digit 8 should be 9", "line": 2})json"));
    const auto Unknown = nlohmann::json::parse(Records[2].toStdString());
    EXPECT_TRUE(Unknown["kind"].is_null());
    EXPECT_EQ(Unknown["reason"], "length");
}

TEST(CliValidate, ReadsStandardInputLineByLine)
{
    const TCliRun Run = RunCli({"validate"}, "A123456789\r\nB131459231\nB131459232");
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "A123456789 valid national\nB131459231 valid national\n"
                       "B131459232 invalid national: check digit 2 should be 1\n");
}

TEST(CliValidate, KnowsTheTwentySixLetters)
{
    const char *Valid[] = {"A100000001", "B100000002", "C100000003", "D100000004", "E100000005",
                           "F100000006", "G100000007", "H100000008", "I100000003", "J100000009",
                           "K100000000", "L100000000", "M100000001", "N100000002", "O100000004",
                           "P100000003", "Q100000004", "R100000005", "S100000006", "T100000007",
                           "U100000008", "V100000009", "W100000001", "X100000009", "Y100000000",
                           "Z100000002"};
    QByteArray Input;
    for (const char *Number : Valid)
        Input += QByteArray(Number) + "\n";
    const TCliRun Run = RunCli({"validate"}, Input);
    EXPECT_EQ(Run.Status, 0) << Run.Out.constData();
    EXPECT_EQ(Lines(Run.Out).size(), 26);
}

// A line that cannot be shown back still has its record, escaped, and is named on the error
// stream too.
TEST(CliValidate, ReportsBadLinesOnTheErrorStream)
{
    QByteArray Input = "A123456789\n\n   \nA12";
    Input += '\0';
    Input += "456789\nA12\xff"
             "456789\n\x1b[31mA123456789\n";
    Input += QByteArray(3 * 1024 * 1024, 'A') + "\nB131459231\n";
    const TCliRun Run = RunCli({"validate"}, Input);
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "A123456789 valid national\n"
                       "\"\" invalid: is blank\n"
                       "\"\" invalid: is blank\n"
                       "A12\\x00456789 invalid: contains a NUL byte\n"
                       "A12\\xFF456789 invalid: is not UTF-8 text\n"
                       "\\x1B[31mA123456789 invalid: contains the control character 0x1B\n"
                       "\"\" invalid: is 3145728 bytes long\n"
                       "B131459231 valid national\n");
    EXPECT_EQ(Run.Err, "nadrevo-cli: validate: standard input is not UTF-8; convert it to UTF-8 "
                       "first (iconv -f ENCODING -t UTF-8, or save it as UTF-8)\n"
                       "nadrevo-cli: validate: line 2 is blank\n"
                       "nadrevo-cli: validate: line 3 is blank\n"
                       "nadrevo-cli: validate: line 4 contains a NUL byte\n"
                       "nadrevo-cli: validate: line 5 is not UTF-8 text\n"
                       "nadrevo-cli: validate: line 6 contains the control character 0x1B\n"
                       "nadrevo-cli: validate: line 7 is 3145728 bytes long\n");
    ExpectUsageError(RunCli({"validate"}, ""), "no numbers");
    EXPECT_EQ(RunCli({"validate", "A123456789", "A\x1b"}).Err,
              "nadrevo-cli: validate: argument 2 contains the control character 0x1B\n");
}

TEST(CliValidate, AcceptsEveryGeneratedNumberAsItsKind)
{
    for (const char *Kind : {"national", "resident", "resident-old", "business", "certificate",
                             "mobile-barcode", "donation-code"}) {
        const TCliRun Generated = RunCli({"generate", "--kind", Kind, "--count", "50000"});
        ASSERT_EQ(Generated.Status, 0) << Generated.Err.constData();
        const TCliRun Run = RunCli({"validate"}, Generated.Out);
        EXPECT_EQ(Run.Status, 0) << Run.Err.constData();
        const auto Results = Lines(Run.Out);
        ASSERT_EQ(Results.size(), 50000);
        const QByteArray Valid = QByteArray(" valid ") + Kind;
        for (const QByteArray &Result : Results)
            ASSERT_TRUE(Result.endsWith(Valid)) << Result.constData();
    }
}

TEST(CliGenerate, KeepsToEachKindsOptions)
{
    const auto Generated = [](const QStringList &Options) {
        const TCliRun Run = RunCli(QStringList{"generate", "--count", "5000"} + Options);
        EXPECT_EQ(Run.Status, 0) << Run.Err.constData();
        return Lines(Run.Out);
    };
    for (const QByteArray &Number :
         Generated({"--kind", "resident", "--sex", "female", "--category", "foreign"}))
        ASSERT_TRUE(Number[1] == '9' && Number[2] >= '0' && Number[2] <= '6') << Number.data();
    for (const QByteArray &Number : Generated({"--kind", "resident-old", "--sex", "male"}))
        ASSERT_TRUE(Number[1] == 'A' || Number[1] == 'C') << Number.data();
    QSet<char> Letters;
    for (const QByteArray &Number : Generated({"--region", "issued"}))
        Letters.insert(Number[0]);
    EXPECT_EQ(Letters.size(), 22);
    for (const char Gone : {'L', 'R', 'S', 'Y'})
        EXPECT_FALSE(Letters.contains(Gone)) << Gone;
    // Current resident numbers are issued since 2021, under the letters still issued.
    for (const QByteArray &Number : Generated({"--kind", "resident"}))
        ASSERT_FALSE(QByteArrayView("LRSY").contains(Number[0])) << Number.data();
    for (const QByteArray &Number : Generated({"--region", "金門縣(W)"}))
        ASSERT_TRUE(Number.startsWith('W')) << Number.data();

    // Both rules by default, and for the legacy rule, whose valid numbers are those valid under
    // both; the current rule alone also gives numbers the legacy rule refuses.
    const auto Rules = [&](const QStringList &Options) {
        QSet<QByteArray> Seen;
        const TCliRun Decoded =
            RunCli(QStringList{"decode", "--format", "jsonl"} +
                   QString::fromLatin1(Generated(Options).join(' ')).split(' '));
        for (const QByteArray &Record : Lines(Decoded.Out))
            Seen.insert(QByteArray::fromStdString(
                nlohmann::json::parse(Record.toStdString())["rules"].get<std::string>()));
        return Seen;
    };
    EXPECT_EQ(Rules({"--kind", "business"}), QSet<QByteArray>{"current and legacy"});
    EXPECT_EQ(Generated({"--kind", "business", "--rule", "legacy", "--seed", "5"}),
              Generated({"--kind", "business", "--rule", "both", "--seed", "5"}));
    EXPECT_EQ(Rules({"--kind", "business", "--rule", "current"}),
              (QSet<QByteArray>{"current and legacy", "current only (since 2023-04-01)"}));
}

TEST(CliGenerate, PinsTheNumbersOfASeedForEveryKind)
{
    const auto First = [](const char *Kind) {
        return RunCli({"generate", "--kind", Kind, "--seed", "5", "--count", "2"}).Out;
    };
    EXPECT_EQ(First("resident"), "P959840460\nF991069235\n");
    EXPECT_EQ(First("resident-old"), "IB59840464\nMD91069238\n");
    EXPECT_EQ(First("business"), "99840462\n91069230\n");
    EXPECT_EQ(First("certificate"), "AA03715215984046\nFC45448839106923\n");
    EXPECT_EQ(First("mobile-barcode"), "/2WNFS7Y\n/OM6FTE+\n");
    EXPECT_EQ(First("donation-code"), "7581046\n5238923\n");
}

TEST(CliGenerate, WritesWhatEachKindTellsInCsv)
{
    const TCliRun Old = RunCli({"generate", "--kind", "resident-old", "--sex", "female", "--format",
                                "csv", "--count", "200", "--seed", "1"});
    const auto Rows = Lines(Old.Out);
    ASSERT_EQ(Rows.size(), 201);
    EXPECT_EQ(Rows[0], "number,letter,region,sex,category");
    for (qsizetype I = 1; I < Rows.size(); ++I) {
        const bool Foreign = Rows[I][1] == 'D';
        EXPECT_TRUE(Rows[I].endsWith(
            Foreign ? ",female,foreign national"
                    : ",female,\"national without household registration, or resident of "
                      "mainland China, Hong Kong or Macao\""))
            << Rows[I].constData();
    }
    EXPECT_EQ(Lines(RunCli({"generate", "--kind", "business", "--format", "csv"}).Out)[0],
              "number,rules");
    EXPECT_EQ(Lines(RunCli({"generate", "--kind", "certificate", "--format", "csv"}).Out)[0],
              "number");
}

TEST(CliDecode, ShowsWhatEachNumberTells)
{
    const TCliRun Run = RunCli({"decode", "I231459234", "Y100000001", "Z1", "HB12345674",
                                "F981234560", "04595252", "001"});
    EXPECT_EQ(Run.Status, 1);
    EXPECT_EQ(Run.Out, "I231459234\n"
                       "  kind         national\n"
                       "  letter       I\n"
                       "  region       嘉義市\n"
                       "  sex          female\n"
                       "  serial       3145923\n"
                       "  check digit  4\n"
                       "  valid        yes\n"
                       "Y100000001\n"
                       "  kind         national\n"
                       "  letter       Y\n"
                       "  region       台北市 (陽明山管理局 until 1974)\n"
                       "  sex          male\n"
                       "  serial       0000000\n"
                       "  check digit  1\n"
                       "  valid        no: check digit 1 should be 0\n"
                       "Z1\n"
                       "  invalid: 2 characters long, not 10\n"
                       "HB12345674\n"
                       "  kind         resident-old\n"
                       "  format       earlier, valid until 2030-12-31\n"
                       "  letter       H\n"
                       "  region       桃園市 (桃園縣 until 2014)\n"
                       "  sex          female\n"
                       "  category     national without household registration, or resident of "
                       "mainland China, Hong Kong or Macao\n"
                       "  serial       1234567\n"
                       "  check digit  4\n"
                       "  valid        yes\n"
                       "F981234560\n"
                       "  kind         resident\n"
                       "  format       current, issued since 2021-01-02\n"
                       "  letter       F\n"
                       "  region       新北市 (台北縣 until 2010)\n"
                       "  sex          female\n"
                       "  category     resident of Hong Kong or Macao\n"
                       "  serial       123456\n"
                       "  check digit  0\n"
                       "  valid        yes\n"
                       "04595252\n"
                       "  kind         business\n"
                       "  rules        current only (since 2023-04-01)\n"
                       "  check digit  2\n"
                       "  valid        yes\n"
                       "001\n"
                       "  kind         donation-code\n"
                       "  valid        yes\n");
}

TEST(CliDecode, WritesJsonLines)
{
    const TCliRun Run =
        RunCli({"decode", "--format", "jsonl", "W100000001", "X100000008", "x100000009"});
    EXPECT_EQ(Run.Status, 1);
    const auto Records = Lines(Run.Out);
    ASSERT_EQ(Records.size(), 3);
    const auto Expected = nlohmann::json::parse(
        R"json({"number": "W100000001", "kind": "national", "letter": "W", "region": "金門縣(W)",
            "sex": "male", "sex_code": "male", "serial": "0000000", "region_today": "金門縣",
            "region_today_letter": "W", "check_digit": 1, "valid": true, "reason": null,
            "message": null})json");
    EXPECT_EQ(nlohmann::json::parse(Records[0].toStdString()), Expected);
    const auto Wrong = nlohmann::json::parse(Records[1].toStdString());
    EXPECT_EQ(Wrong["region"], "澎湖縣(X)");
    EXPECT_EQ(Wrong["valid"], false);
    EXPECT_EQ(Wrong["reason"], "check-digit");
    EXPECT_EQ(Wrong["message"], "check digit 8 should be 9");
    const auto Broken = nlohmann::json::parse(Records[2].toStdString());
    EXPECT_FALSE(Broken.contains("region"));
    EXPECT_EQ(Broken["kind"], "national");
    EXPECT_EQ(Broken["valid"], false);
}

TEST(CliRegions, ListsTheTwentySixLetters)
{
    const TCliRun Run = RunCli({"regions"});
    EXPECT_EQ(Run.Status, 0);
    const auto Rows = Lines(Run.Out);
    ASSERT_EQ(Rows.size(), 27);
    EXPECT_EQ(Rows[0].simplified(), "position letter code issued region");
    for (const TRegionCode &Row : RegionCodes) {
        const auto Fields = Rows[Row.ListPosition + 1].simplified().split(' ');
        ASSERT_EQ(Fields.size(), 5);
        EXPECT_EQ(Fields[0].toInt(), Row.ListPosition);
        EXPECT_EQ(Fields[1], QByteArray(1, Row.Letter));
        EXPECT_EQ(Fields[2].toInt(), Row.FirstDigit * 10 + Row.SecondDigit);
        EXPECT_EQ(Fields[3], QByteArrayView("LRS").contains(Row.Letter) ? "no" : "yes");
        EXPECT_EQ(Fields[4], Utf8(RegionListTexts[static_cast<std::size_t>(Row.ListPosition)]));
    }
    EXPECT_EQ(Rows[23].simplified(), "- W 32 yes 金門縣(W)");
    EXPECT_EQ(Rows[25].simplified(), "- Y 31 no 陽明山管理局(Y)");
}

TEST(CliKinds, ListsEveryKindWithWhatItIs)
{
    const TCliRun Run = RunCli({"kinds"});
    EXPECT_EQ(Run.Status, 0);
    const auto Rows = Lines(Run.Out);
    ASSERT_EQ(Rows.size(), 7);
    const char *Names[] = {"national ",    "resident ",       "resident-old ", "business ",
                           "certificate ", "mobile-barcode ", "donation-code "};
    for (qsizetype I = 0; I < Rows.size(); ++I)
        EXPECT_TRUE(Rows[I].startsWith(Names[I]) && Rows[I].size() > 40) << Rows[I].constData();
}

TEST(CliDecode, ReadsStandardInputWhenGivenNoNumbers)
{
    const TCliRun Run = RunCli({"decode", "--format", "jsonl"}, "W100000001\r\n04595252\n");
    EXPECT_EQ(Run.Status, 0) << Run.Err.constData();
    const auto Records = Lines(Run.Out);
    ASSERT_EQ(Records.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(Records[1].toStdString())["rules"],
              "current only (since 2023-04-01)");
    EXPECT_EQ(RunCli({"decode"}, "A123456789\n\x01\n").Err,
              "nadrevo-cli: decode: line 2 contains the control character 0x01\n");
}

namespace {

// A shell line run with nadrevo-cli as $0, and its status; a run that does not end fails.
int RunShell(const QString &Line)
{
    QProcess Shell;
    Shell.start("sh", {"-c", Line, NADREVO_CLI});
    Shell.closeWriteChannel();
    if (!Shell.waitForFinished(20'000)) {
        Shell.kill();
        Shell.waitForFinished();
        ADD_FAILURE() << "did not end: " << Line.toStdString();
        return -1;
    }
    return Shell.exitCode();
}

} // namespace

// With SIGPIPE ignored, as a service manager starts programs, or into a full disk, a command stops
// at its first failed write even on endless input. A reader that has gone is no error to report.
TEST(Cli, StopsAtTheFirstFailedWrite)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const struct
    {
        const char *Line;
        int Status;
    } Cases[] = {
        {R"(yes A123456789 | "$0" validate > /dev/full 2>/dev/null)", 1},
        {R"(yes A123456789 | "$0" decode > /dev/full 2>/dev/null)", 1},
        {R"(yes A123456789 | "$0" validate 2>&1 >/dev/full | grep -qx "nadrevo-cli: validate: cannot write the output: No space left on device")",
         0},
        {R"(yes A123456789 | LC_ALL= LANG=zh_TW.UTF-8 "$0" validate 2>&1 >/dev/full | grep -qx "nadrevo-cli: validate: 無法寫入輸出：No space left on device")",
         0},
        // Ends quietly, its error stream empty, when the reader has gone.
        {R"(f=$(mktemp); trap "" PIPE; yes A123456789 | "$0" validate 2>"$f" | head -1 >/dev/null;
            test ! -s "$f"; s=$?; rm -f "$f"; exit $s)",
         0},
        {R"(f=$(mktemp); trap "" PIPE; "$0" generate --count 100000000 2>"$f" | head -1 >/dev/null;
            test ! -s "$f"; s=$?; rm -f "$f"; exit $s)",
         0},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(RunShell(Case.Line), Case.Status) << Case.Line;
}

TEST(Cli, ReportsAFullDiskForHelpAndVersion)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    for (const QStringList &Arguments :
         {QStringList{"--help"}, QStringList{"--version"}, QStringList{"generate", "--help"}}) {
        const TCliRun Run = RunCliToFile(Arguments, "/dev/full");
        EXPECT_EQ(Run.Status, 1) << Arguments.join(' ').toStdString();
        EXPECT_TRUE(Run.Err.contains("cannot write the output: No space left on device"))
            << Run.Err.constData();
    }
}

// Stopped by a signal mid-run, generate still ends its output with a whole record.
TEST(CliGenerate, FinishesTheRecordWhenStoppedBySignal)
{
    for (const auto &[Signal, Status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        QProcess Process;
        Process.start(NADREVO_CLI, {"generate", "--kind", "donation-code", "--format", "csv",
                                    "--count", "1000000000", "--seed", "4"});
        Process.closeWriteChannel();
        ASSERT_TRUE(Process.waitForReadyRead(10'000));
        QByteArray Out = Process.readAllStandardOutput();
        ::kill(static_cast<pid_t>(Process.processId()), Signal);
        ASSERT_TRUE(Process.waitForFinished(10'000));
        Out += Process.readAllStandardOutput();
        EXPECT_EQ(Process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Process.exitCode(), Status);
        const auto Rows = Lines(Out);
        ASSERT_GT(Rows.size(), 1);
        EXPECT_EQ(Rows[0], "number");
        // The last record is the one the seed gives at its place: no digit lost.
        const TCliRun Again = RunCli({"generate", "--kind", "donation-code", "--count",
                                      QString::number(Rows.size() - 1), "--seed", "4"});
        EXPECT_EQ(Lines(Again.Out).last(), Rows.last());
    }
}

// Input as Windows programs save it, each case in tests/cli-input beside what validate prints for
// it; the Windows program is held to the same files.
TEST(CliValidate, ReadsInputAsWindowsSavesIt)
{
    const QDir Cases(NADREVO_CLI_INPUT);
    const QStringList Inputs = Cases.entryList({"*.in"});
    ASSERT_FALSE(Inputs.isEmpty()) << NADREVO_CLI_INPUT;
    const auto Contents = [&](const QString &Name) {
        QFile File(Cases.filePath(Name));
        EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
        return File.readAll();
    };
    for (const QString &Input : Inputs) {
        SCOPED_TRACE(Input.toStdString());
        const QString Case = Input.chopped(3);
        const TCliRun Run = RunCli({"validate"}, Contents(Input));
        EXPECT_EQ(Run.Status, 1);
        EXPECT_EQ(Run.Out, Contents(Case + ".out"));
        EXPECT_EQ(Run.Err, Contents(Case + ".err"));
    }
    const TCliRun Decoded = RunCli({"decode", "--format", "jsonl"}, Contents("utf16le-bom.in"));
    EXPECT_EQ(nlohmann::json::parse(Lines(Decoded.Out)[1].toStdString())["number"], "B131459231");
}

TEST(CliGenerate, OpensCsvWithAByteOrderMarkOnRequest)
{
    const QStringList Csv{"generate", "--format", "csv", "--count", "3", "--seed", "2"};
    const TCliRun Plain = RunCli(Csv);
    const TCliRun Marked = RunCli(Csv + QStringList{"--bom"});
    EXPECT_EQ(Marked.Status, 0);
    EXPECT_EQ(Marked.Out, "\xEF\xBB\xBF" + Plain.Out);
    EXPECT_TRUE(Plain.Out.startsWith("number,"));
    ExpectUsageError(RunCli({"generate", "--bom"}), "--bom applies to --format csv only");
}

TEST(CliValidate, JudgesBusinessNumbersByTheRuleChosen)
{
    const struct
    {
        const char *Rule;
        const char *Verdicts; // of 10458574, 04595252, 04595257 and 04595253: + valid, - invalid
    } Cases[] = {
        {nullptr, "++ + -"}, {"current", "++ + -"}, {"legacy", "+- + -"}, {"both", "+- + -"}};
    for (const auto &Case : Cases) {
        QStringList Arguments{"validate", "--kind", "business"};
        if (Case.Rule)
            Arguments << "--rule" << Case.Rule;
        const TCliRun Run =
            RunCli(Arguments + QStringList{"10458574", "04595252", "04595257", "04595253"});
        QByteArray Verdicts;
        for (const QByteArray &Line : Lines(Run.Out))
            Verdicts += Line.contains(" valid ") ? "+" : "-";
        EXPECT_EQ(Verdicts, QByteArray(Case.Verdicts).replace(" ", ""))
            << (Case.Rule ? Case.Rule : "default") << "\n"
            << Run.Out.constData();
    }
    // Decoding says which rules a business number passes.
    const TCliRun Json = RunCli({"decode", "--format", "jsonl", "04595252", "10458574"});
    const auto Records = Lines(Json.Out);
    ASSERT_EQ(Records.size(), 2);
    EXPECT_EQ(nlohmann::json::parse(Records[0].toStdString())["rules"],
              "current only (since 2023-04-01)");
    EXPECT_EQ(nlohmann::json::parse(Records[1].toStdString())["rules"], "current and legacy");
    ExpectUsageError(RunCli({"validate", "--rule", "2023", "10458574"}), "\"2023\"");
}

// Numbers that fail on purpose fail for the reason asked, as validate judges them, and no kind's
// rule accepts one.
TEST(CliGenerate, WritesNumbersThatFailForTheReasonAsked)
{
    const char *Kinds[] = {"national",    "resident",       "resident-old", "business",
                           "certificate", "mobile-barcode", "donation-code"};
    for (const char *Kind : Kinds)
        for (const char *Reason : {"check-digit", "length", "character", "any"}) {
            SCOPED_TRACE(std::string(Kind) + " " + Reason);
            const bool HasCheckDigit = QByteArrayView("certificate mobile-barcode donation-code")
                                           .indexOf(QByteArrayView(Kind)) < 0;
            const TCliRun Made = RunCli({"generate", "--kind", Kind, "--invalid", Reason, "--count",
                                         "300", "--seed", "12"});
            if (!HasCheckDigit && QByteArrayView(Reason) == "check-digit") {
                ExpectUsageError(Made, "no check digit");
                continue;
            }
            ASSERT_EQ(Made.Status, 0) << Made.Err.constData();
            const TCliRun Judged = RunCli({"validate", "--format", "jsonl"}, Made.Out);
            EXPECT_EQ(Judged.Status, 1);
            const auto Records = Lines(Judged.Out);
            ASSERT_EQ(Records.size(), 300) << Judged.Err.constData();
            QSet<QByteArray> Reasons;
            for (const QByteArray &Line : Records) {
                const auto Record = nlohmann::json::parse(Line.toStdString());
                ASSERT_FALSE(Record["valid"].get<bool>()) << Line.constData();
                Reasons.insert(QByteArray::fromStdString(Record["reason"].get<std::string>()));
            }
            if (QByteArrayView(Reason) == "any")
                EXPECT_GE(Reasons.size(), HasCheckDigit ? 3 : 2);
            else
                EXPECT_EQ(Reasons, QSet<QByteArray>{Reason});
            for (const char *Other : Kinds) {
                const TCliRun AsOther = RunCli({"validate", "--kind", Other}, Made.Out);
                EXPECT_FALSE(AsOther.Out.contains(" valid ")) << Other;
            }
        }
    // Seeded as every run is, and with the kind's own options.
    const QStringList Same{"generate", "--invalid", "check-digit", "--region", "B", "--sex",
                           "female",   "--count",   "50",          "--seed",   "3"};
    EXPECT_EQ(RunCli(Same).Out, RunCli(Same).Out);
    for (const QByteArray &Number : Lines(RunCli(Same).Out))
        EXPECT_TRUE(Number.startsWith("B2")) << Number.constData();
    ExpectUsageError(RunCli({"generate", "--invalid", "typo"}), "\"typo\"");
}

TEST(CliComplete, PrintsEveryValidNumberForAPartialOne)
{
    const struct
    {
        const char *Partial;
        const char *Printed;
    } Cases[] = {
        {"A12345678", "A123456789\n"},       {" B13145923\t", "B131459231\n"},
        {"F98123456", "F981234560\n"},       // resident
        {"AC1234567", "AC12345679\n"},       // resident-old
        {"0459525", "04595257\n"},           // business, valid under both rules
        {"1045857", "10458574\n10458575\n"}, // a seventh digit 7 allows two
    };
    QStringList Partials{"complete"};
    QByteArray Expected, Input;
    for (const auto &Case : Cases) {
        Partials << Case.Partial;
        Expected += Case.Printed;
        Input += QByteArray(Case.Partial) + "\n";
    }
    const TCliRun Run = RunCli(Partials);
    EXPECT_EQ(Run.Status, 0) << Run.Err.constData();
    EXPECT_EQ(Run.Out, Expected);
    EXPECT_EQ(RunCli({"complete"}, Input).Out, Expected);
    // Every completion is valid.
    EXPECT_EQ(RunCli({"validate"}, Run.Out).Status, 0);

    const TCliRun Wrong =
        RunCli({"complete", "A1234", "12", "A12345678", "A3234567", "A1234567890"});
    EXPECT_EQ(Wrong.Status, 1);
    EXPECT_EQ(Wrong.Out, "A123456789\n");
    EXPECT_EQ(Wrong.Err,
              "nadrevo-cli: complete: argument 1 \"A1234\": 4 more digits needed\n"
              "nadrevo-cli: complete: argument 2 \"12\": 5 more digits needed\n"
              "nadrevo-cli: complete: argument 4 \"A3234567\": character 2 '3' is not 1, 2, 8, 9 "
              "or a capital letter\n"
              "nadrevo-cli: complete: argument 5 \"A1234567890\": 11 characters long, not 9\n");
}

TEST(CliValidate, CleansPastedNumbersOnRequest)
{
    const struct
    {
        const char *Typed;
        const char *Cleaned; // as judged, valid; null where cleaning is not enough
    } Cases[] = {
        {"a123456789", "A123456789"},     {"A12-345-6789", "A123456789"},
        {"A12 345 678.9", "A123456789"},  {"ａ１２３４５６７８９", "A123456789"},
        {"　B131459231　", "B131459231"}, {"0459-5252", "04595252"},
        {"/u.5+a33", "/U.5+A33"},         {"／Ｕ．５＋Ａ３３", "/U.5+A33"},
        {"ac 1234 5679", "AC12345679"},   {"A12345678", nullptr},
        {"A1234567８9x", nullptr},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        const TCliRun Strict = RunCli({"validate", Case.Typed});
        const TCliRun Run = RunCli({"validate", "--clean", "--format", "jsonl", Case.Typed});
        const auto Record = nlohmann::json::parse(Lines(Run.Out).value(0).toStdString());
        EXPECT_EQ(Record["input"], Case.Typed);
        if (Case.Cleaned) {
            EXPECT_EQ(Run.Status, 0) << Run.Out.constData();
            EXPECT_EQ(Record["number"], Case.Cleaned);
        } else {
            EXPECT_EQ(Run.Status, 1);
        }
    }
    // Without the option, the check stays strict but for blanks, and says what to type.
    EXPECT_EQ(RunCli({"validate", "　A123456789　"}).Status, 0);
    EXPECT_EQ(RunCli({"validate", "a123456789"}).Out,
              "a123456789 invalid national: character 1 'a' is not a capital letter A to Z; did "
              "you mean A?\n");
    EXPECT_EQ(RunCli({"validate", "--clean", "a12-345-6789"}).Out,
              "A123456789 valid national (typed \"a12-345-6789\")\n");
}

// The table of faults the library's tests hold, in each language as the environment or --lang
// chooses it: in JSON's message, and on the error stream for what cannot be shown back.
TEST(CliLanguages, SpeaksTheLanguageTheLocaleOrLangChooses)
{
    QFile File(NADREVO_FAULT_MESSAGES);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const auto Cases = nlohmann::json::parse(File.readAll().toStdString());
    const struct
    {
        QStringList Environment, Options;
        const char *Language;
    } Choices[] = {
        {{"LANG=zh_TW.UTF-8"}, {}, "zh-TW"},
        {{"LC_ALL=", "LC_MESSAGES=zh_TW.UTF-8", "LANG=en_US.UTF-8"}, {}, "zh-TW"},
        {{"LC_ALL=C", "LANG=zh_TW.UTF-8"}, {}, "en"},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=C"}, {"--lang", "zh-TW"}, "zh-TW"},
        {{"LC_ALL=zh_TW.UTF-8"}, {"--lang", "en"}, "en"},
    };
    for (const auto &Choice : Choices)
        for (const auto &Case : Cases) {
            const auto Expected = Case[Choice.Language].get<std::string>();
            SCOPED_TRACE(Choice.Environment.join(' ').toStdString() + " " + Expected);
            QStringList Arguments = Choice.Options;
            Arguments << QString::fromStdString(Case["call"].get<std::string>());
            if (Case["call"] == "generate") {
                for (const auto &[Name, Value] : Case["options"].items())
                    Arguments << QString::fromStdString("--" + Name)
                              << QString::fromStdString(Value.get<std::string>());
                ExpectUsageError(RunCli(Arguments, {}, Choice.Environment),
                                 ("generate: " + Expected).c_str());
                continue;
            }
            const auto Text = QString::fromStdString(Case["text"].get<std::string>());
            for (const auto &Kind : Case.value("kinds", nlohmann::json::array()))
                Arguments << "--kind" << QString::fromStdString(Kind.get<std::string>());
            if (Case["call"] == "validate")
                Arguments << "--format"
                          << "jsonl";
            Arguments << "--" << Text;
            const TCliRun Run = RunCli(Arguments, {}, Choice.Environment);
            EXPECT_EQ(Run.Status, 1);
            if (Case["call"] == "validate" && !Case.value("hidden", false)) {
                const auto Record = nlohmann::json::parse(Run.Out.toStdString());
                EXPECT_EQ(Record["message"], Expected);
                EXPECT_EQ(Record["reason"], Case["reason"]);
            } else {
                EXPECT_TRUE(Run.Err.contains(Utf8(Expected))) << Run.Err.constData();
            }
        }
}

// nadrevo-cli's own refusals and failures, in English as they have always read and in Chinese,
// chosen by the locale or by --lang after the command: the first line on the error stream, after
// "nadrevo-cli: ". %1 stands for the folder of the key files.
TEST(CliLanguages, RefusesAndFailsInEachLanguage)
{
    QTemporaryDir Keys;
    ASSERT_TRUE(Keys.isValid());
    QFile Key(Keys.filePath("key")), NotKey(Keys.filePath("not-a-key"));
    ASSERT_TRUE(Key.open(QIODevice::WriteOnly) && NotKey.open(QIODevice::WriteOnly));
    Key.write(QByteArray("0123456789abcdef").repeated(4) + "\n");
    NotKey.write("not a key\n");
    Key.close();
    NotKey.close();
    const QString Good = Key.fileName();
    const struct
    {
        QStringList Arguments;
        QByteArray Input;
        const char *English, *Chinese;
    } Cases[] = {
        {{"frobnicate"},
         {},
         "no command \"frobnicate\"; the commands are generate, validate, decode, complete, "
         "person, company, check, mask, regions and kinds",
         "沒有 \"frobnicate\" 這個指令；指令有 generate、validate、decode、complete、person、"
         "company、check、mask、regions 和 kinds"},
        {{"generate", "--colour"},
         {},
         "The following argument was not expected: --colour (see nadrevo-cli --help)",
         "The following argument was not expected: --colour（請參閱 nadrevo-cli --help）"},
        {{"generate", "--format", "xml"},
         {},
         "generate: --format must be text, csv, jsonl or xlsx, not \"xml\"",
         "generate: --format 須為 text、csv、jsonl 或 xlsx，不是 \"xml\""},
        {{"generate", "--bom"},
         {},
         "generate: --bom applies to --format csv only",
         "generate: --bom 只適用於 --format csv"},
        {{"generate", "--format", "xlsx", "--count", "1048576"},
         {},
         "generate: --format xlsx holds at most 1048575 numbers, a sheet's rows below its header",
         "generate: --format xlsx 最多只能放 1048575 個號碼，也就是一張工作表標題列以下的列數"},
        {{"check", "--format", "csv"},
         {},
         "check: --format must be text or jsonl, not \"csv\"",
         "check: --format 須為 text 或 jsonl，不是 \"csv\""},
        {{"check"},
         "\xA5\x78\xA4\xA4\n",
         "check: standard input is not UTF-8; it looks like Big5 (code page 950). Convert it first "
         "(iconv -f BIG5 -t UTF-8, or save it as UTF-8)",
         "check: 標準輸入不是 UTF-8，似乎是 Big5（字碼頁 950）。請先轉換（iconv -f BIG5 -t "
         "UTF-8，或另存為 UTF-8）"},
        {{"mask", "--kind", "passport"},
         {},
         "mask: --kind: no kind \"passport\"; the kinds are national, resident, resident-old, "
         "business, certificate, mobile-barcode and donation-code",
         "mask: --kind: 沒有 \"passport\" 這個種類；種類有 national、resident、resident-old、"
         "business、certificate、mobile-barcode 和 donation-code"},
        {{"mask", "--keep", "all"},
         {},
         "mask: --keep must be facts or kind, not \"all\"",
         "mask: --keep 須為 facts 或 kind，不是 \"all\""},
        {{"mask", "--format", "jsonl"},
         {},
         "mask: --format jsonl needs --field NAME for the column of numbers",
         "mask: --format jsonl 需要以 --field NAME 指出號碼所在的欄位"},
        {{"mask", "--field", "number", "--format", "text"},
         {},
         "mask: --field applies to --format csv and jsonl",
         "mask: --field 只適用於 --format csv 和 jsonl"},
        {{"mask", "--key-file", Keys.filePath("not-a-key")},
         {},
         "mask: the key file \"%1/not-a-key\" holds no key: a key is 64 hexadecimal digits, as "
         "nadrevo-cli mask --new-key writes it",
         "mask: 金鑰檔 \"%1/not-a-key\" 中沒有金鑰：金鑰為 64 位十六進位數字，即 nadrevo-cli mask "
         "--new-key 寫出的格式"},
        {{"mask", "--key-file", Keys.filePath("missing")},
         {},
         "mask: cannot read the key file \"%1/missing\": No such file or directory",
         "mask: 無法讀取金鑰檔 \"%1/missing\"：No such file or directory"},
        {{"mask", "--key-file", Good, "--field", "number"},
         "id\n1\n",
         "mask: --field: no column \"number\" in the CSV header",
         "mask: --field：CSV 標題列中沒有 \"number\" 這個欄位"},
        {{"mask", "--key-file", Good},
         "A123456788, B123456788\n",
         "mask: left as they were: 2 words that fail only by their check digit",
         "mask: 保留原樣：2 個只有檢查碼錯誤的詞"},
        {{"mask", "--key-file", Good, "--field", "number"},
         "number\nA123456788\n",
         "mask: left as they were: 1 value of the fields that is no valid number",
         "mask: 保留原樣：1 個不是有效號碼的欄位值"},
        {{"mask", "--key-file", Good, "--field", "number", "--format", "jsonl"},
         "[]\n",
         "mask: left as they were: 1 line that is no JSON object",
         "mask: 保留原樣：1 行不是 JSON 物件"},
    };
    const QStringList English = {"LC_ALL=", "LC_MESSAGES=", "LANG=C"};
    const QStringList Chinese = {"LC_ALL=", "LC_MESSAGES=", "LANG=zh_TW.UTF-8"};
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
        const auto Expect = [&](const TCliRun &Run, const char *Line) {
            EXPECT_EQ(QString::fromUtf8(Lines(Run.Err).value(0)),
                      "nadrevo-cli: " + QString::fromUtf8(Line).replace("%1", Keys.path()));
        };
        Expect(RunCli(Case.Arguments, Case.Input, English), Case.English);
        Expect(RunCli(Case.Arguments, Case.Input, Chinese), Case.Chinese);
        Expect(RunCli(Case.Arguments + QStringList{"--lang", "zh-TW"}, Case.Input, English),
               Case.Chinese);
    }
    // A --lang that names no language is refused in the locale's.
    EXPECT_EQ(RunCli({"--lang", "fr", "kinds"}, {}, Chinese).Err,
              "nadrevo-cli: --lang 須為 en 或 zh-TW，不是 \"fr\"\n");
}

// What the issue's users see: the line in Chinese under a Chinese locale, and with --lang en the
// English line byte for byte as before.
TEST(CliLanguages, PrintsTheValidationLineInEachLanguage)
{
    const QStringList Chinese = {"LC_ALL=", "LC_MESSAGES=", "LANG=zh_TW.UTF-8"};
    EXPECT_EQ(RunCli({"validate", "A123456788"}, {}, Chinese).Out,
              "A123456788 無效（國民身分證統一編號）：檢查碼應為 9，不是 8\n");
    EXPECT_EQ(RunCli({"validate", "--lang", "en", "A123456788"}, {}, Chinese).Out,
              "A123456788 invalid national: check digit 8 should be 9\n");
    const TCliRun Decoded = RunCli({"decode", "LC12345678"}, {}, Chinese);
    EXPECT_TRUE(Decoded.Out.contains("  地區         臺中市（2010 年前為臺中縣）\n"))
        << Decoded.Out.constData();
    EXPECT_EQ(RunCli({"generate", "--kind", "business", "--sex", "male"}, {}, Chinese).Err,
              "nadrevo-cli: generate: 營利事業統一編號不適用「sex」\n");
    // Keys and codes are the same in both; the phrases follow the language.
    const auto Record = nlohmann::json::parse(
        RunCli({"decode", "--format", "jsonl", "LC12345678"}, {}, Chinese).Out.toStdString());
    EXPECT_EQ(Record["category"], "外國人");
    EXPECT_EQ(Record["category_code"], "foreign");
    EXPECT_EQ(Record["region_today_letter"], "B");
    ExpectUsageError(RunCli({"--lang", "fr", "kinds"}), "--lang must be en or zh-TW");
}
