#pragma once

#include <nadrevo/language.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The encodings of input as Windows programs save it, told from its first bytes.

enum class TInputEncoding
{
    Utf8,
    Utf16Le,
    Utf16Be,
};

struct TByteOrderMark
{
    TInputEncoding Encoding = TInputEncoding::Utf8;
    // The mark's bytes, to skip; 0 without one.
    std::size_t Length = 0;
};

// The byte-order mark at the front of Start, if any: UTF-8 (as Notepad saves), UTF-16 LE (as
// PowerShell 5.1's > writes) or BE.
TByteOrderMark FindByteOrderMark(std::string_view Start);

// What input that is not UTF-8 looks like.
enum class TForeignEncoding
{
    Utf16Le, // without a byte-order mark
    Utf16Be,
    Big5,
    Unknown,
};

// Where the first bytes of input without a byte-order mark are not UTF-8: what they look like.
// None for UTF-8, however the last sequence was cut short.
std::optional<TForeignEncoding> ForeignEncoding(std::string_view Start);

// What the input looks like and how to convert it, as a sentence such as "standard input looks
// like UTF-16LE without a byte-order mark; ...".
std::string ForeignEncodingText(TForeignEncoding Encoding, nadrevo::Language In);

// Appends the UTF-8 of the whole UTF-16 units of Units to Text; a lone surrogate becomes U+FFFD.
// Returns the bytes used: a unit or a surrogate pair cut short at the end is left for the next
// call, unless Last.
std::size_t AppendUtf16(std::string_view Units, bool BigEndian, bool Last, std::string &Text);
