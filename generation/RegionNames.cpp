#include "generation/RegionNames.h"

#include "generation/RegionCode.h"
#include "messages/Catalog.h"

#include <string>

NADREVO_BEGIN_NAMESPACE
namespace detail {
namespace {

// The name as the tables write it: 台 for 臺, ASCII parentheses, a capital letter.
std::string Normalized(std::string_view Text)
{
    const struct
    {
        std::string_view From, To;
    } Forms[] = {{"臺", "台"}, {"（", "("}, {"）", ")"}};
    std::string Name;
    for (std::size_t At = 0; At < Text.size();) {
        bool Replaced = false;
        for (const auto &Form : Forms)
            if (Text.substr(At).starts_with(Form.From)) {
                Name += Form.To;
                At += Form.From.size();
                Replaced = true;
                break;
            }
        if (Replaced)
            continue;
        // A full-width letter, U+FF21 to U+FF3A or U+FF41 to U+FF5A, is EF BC A1-BA or EF BD 81-9A.
        const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[At + I]); };
        if (Text.size() - At >= 3 && Byte(0) == 0xEF &&
            ((Byte(1) == 0xBC && Byte(2) >= 0xA1 && Byte(2) <= 0xBA) ||
             (Byte(1) == 0xBD && Byte(2) >= 0x81 && Byte(2) <= 0x9A))) {
            Name += static_cast<char>('A' + (Byte(2) - (Byte(1) == 0xBC ? 0xA1 : 0x81)));
            At += 3;
            continue;
        }
        const char Character = Text[At++];
        Name += Character >= 'a' && Character <= 'z' ? static_cast<char>(Character - 'a' + 'A')
                                                     : Character;
    }
    return Name;
}

// A list text's name without its letter: "台中市" of "台中市(B)".
constexpr std::string_view ListName(const TRegion &Row)
{
    return Row.Name.substr(0, Row.Name.size() - 3);
}

// The name today, without the former name after it: "新北市" of "新北市 (台北縣 until 2010)".
constexpr std::string_view TodayName(const TRegion &Row)
{
    const std::string_view Today =
        CatalogText(TextAfter(TText::RegionTodayA, static_cast<std::size_t>(Row.Letter - 'A')),
                    Language::English);
    return Today.substr(0, Today.find(" ("));
}

} // namespace

std::optional<char> RegionNamed(std::string_view Text)
{
    const std::string Name = Normalized(Text);
    const std::string_view View = Name;
    if (View.size() == 1)
        return View[0] >= 'A' && View[0] <= 'Z' ? std::optional(View[0]) : std::nullopt;
    // "NAME(X)": X, where NAME is X's list name or its name today.
    if (View.size() > 3 && View.ends_with(')') && View[View.size() - 3] == '(') {
        const char Letter = View[View.size() - 2];
        const std::string_view Place = View.substr(0, View.size() - 3);
        if (Letter >= 'A' && Letter <= 'Z') {
            const TRegion &Row = RegionRows[static_cast<std::size_t>(Letter - 'A')];
            if (Place == ListName(Row) || Place == TodayName(Row))
                return Letter;
        }
        return std::nullopt;
    }
    // A name alone: a list name first, as the window lists them; then a name today that no other
    // letter's place has today.
    for (const TRegion &Row : RegionRows)
        if (View == ListName(Row))
            return Row.Letter;
    std::optional<char> Today;
    for (const TRegion &Row : RegionRows)
        if (View == TodayName(Row)) {
            if (Today)
                return std::nullopt;
            Today = Row.Letter;
        }
    return Today;
}

} // namespace detail
NADREVO_END_NAMESPACE
