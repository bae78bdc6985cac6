#pragma once

#include <cstddef>
#include <string_view>

// The length of the well-formed UTF-8 sequence at the front of Text, or 0 when there is none:
// overlong forms, surrogates and code points past U+10FFFF are refused.
std::size_t Utf8SequenceLength(std::string_view Text);

// Where no well-formed sequence starts Text: how many bytes at its front stand for one broken
// character, at least 1. They are the longest start of a well-formed sequence, or the first byte
// alone, so that each broken character is replaced once and the next one kept.
std::size_t Utf8BrokenLength(std::string_view Text);
