#pragma once

/// @file
/// Cleaning what people paste into the number it stands for.

#include <nadrevo/common.h>

#include <string>
#include <string_view>

NADREVO_BEGIN_NAMESPACE

/// Text as a number: the blanks around it trimmed (U+3000 too), lower-case letters made capital,
/// full-width letters, digits and signs (as an IME types them) made ASCII, and spaces, line ends,
/// hyphens and dots inside dropped - but for a mobile barcode, whose hyphens and dots are its own.
/// Anything else stays as it is, for validation to judge.
[[nodiscard]] std::string CleanNumber(std::string_view Text);

NADREVO_END_NAMESPACE
