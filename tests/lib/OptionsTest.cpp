// The option language: what option texts ask for, and the one verdict and message the C
// interface gives for every request of the table all front ends share.
#include <nadrevo/nadrevo.h>
#include <nadrevo/nadrevo_c.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

nadrevo::Reading Read(nadrevo::Command Of, std::vector<nadrevo::OptionText> Texts)
{
    return nadrevo::Read(Of, {Texts.data(), Texts.size()});
}

nadrevo::Request Asked(nadrevo::Command Of, std::vector<nadrevo::OptionText> Texts)
{
    const nadrevo::Reading Reading = Read(Of, std::move(Texts));
    EXPECT_EQ(Reading.Problem, "");
    return Reading.Request.value_or(nadrevo::Request{});
}

} // namespace

TEST(Options, ReadRegionsAsLettersTextsPositionsAndSets)
{
    const struct
    {
        const char *Kind, *Region, *Letters;
    } Cases[] = {
        {"national", "B", "B"},
        {"national", "v", "V"},
        {"resident", "z", "Z"},
        {"national", "台中市(B)", "B"},
        {"resident", "金門縣(W)", "W"},
        {"national", "0", "A"},
        {"national", "21", "V"},
        {"national", "any", "ABCDEFGHIJKLMNOPQRSTUV"},
        {"resident", "any", "ABCDEFGHIJKMNOPQTUVWXZ"},
        {"resident-old", "any", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"national", "all", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"national", "issued", "ABCDEFGHIJKMNOPQTUVWXZ"},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Asked(nadrevo::Command::Generate, {{"kind", Case.Kind}, {"region", Case.Region}})
                      .Draw.Regions,
                  Case.Letters)
            << Case.Region;
    for (const char *Bad : {"22", "-1", "+1", " 1", "1 ", "01x", "", "ANY", "AB", "[", "@", "é"})
        EXPECT_FALSE(Read(nadrevo::Command::Generate, {{"region", Bad}}).Request) << Bad;
}

