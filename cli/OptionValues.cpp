#include "cli/OptionValues.h"

#include <nadrevo/kind.h>

#include <charconv>
#include <vector>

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

std::optional<std::string_view> ParseRegion(std::string_view Text, std::string_view AnyLetters)
{
    const std::string_view All = nadrevo::AllLetters();
    if (Text == "any")
        return AnyLetters;
    if (Text == "all")
        return All;
    if (Text == "issued")
        return nadrevo::IssuedLetters();
    if (Text.size() == 1) {
        const char Letter = static_cast<char>(Text[0] & ~0x20); // a-z to A-Z
        if (const auto At = All.find(Letter); At != std::string_view::npos)
            return All.substr(At, 1);
    }
    for (const nadrevo::Place &Row : nadrevo::Places())
        if (Row.Name == Text)
            return All.substr(static_cast<std::size_t>(Row.Letter - 'A'), 1);
    if (const auto Position = ParseDecimal<int>(Text))
        for (const nadrevo::Place &Row : nadrevo::Places())
            if (Row.ListPosition == *Position)
                return All.substr(static_cast<std::size_t>(Row.Letter - 'A'), 1);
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

std::optional<std::string_view> ParseCategory(std::string_view Text)
{
    constexpr std::string_view AllCategories = "0123456789";
    if (Text == "any")
        return AllCategories;
    if (const auto At = AllCategories.find(Text); Text.size() == 1 && At != std::string_view::npos)
        return AllCategories.substr(At, 1);
    for (const nadrevo::ResidentCategory &Category : nadrevo::ResidentCategories())
        if (Category.Name == Text)
            return Category.Digits;
    return std::nullopt;
}

std::optional<bool> ParseRule(std::string_view Text)
{
    if (Text == "current")
        return true;
    if (Text == "both")
        return false;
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
    for (const TFormatName &Row : FormatNames)
        if (Row.Name == Text && (AllowCsv || Row.Format != TFormat::Csv))
            return Row.Format;
    return std::nullopt;
}

std::string FormatList(bool AllowCsv)
{
    std::vector<std::string_view> Names;
    for (const TFormatName &Row : FormatNames)
        if (AllowCsv || Row.Format != TFormat::Csv)
            Names.push_back(Row.Name);
    return JoinNames(Names);
}

std::string KindList()
{
    return JoinNames(nadrevo::KindNames);
}

std::string CategoryList()
{
    std::vector<std::string> Groups;
    for (const nadrevo::ResidentCategory &Category : nadrevo::ResidentCategories()) {
        const std::string_view Digits = Category.Digits;
        Groups.push_back(std::string(Category.Name) + " (" + Digits.front() +
                         (Digits.size() > 1 ? std::string("-") + Digits.back() : "") + ")");
    }
    return JoinNames(Groups, ", ");
}
