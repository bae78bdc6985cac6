#pragma once

#include <nadrevo/language.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The options only the command line has; the others are the library's to read.

enum class TFormat
{
    Text,
    Csv,
    Jsonl,
    Xlsx, // a workbook whose cells are text, for spreadsheets
};

struct TFormatName
{
    std::string_view Name;
    TFormat Format;
};

inline constexpr std::array<TFormatName, 4> FormatNames{{
    {"text", TFormat::Text},
    {"csv", TFormat::Csv},
    {"jsonl", TFormat::Jsonl},
    {"xlsx", TFormat::Xlsx},
}};

// The formats of a table of generated numbers, csv and xlsx, which the other commands lack.
constexpr bool IsTable(TFormat Format)
{
    return Format == TFormat::Csv || Format == TFormat::Xlsx;
}

// A format's name; a table's only where AllowCsv.
std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv);

// The lists that help texts and messages give, from the tables: "text, csv or jsonl", "national,
// resident, ... or donation-code"; messages give the formats in their language.
std::string FormatList(bool AllowCsv, nadrevo::Language In = nadrevo::Language::English);
std::string KindList();
