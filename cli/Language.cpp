#include "cli/Language.h"

#include <string_view>

nadrevo::Language LocaleLanguage(const char *All, const char *Messages, const char *Lang)
{
    for (const char *Setting : {All, Messages, Lang}) {
        if (!Setting || *Setting == '\0')
            continue;
        const std::string_view Name = Setting;
        for (const std::string_view Chinese : {"zh_TW", "zh_Hant", "zh-TW", "zh-Hant"})
            if (Name.starts_with(Chinese) &&
                (Name.size() == Chinese.size() || Name[Chinese.size()] == '.' ||
                 Name[Chinese.size()] == '_' || Name[Chinese.size()] == '-' ||
                 Name[Chinese.size()] == '@'))
                return nadrevo::Language::TraditionalChinese;
        return nadrevo::Language::English;
    }
    return nadrevo::Language::English;
}
