#pragma once

#include <optional>
#include <string_view>

#include <nadrevo/common.h>

NADREVO_BEGIN_NAMESPACE
namespace detail {

// The letter a region's letter or its place's name picks, as people write them: the letter
// alone; a list text such as "台中市(B)"; a list text's name alone ("台中市" is B, "台中縣" L); a
// place's name today, alone where it names one letter ("新北市" is F) or with the letter it then
// stands for ("台中市(L)", the districts of the former county). 臺 and 台 are one, and the
// parentheses and the letter may be full-width or lower-case, as an input method types them. None
// for any other text.
std::optional<char> RegionNamed(std::string_view Text);

} // namespace detail
NADREVO_END_NAMESPACE
