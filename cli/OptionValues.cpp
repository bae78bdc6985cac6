#include "cli/OptionValues.h"

#include "messages/Catalog.h"
#include <nadrevo/kind.h>

#include <vector>

using nadrevo::detail::ListText;

std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv)
{
    for (const TFormatName &Row : FormatNames)
        if (Row.Name == Text && (AllowCsv || !IsTable(Row.Format)))
            return Row.Format;
    return std::nullopt;
}

std::string FormatList(bool AllowCsv, nadrevo::Language In)
{
    std::vector<std::string_view> Names;
    for (const TFormatName &Row : FormatNames)
        if (AllowCsv || !IsTable(Row.Format))
            Names.push_back(Row.Name);
    return ListText(Names, In);
}

std::string KindList()
{
    return ListText(nadrevo::KindNames, nadrevo::Language::English);
}