// Regions as people type them: without the letter, 臺 for 台, full-width or lower-case as an
// input method gives them, by today's name.
TEST(Options, ReadRegionNamesAsTheyAreTyped)
{
    const struct
    {
        const char *Typed, *Letters;
    } Cases[] = {
        {"台中市", "B"},       {"臺中市", "B"},    {"台中市（B）", "B"},  {"臺中市（ｂ）", "B"},
        {"台中市(b)", "B"},    {"台中縣", "L"},    {"台中市(L)", "L"},    {"新北市", "F"},
        {"新北市(F)", "F"},    {"桃園市", "H"},    {"台北縣", "F"},       {"高雄市", "E"},
        {"陽明山管理局", "Y"}, {"台北市(Y)", "Y"}, {"連江縣（Ｚ）", "Z"}, {"Ｂ", "B"},
        {"ｚ", "Z"},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(
            Asked(nadrevo::Command::Generate, {{"kind", "resident-old"}, {"region", Case.Typed}})
                .Draw.Regions,
            Case.Letters)
            << Case.Typed;
    // A letter its name does not stand for, a part of a name, a name with blanks, a full-width
    // sign.
    for (const char *Bad : {"新北市(B)", "台中", "台中市 ", "(B)", "台中市(BB)", "台中市()", "＠"})
        EXPECT_FALSE(Read(nadrevo::Command::Generate, {{"region", Bad}}).Request) << Bad;
}

TEST(Options, ReadCategoriesSexesRulesReasonsAndNumbers)
{
    using nadrevo::Command;
    const auto Generate = [](const char *Name, const char *Value) {
        return Asked(Command::Generate, {{"kind", "resident"}, {Name, Value}});
    };
    EXPECT_EQ(Generate("category", "any").Draw.Categories, "0123456789");
    EXPECT_EQ(Generate("category", "3").Draw.Categories, "3");
    EXPECT_EQ(Generate("category", "foreign").Draw.Categories, "0123456");
    EXPECT_EQ(Generate("category", "mainland-china").Draw.Categories, "9");
    EXPECT_EQ(Generate("sex", "female").Draw.Sex, nadrevo::Sex::Female);
    EXPECT_EQ(Generate("invalid", "check-digit").Draw.Invalid, nadrevo::InvalidReason::CheckDigit);
    EXPECT_EQ(Generate("count", "18446744073709551615").Count, 18446744073709551615u);
    EXPECT_EQ(Generate("seed", "0").Seed, 0u);
    EXPECT_EQ(Generate("unique", "true").Unique, true);
    // The later text of an option is the one that holds.
    EXPECT_EQ(Asked(Command::Generate, {{"seed", "1"}, {"seed", "2"}}).Seed, 2u);
    EXPECT_EQ(Asked(Command::Generate, {{"kind", "business"}, {"rule", "legacy"}}).Draw.Rule,
              nadrevo::BusinessRule::Legacy);
    EXPECT_EQ(Asked(Command::Validate, {}).Rule, nadrevo::BusinessRule::Current);
    EXPECT_EQ(Asked(Command::Complete, {}).Rule, nadrevo::BusinessRule::Both);
    const nadrevo::Request Validate =
        Asked(Command::Validate, {{"kinds", "business"}, {"kinds", "national"}, {"clean", "true"}});
    EXPECT_EQ(Validate.Kinds, (nadrevo::KindSet{nadrevo::Kind::Business, nadrevo::Kind::National}));
    EXPECT_TRUE(Validate.Clean);
    const std::pair<const char *, const char *> Bad[] = {
        {"category", "10"}, {"category", "Foreign"}, {"category", ""},
        {"sex", "m"},       {"invalid", "kind"},     {"count", "0"},
        {"count", "+1"},    {"count", "1.5"},        {"count", "18446744073709551616"},
        {"seed", "-1"},     {"seed", "0x10"},        {"seed", "1 "},
        {"unique", "yes"},  {"unique", ""},
    };
    for (const auto &[Name, Value] : Bad)
        EXPECT_FALSE(Read(Command::Generate, {{"kind", "resident"}, {Name, Value}}).Request)
            << Name << " " << Value;
    EXPECT_EQ(Read(Command::Validate, {{"rule", "Current"}}).Problem,
              "rule must be current, legacy or both, not \"Current\"");
    // A text a terminal would act on is shown escaped.
    EXPECT_EQ(Read(Command::Generate, {{"sex", "\x1b[2J"}}).Problem,
              "sex must be male, female or any, not \"\\x1B[2J\"");
}

TEST(Options, ShowTextsEscapedAsATerminalWouldNotActOnThem)
{
    EXPECT_EQ(nadrevo::Printable("台中市(B)"), "台中市(B)");
    EXPECT_EQ(nadrevo::Printable("\x1b[2J"), "\\x1B[2J");
    EXPECT_EQ(nadrevo::Printable("a\xff"
                                 "b\n"),
              "a\\xFFb\\x0A");
    EXPECT_EQ(nadrevo::Printable(std::string(100, 'x')), std::string(64, 'x') + "...");
    EXPECT_EQ(nadrevo::Printable("A\u202E1\u200B2\uFEFF\u0085"), "A\\u202E1\\u200B2\\uFEFF\\u0085");
}

TEST(Options, TellEachKindsOptionsAndValues)
{
    EXPECT_TRUE(nadrevo::Takes(nadrevo::Kind::Resident, nadrevo::Option::Category));
    EXPECT_FALSE(nadrevo::Takes(nadrevo::Kind::Business, nadrevo::Option::Sex));
    EXPECT_TRUE(nadrevo::Takes(nadrevo::Kind::Certificate, nadrevo::Option::Invalid));
    EXPECT_FALSE(
        nadrevo::Takes(nadrevo::Kind::Certificate, nadrevo::Option::Invalid, "check-digit"));
    EXPECT_TRUE(nadrevo::Takes(nadrevo::Kind::Business, nadrevo::Option::Invalid, "check-digit"));
    EXPECT_FALSE(nadrevo::Takes(nadrevo::Kind::Business, nadrevo::Option::Rule, "strict"));
    // Every listed value of every option is read, as the kinds that take it take it.
    for (const nadrevo::OptionInfo &Option : nadrevo::Options())
        for (const std::string_view Value : Option.Values) {
            const auto Kind = Option.Name == "rule" ? "business" : "resident";
            EXPECT_TRUE(
                Read(nadrevo::Command::Generate, {{"kind", Kind}, {Option.Name, Value}}).Request ||
                !nadrevo::Takes(nadrevo::Command::Generate, *nadrevo::FindOption(Option.Name)))
                << Option.Name << " " << Value;
        }
}

// Each request of the table all front ends share, through the C interface: as generate's
// options, a generator made of them; as another command's, the options read.
TEST(Options, TheCInterfaceGivesEachRequestItsVerdictAndMessage)
{
    std::ifstream File(NADREVO_OPTION_REQUESTS);
    ASSERT_TRUE(File);
    const nlohmann::json Requests = nlohmann::json::parse(File);
    ASSERT_FALSE(Requests.empty());
    for (const nlohmann::json &Request : Requests) {
        nadrevo_options *Options = nadrevo_options_new();
        for (const auto &[Name, Value] : Request["options"].items())
            for (const nlohmann::json &Each :
                 Value.is_array() ? Value : nlohmann::json::array({Value}))
                nadrevo_options_set(Options, Name.c_str(), Each.get<std::string>().c_str());
        char Message[512];
        std::int32_t Status;
        if (Request["command"] == "generate") {
            nadrevo_generator *Generator = nullptr;
            Status = nadrevo_generator_new(Options, 7, 0, &Generator, Message, sizeof Message);
            nadrevo_generator_free(Generator);
        } else {
            nadrevo_request Read;
            Status = nadrevo_options_read(Options, Request["command"].get<std::string>().c_str(),
                                          &Read, sizeof Read, Message, sizeof Message);
        }
        nadrevo_options_free(Options);
        const nlohmann::json &Refused = Request["refused"];
        EXPECT_EQ(Status, Refused.is_null() ? 0 : NADREVO_ERROR_OPTIONS) << Request.dump();
        EXPECT_EQ(Message, Refused.is_null() ? "" : Refused.get<std::string>()) << Request.dump();
    }
}
