#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Each parser returns nothing for a text that names no value; the caller reports it.

// A region, as the letters to draw from: a letter A to Z (either case), a list text such as
// "台中市(B)", a list position 0 to 21, "all" (A to Z), "issued" (the letters still issued) or
// "any" (AnyLetters).
std::optional<std::string_view> ParseRegion(std::string_view Text, std::string_view AnyLetters);

// "male" (true), "female" (false) or "any" (the inner optional empty).
std::optional<std::optional<bool>> ParseSex(std::string_view Text);

// A resident category, as the category digits to draw from: a digit 0 to 9, a group name such
// as "foreign", or "any".
std::optional<std::string_view> ParseCategory(std::string_view Text);

// "current" (true) or "both" (false): the business numbers to draw.
std::optional<bool> ParseRule(std::string_view Text);

// A whole number of at least 1, in plain decimal digits.
std::optional<std::uint64_t> ParseCount(std::string_view Text);

// A whole number from 0 to 4294967295, in plain decimal digits.
std::optional<std::uint32_t> ParseSeed(std::string_view Text);

enum class TFormat
{
    Text,
    Csv,
    Jsonl,
};

struct TFormatName
{
    std::string_view Name;
    TFormat Format;
};

inline constexpr std::array<TFormatName, 3> FormatNames{{
    {"text", TFormat::Text},
    {"csv", TFormat::Csv},
    {"jsonl", TFormat::Jsonl},
}};

// A format's name; csv only where AllowCsv.
std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv);

// The lists that help texts and messages give, from the tables: "text, csv or jsonl", "national,
// resident, ... or donation-code", "foreign (0-6), ..., mainland-china (9)".
std::string FormatList(bool AllowCsv);
std::string KindList();
std::string CategoryList();

// "a, b or c": Names joined, the last after Last.
template <class TNames> std::string JoinNames(const TNames &Names, std::string_view Last = " or ")
{
    std::string Joined;
    std::size_t I = 0;
    for (const auto &Name : Names) {
        Joined += I == 0 ? "" : I + 1 == std::size(Names) ? Last : std::string_view(", ");
        Joined += Name;
        ++I;
    }
    return Joined;
}
