#include "cli/OptionValues.h"

#include <nadrevo/kind.h>

#include <vector>

std::optional<TFormat> ParseFormat(std::string_view Text, bool AllowCsv)
{
    for (const TFormatName &Row : FormatNames)
        if (Row.Name == Text && (AllowCsv || !IsTable(Row.Format)))
            return Row.Format;
    return std::nullopt;
}

std::string FormatList(bool AllowCsv)
{
    std::vector<std::string_view> Names;
    for (const TFormatName &Row : FormatNames)
        if (AllowCsv || !IsTable(Row.Format))
            Names.push_back(Row.Name);
    return JoinNames(Names);
}

std::string KindList()
{
    return JoinNames(nadrevo::KindNames);
}
