// The JSON lines nadrevo-cli writes field by field, held byte for byte to a document writer's
// compact dump of the same record, which is how they were written before.
#include "cli/JsonLine.h"
#include "cli/Records.h"
#include "tests/ScratchFile.h"

#include <nadrevo/nadrevo.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What Write puts out, read back.
std::string Written(const std::function<void(TOutput &)> &Write)
{
    const TScratchFile File;
    if (!File.Get())
        return {};
    {
        TOutput Out(File.Get());
        Write(Out);
    }
    std::rewind(File.Get());
    std::string Text;
    char Chunk[4096];
    while (const std::size_t Read = std::fread(Chunk, 1, sizeof Chunk, File.Get()))
        Text.append(Chunk, Read);
    return Text;
}

std::string Dumped(const nlohmann::ordered_json &Value)
{
    return Value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Each line as a document, dumped again: the same bytes, and the keys in the order given.
void ExpectDumpedAlike(const std::string &Lines, const std::vector<std::string> &Keys)
{
    std::size_t Start = 0;
    for (std::size_t End; (End = Lines.find('\n', Start)) != std::string::npos; Start = End + 1) {
        const std::string Line = Lines.substr(Start, End - Start);
        const auto Record = nlohmann::ordered_json::parse(Line);
        ASSERT_EQ(Dumped(Record), Line);
        std::vector<std::string> Order;
        for (const auto &Item : Record.items())
            if (std::find(Keys.begin(), Keys.end(), Item.key()) != Keys.end())
                Order.push_back(Item.key());
        std::vector<std::string> Wanted;
        for (const std::string &Key : Keys)
            if (Record.contains(Key))
                Wanted.push_back(Key);
        ASSERT_EQ(Order, Wanted) << Line;
    }
    EXPECT_EQ(Start, Lines.size()) << "a half line";
}

} // namespace

TEST(JsonLine, EscapesHostileTextsAsADocumentWriterDoes)
{
    std::vector<std::string> Texts = {
        "", "A123456789", "\"quoted\"", "back\\slash\\", "\\\"", "台中市(B)", "\u202E\u200B\uFEFF",
        "\x7F", "tab\tnew\nline\rfeed\f\b", "\0nul"s,
        // Not UTF-8: stray, cut short, overlong, surrogate, past U+10FFFF, broken in the middle.
        "\xFF", "\x80\x80", "a\xC3", "\xC3\x28", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "\xF0\x9F\x98", "\xF0\x9F\x98\x80\xF0\x9F", "x\xE4\xB8y\xE4\xB8\xAD", "\xC0\xAF\xF5"};
    for (char Control = 0; Control < 0x20; ++Control)
        Texts.push_back("<"s + Control + ">");
    // Longer than the writer's slice, so that slices end inside escapes and characters.
    std::string Long;
    for (int I = 0; Long.size() < 40'000; ++I)
        Long += I % 3 == 0 ? "台\"\x01" : I % 3 == 1 ? "a\xE4\xB8" : "\\\xF0\x9F\x98\x80";
    Texts.push_back(Long);
    for (const std::string &Text : Texts)
        EXPECT_EQ(Written([&](TOutput &Out) { WriteJsonString(Out, Text); }),
                  Dumped(nlohmann::ordered_json(Text)))
            << testing::PrintToString(Text);

    const std::string Record = Written([](TOutput &Out) {
        TJsonLine Line(Out);
        Line.String("a", "x\"y");
        Line.StringOrNull("b", "");
        Line.Bool("c", false);
        Line.Int("d", -7);
        Line.Null("e");
        Line.End();
    });
    EXPECT_EQ(Record,
              Dumped({{"a", "x\"y"}, {"b", nullptr}, {"c", false}, {"d", -7}, {"e", nullptr}}) +
                  "\n");
}

// Generated, validated (as drawn and broken) and decoded numbers of every kind.
TEST(JsonLine, WritesTheRecordsOfEveryKindAsBefore)
{
    const std::vector<std::string> Facts = {"letter", "region", "sex", "category", "rules"};
    for (const nadrevo::Kind Kind : nadrevo::AllKinds) {
        SCOPED_TRACE(std::string(nadrevo::KindName(Kind)));
        auto Made = nadrevo::MakeGenerator(Kind, {}, 11);
        std::vector<std::string> Numbers;
        std::string Generated;
        TGeneratedRecords Records(TFormat::Jsonl);
        for (int I = 0; I < 300; ++I) {
            std::string Number(Made.Numbers->Next());
            Generated +=
                Written([&](TOutput &Out) { Records.Write(Out, Number, Made.Numbers->Facts()); });
            Numbers.push_back(Number);
            Numbers.push_back(Number.substr(1));
            Numbers.push_back(Number.substr(0, Number.size() - 1) + "\"");
            Numbers.push_back(Number.substr(0, Number.size() - 1) + "台");
        }
        std::vector<std::string> Keys = {"number"};
        Keys.insert(Keys.end(), Facts.begin(), Facts.end());
        ExpectDumpedAlike(Generated, Keys);

        for (const auto In : {nadrevo::Language::English, nadrevo::Language::TraditionalChinese}) {
            const std::string Validated = Written([&](TOutput &Out) {
                for (const std::string &Number : Numbers)
                    WriteValidated(Out, TFormat::Jsonl, nadrevo::Validate(Number), In);
            });
            ExpectDumpedAlike(Validated, {"number", "valid", "kind", "reason", "message"});

            const std::string Decoded = Written([&](TOutput &Out) {
                for (const std::string &Number : Numbers)
                    WriteDecoded(Out, TFormat::Jsonl, nadrevo::Decode(Number), In);
            });
            ExpectDumpedAlike(
                Decoded, {"number", "kind",         "format",      "format_code",  "letter",
                          "region", "sex",          "sex_code",    "category",     "category_code",
                          "rules",  "rules_code",   "serial",      "issued_since", "valid_until",
                          "place",  "place_letter", "former_name", "former_until", "check_digit",
                          "valid",  "reason",       "message"});
        }
    }
}
