// End to end: person, company and check, run as a script would run them.
#include "CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

// A hundred thousand people agree in every field; one field changed in one record is reported
// with that record's line, in JSON lines and in CSV alike.
TEST(CliCheck, FindsNothingInPeopleAndTheOneFieldChanged)
{
    const TCliRun People =
        RunCli({"person", "--count", "100000", "--seed", "1", "--format", "jsonl"});
    ASSERT_EQ(People.Status, 0) << People.Err.constData();
    const TCliRun Clean = RunCli({"check"}, People.Out);
    EXPECT_EQ(Clean.Status, 0) << Clean.Out.left(500).constData();
    EXPECT_TRUE(Clean.Out.isEmpty());

    QList<QByteArray> Records = Lines(People.Out);
    ASSERT_EQ(Records.size(), 100000);
    auto Changed = nlohmann::json::parse(Records[41'999].toStdString());
    Changed["postal_code"] = Changed["postal_code"] == "100" ? "104" : "100";
    Records[41'999] = QByteArray::fromStdString(Changed.dump());
    const TCliRun Found = RunCli({"check", "--format", "jsonl"}, Records.join('\n') + '\n');
    EXPECT_EQ(Found.Status, 1);
    const auto Reported = Lines(Found.Out);
    ASSERT_EQ(Reported.size(), 1) << Found.Out.constData();
    const auto Disagreement = nlohmann::json::parse(Reported[0].toStdString());
    EXPECT_EQ(Disagreement["line"], 42'000);
    EXPECT_EQ(Disagreement["number"], Changed["number"]);
    EXPECT_EQ(Disagreement["field"], "postal_code");
    EXPECT_EQ(Disagreement["reason"], "postal-code");

    // In CSV the header is line 1; a company's sex digit has no say.
    const TCliRun Csv = RunCli({"person", "--count", "3", "--seed", "1", "--format", "csv"});
    QList<QByteArray> Rows = Lines(Csv.Out);
    ASSERT_EQ(Rows.size(), 4);
    EXPECT_EQ(Rows[0], "number,name,name_latin,sex,birth_date,birth_date_roc,postal_code,city,"
                       "district,street,address,mobile,landline,email");
    Rows[2].replace(",female,", ",male,");
    const TCliRun CsvFound = RunCli({"check"}, Rows.join('\n') + '\n');
    EXPECT_EQ(CsvFound.Status, 1);
    EXPECT_EQ(CsvFound.Out, "line 3: " + Rows[2].left(10) +
                                ": sex is male, but the number's sex digit says "
                                "female\n");
    const TCliRun Companies =
        RunCli({"company", "--count", "1000", "--seed", "2", "--format", "csv", "--bom"});
    EXPECT_TRUE(Companies.Out.startsWith("\xEF\xBB\xBFnumber,name,representative,postal_code,"
                                         "city,district,street,address,landline,founded\n"));
    EXPECT_EQ(RunCli({"check"}, Companies.Out).Status, 0);
    const TCliRun Book = RunCli({"company", "--count", "3", "--format", "xlsx"});
    EXPECT_EQ(Book.Status, 0) << Book.Err.constData();
    EXPECT_TRUE(Book.Out.startsWith("PK\x03\x04"));
}

// Every number only the current rule accepts: refused under the legacy rule, accepted under the
// current one, the seventh-digit-7 case among them.
TEST(CliCompany, CurrentOnlyNumbersAreThoseOnlyTheCurrentRuleAccepts)
{
    const TCliRun Companies = RunCli(
        {"company", "--rule", "current-only", "--count", "1000", "--seed", "3", "--format", "csv"});
    ASSERT_EQ(Companies.Status, 0) << Companies.Err.constData();
    QByteArray Numbers;
    int SeventhSeven = 0;
    for (const QByteArray &Row : Lines(Companies.Out).mid(1)) {
        Numbers += Row.left(8) + '\n';
        SeventhSeven += Row[6] == '7';
    }
    EXPECT_GT(SeventhSeven, 100);
    const TCliRun Legacy = RunCli({"validate", "--rule", "legacy"}, Numbers);
    EXPECT_EQ(Legacy.Status, 1);
    EXPECT_EQ(Lines(Legacy.Out).size(), 1000);
    EXPECT_FALSE(Legacy.Out.contains(" valid ")) << Legacy.Out.left(300).constData();
    const TCliRun Current = RunCli({"validate", "--rule", "current"}, Numbers);
    EXPECT_EQ(Current.Status, 0) << Current.Out.left(300).constData();
    const TCliRun Generated =
        RunCli({"generate", "--kind", "business", "--rule", "current-only", "--count", "1000"});
    EXPECT_EQ(RunCli({"validate", "--rule", "legacy"}, Generated.Out).Out.count(" valid "), 0);
}

TEST(CliPerson, KeepsToItsOptions)
{
    const TCliRun Young =
        RunCli({"person", "--region", "L", "--sex", "female", "--age", "0-14", "--as-of",
                "2010-12-31", "--count", "200", "--seed", "5", "--format", "jsonl"});
    ASSERT_EQ(Young.Status, 0) << Young.Err.constData();
    for (const QByteArray &Line : Lines(Young.Out)) {
        const auto Person = nlohmann::json::parse(Line.toStdString());
        const std::string Number = Person["number"];
        EXPECT_EQ(Number.substr(0, 2), "L2");
        EXPECT_EQ(Person["sex"], "female");
        EXPECT_EQ(Person["city"], "台中市");
        EXPECT_GE(Person["birth_date"], "1996-01-01");
        EXPECT_LE(Person["birth_date"], "2010-12-24") << Number;
    }
    const TCliRun Residents =
        RunCli({"person", "--kind", "resident", "--category", "hong-kong-macao", "--unique",
                "--count", "50", "--born", "2000-01-01..2000-12-31", "--address", "anywhere"});
    ASSERT_EQ(Residents.Status, 0) << Residents.Err.constData();
    for (const QByteArray &Line : Lines(Residents.Out)) {
        EXPECT_EQ(Line[2], '8') << Line.constData();
        EXPECT_TRUE(Line.contains("  2000-")) << Line.constData();
        EXPECT_TRUE(Line.contains("  民國 89 年 ")) << Line.constData();
    }
}

TEST(CliPerson, RefusesBadArgumentsWithOneLine)
{
    const struct
    {
        QStringList Arguments;
        const char *Mentions;
    } Cases[] = {
        {{"person", "--rule", "current"}, "rule does not apply to national numbers"},
        {{"person", "--kind", "business"}, "national or resident"},
        {{"person", "--category", "7"}, "category does not apply"},
        {{"person", "--born", "2000-01-01"}, "\"2000-01-01\""},
        {{"person", "--born", "2000-02-30..2001-01-01"}, "--born must be FROM..TO"},
        {{"person", "--born", "1900-01-01..2001-01-01"}, "--born must be FROM..TO"},
        {{"person", "--age", "18-30"}, "--age and --as-of go together"},
        {{"person", "--age", "30-18", "--as-of", "2024-01-01"}, "\"30-18\""},
        {{"person", "--as-of", "today", "--age", "3"}, "\"today\""},
        {{"person", "--born", "2000-01-01..2001-01-01", "--age", "3"}, "--born does not go"},
        {{"person", "--region", "L", "--born", "2015-01-01..2016-01-01"}, "none of the regions"},
        {{"person", "--address", "abroad"}, "\"abroad\""},
        {{"person", "--born", "\x1b[2J"}, "\"\\x1B[2J\""},
        {{"person", "--region", "A", "--unique", "--count", "200000000"}, "--unique"},
        {{"company", "--sex", "male"}, "sex does not apply to business numbers"},
        {{"company", "--rule", "strict"}, "\"strict\""},
        {{"validate", "--rule", "current-only", "04595252"}, "\"current-only\""},
        {{"check", "--format", "csv"}, "\"csv\""},
        {{"check"}, "no records"},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
        const TCliRun Run = RunCli(Case.Arguments);
        EXPECT_EQ(Run.Status, 2);
        EXPECT_TRUE(Run.Out.isEmpty()) << Run.Out.constData();
        EXPECT_EQ(Run.Err.count('\n'), 1) << Run.Err.constData();
        EXPECT_TRUE(Run.Err.contains(Case.Mentions)) << Run.Err.constData();
    }
}

// Records that are not records are reported by their line, and the rest still checked.
TEST(CliCheck, ReportsLinesThatAreNoRecords)
{
    const TCliRun Json = RunCli({"check"}, "{\"number\":\"A123456789\",\"sex\":\"female\"}\n"
                                           "not json\n"
                                           "\n"
                                           "{\"number\":\"A123456789\",\"sex\":\"male\"}\n");
    EXPECT_EQ(Json.Status, 1);
    EXPECT_EQ(Json.Out, "line 1: A123456789: sex is female, but the number's sex digit says male\n"
                        "line 2: the line is not a JSON object\n");
    const TCliRun Csv = RunCli({"check", "--format", "jsonl"}, "number,city\nA123456789\n");
    EXPECT_EQ(Csv.Status, 1);
    const auto Reported = nlohmann::json::parse(Lines(Csv.Out).value(0).toStdString());
    EXPECT_EQ(Reported["line"], 2);
    EXPECT_EQ(Reported["reason"], "record");
    EXPECT_TRUE(Reported["field"].is_null());
}

// The table of people's refusals and the record check's disagreements the library's tests hold,
// in each language.
TEST(CliLanguages, TellsPeoplesRefusalsAndRecordsDisagreementsInEachLanguage)
{
    std::ifstream File(NADREVO_RECORD_MESSAGES);
    const auto Cases = nlohmann::json::parse(File);
    for (const char *Language : {"en", "zh-TW"})
        for (const auto &Case : Cases) {
            const auto Expected = Case[Language].get<std::string>();
            SCOPED_TRACE(Expected);
            if (Case["call"] == "person") {
                QStringList Arguments{"--lang", Language, "person"};
                for (const auto &[Name, Value] : Case["options"].items())
                    Arguments << QString::fromStdString("--" + Name)
                              << QString::fromStdString(Value.get<std::string>());
                const TCliRun Run = RunCli(Arguments);
                EXPECT_EQ(Run.Status, 2);
                EXPECT_EQ(Run.Err.toStdString(), "nadrevo-cli: person: " + Expected + "\n");
                continue;
            }
            const TCliRun Run = RunCli({"--lang", Language, "check", "--format", "jsonl"},
                                       QByteArray::fromStdString(Case["record"].dump() + "\n"));
            EXPECT_EQ(Run.Status, 1);
            const auto Found = nlohmann::json::parse(Run.Out.toStdString());
            EXPECT_EQ(Found["field"], Case["field"]);
            EXPECT_EQ(Found["reason"], Case["reason"]);
            EXPECT_EQ(Found["message"], Expected);
        }
    // The lines around them follow the language too; the keys and codes do not.
    const QStringList Chinese{"LC_ALL=", "LC_MESSAGES=", "LANG=zh_TW.UTF-8"};
    EXPECT_EQ(RunCli({"check"}, "{\"sex\":\"male\",\"mobile\":\"12\"}\n[]\n", Chinese).Out,
              "第 1 行：手機號碼「12」不是以電信業者所用字首開頭的十位數字\n"
              "第 2 行：這一行不是 JSON 物件\n");
    EXPECT_EQ(
        RunCli({"person", "--region", "A", "--unique", "--count", "200000000"}, {}, Chinese).Err,
        "nadrevo-cli: person: --unique：這些選項只有 20000000 個不同的國民身分證統一編號，"
        "少於 --count 200000000\n");
}
