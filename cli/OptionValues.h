#pragma once

#include <cstdint>
#include <optional>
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

// "text", "csv" or "jsonl"; csv only where AllowCsv.
std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv);
