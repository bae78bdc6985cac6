#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Each parser returns nothing for a text that names no value; the caller reports it.

// A region: a letter A to V (either case), a list text such as "台中市(B)", a position 0 to 21,
// or "any". The outer optional is empty for no such region; the inner one for any region.
std::optional<std::optional<std::int32_t>> ParseRegion(std::string_view Text);

// "male" (true), "female" (false) or "any" (the inner optional empty).
std::optional<std::optional<bool>> ParseSex(std::string_view Text);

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
