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

// The code point of one well-formed sequence.
char32_t Utf8CodePoint(std::string_view Sequence);

// The name of a character past ASCII that shows as nothing, or that reorders what follows:
// U+0080 to U+009F ("control character"), the zero-width and direction marks, embeddings,
// overrides and isolates, and U+FEFF. Empty for any other character.
std::string_view Utf8InvisibleName(char32_t Code);
