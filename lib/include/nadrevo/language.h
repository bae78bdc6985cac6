#pragma once

/// The languages libnadrevo's messages and phrases are written in.

#include <nadrevo/common.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

enum class Language : std::uint8_t
{
    English,
    /// Traditional Chinese, as it is written in Taiwan.
    TraditionalChinese,
};

/// The languages' tags, in the order of Language: "en" and "zh-TW".
inline constexpr std::array<std::string_view, 2> LanguageNames{"en", "zh-TW"};

[[nodiscard]] constexpr std::string_view LanguageName(Language Of)
{
    return LanguageNames[static_cast<std::size_t>(Of)];
}

/// The language of a tag, "en" or "zh-TW"; none for another.
[[nodiscard]] constexpr std::optional<Language> FindLanguage(std::string_view Name)
{
    for (std::size_t I = 0; I < LanguageNames.size(); ++I)
        if (LanguageNames[I] == Name)
            return static_cast<Language>(I);
    return std::nullopt;
}

NADREVO_END_NAMESPACE
