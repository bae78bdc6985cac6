#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the front of Text, or 0 when there is none:
// overlong forms, surrogates and code points past U+10FFFF are refused.
std::size_t Utf8SequenceLength(std::string_view Text);
