#include "cli/OptionValues.h"

#include "generation/RegionCode.h"
#include "generation/RegionListText.h"

#include <charconv>

namespace {

// Digits only: from_chars alone would take a leading minus sign for signed types and stop
// quietly at the first non-digit.
template <class T> std::optional<T> ParseDecimal(std::string_view Text)
{
    T Value{};
    const char *End = Text.data() + Text.size();
    if (Text.empty() || Text.front() < '0' || Text.front() > '9')
        return std::nullopt;
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc{} || Stop != End)
        return std::nullopt;
    return Value;
}

} // namespace

std::optional<std::optional<std::int32_t>> ParseRegion(std::string_view Text)
{
    if (Text == "any")
        return std::optional<std::int32_t>{};
    if (Text.size() == 1) {
        const char Letter = static_cast<char>(Text[0] & ~0x20); // a-z to A-Z
        for (const TRegionCode &Row : RegionCodes)
            if (Row.Letter == Letter)
                return Row.ListPosition;
    }
    for (std::size_t I = 0; I < RegionListTexts.size(); ++I)
        if (RegionListTexts[I] == Text)
            return static_cast<std::int32_t>(I);
    if (const auto Position = ParseDecimal<std::int32_t>(Text);
        Position && FindRegionCode(*Position))
        return *Position;
    return std::nullopt;
}

std::optional<std::optional<bool>> ParseSex(std::string_view Text)
{
    if (Text == "male")
        return true;
    if (Text == "female")
        return false;
    if (Text == "any")
        return std::optional<bool>{};
    return std::nullopt;
}

std::optional<std::uint64_t> ParseCount(std::string_view Text)
{
    const auto Count = ParseDecimal<std::uint64_t>(Text);
    if (Count == 0u)
        return std::nullopt;
    return Count;
}

std::optional<std::uint32_t> ParseSeed(std::string_view Text)
{
    return ParseDecimal<std::uint32_t>(Text);
}

std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv)
{
    if (Text == "text")
        return TFormat::Text;
    if (Text == "csv" && AllowCsv)
        return TFormat::Csv;
    if (Text == "jsonl")
        return TFormat::Jsonl;
    return std::nullopt;
}
