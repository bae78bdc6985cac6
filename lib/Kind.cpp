#include "kinds/Kinds.h"
#include "kinds/PlaceLetters.h"
#include "kinds/ResidentCategories.h"

namespace nadrevo {

namespace {

constexpr std::array<Place, 26> PlaceRows = [] {
    std::array<Place, 26> Rows{};
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        const TPlaceLetter &Row = PlaceLetters[I];
        const auto Position = RegionListLetters.find(Row.Letter);
        Rows[I] = {Row.Letter, Row.FirstDigit * 10 + Row.SecondDigit, Row.Name, Row.Issued,
                   Position == std::string_view::npos ? std::nullopt
                                                      : std::optional(static_cast<int>(Position))};
    }
    return Rows;
}();

} // namespace

std::optional<Kind> FindKind(std::string_view Name)
{
    const TKind *Row = ::FindKind(Name);
    return Row ? std::optional(Row->Id) : std::nullopt;
}

std::string_view KindSummary(Kind Each)
{
    return KindRow(Each).Summary;
}

bool Takes(Kind Each, DrawOption Option)
{
    constexpr TKindOption Options[] = {TakesRegion, TakesSex, TakesCategory, TakesRule};
    return KindRow(Each).Takes(Options[static_cast<std::size_t>(Option)]);
}

std::span<const Place> Places()
{
    return PlaceRows;
}

std::string_view AllLetters()
{
    return ::AllLetters;
}

std::string_view IssuedLetters()
{
    return ::IssuedLetters;
}

std::string_view DefaultLetters(Kind Each)
{
    return KindRow(Each).DefaultLetters;
}

std::span<const ResidentCategory> ResidentCategories()
{
    return ::ResidentCategories;
}

} // namespace nadrevo
