#pragma once

#include <nadrevo/language.h>

// The language a POSIX environment asks messages in: Chinese where the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty names zh_TW or zh_Hant (zh_TW.UTF-8,
// zh_Hant_TW...), English otherwise. Each may be null.
nadrevo::Language LocaleLanguage(const char *All, const char *Messages, const char *Lang);
