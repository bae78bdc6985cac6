#include "validation/NumberCheck.h"
#include <nadrevo/detail/utf8.h>

#include <nadrevo/clean.h>

NADREVO_BEGIN_NAMESPACE

using namespace detail;

std::string CleanNumber(std::string_view Text)
{
    const std::string_view Trimmed = TrimBlanks(Text);
    std::string Clean;
    Clean.reserve(Trimmed.size());
    // A mobile barcode opens with "/", in either width.
    const bool Barcode = Trimmed.starts_with('/') || Trimmed.starts_with("\xEF\xBC\x8F");
    for (std::size_t At = 0; At < Trimmed.size();) {
        // ASCII, nearly every character, needs no decoding.
        const std::size_t Length = static_cast<unsigned char>(Trimmed[At]) < 0x80
                                       ? 1
                                       : Utf8SequenceLength(Trimmed.substr(At));
        if (Length == 0) { // not UTF-8: kept for validation to report
            Clean.append(Trimmed.substr(At));
            break;
        }
        const char32_t Code = Length == 1 ? static_cast<unsigned char>(Trimmed[At])
                                          : Utf8CodePoint(Trimmed.substr(At, Length));
        char Ascii = '\0';
        if (Code < 0x80)
            Ascii = static_cast<char>(Code);
        else if (Code >= 0xFF01 && Code <= 0xFF5E) // full-width ASCII
            Ascii = static_cast<char>(Code - 0xFF01 + '!');
        else if (Code == 0x3000) // the ideographic space
            Ascii = ' ';
        if (Ascii == '\0') {
            Clean.append(Trimmed.substr(At, Length));
        } else if (Ascii == ' ' || Ascii == '\r' || Ascii == '\n' ||
                   (!Barcode && (Ascii == '-' || Ascii == '.'))) {
            // dropped, as the line ends a paste may bring
        } else {
            Clean.push_back(Ascii >= 'a' && Ascii <= 'z' ? static_cast<char>(Ascii - 'a' + 'A')
                                                         : Ascii);
        }
        At += Length;
    }
    // What was dropped may have stood between the end and blanks before it.
    return std::string(TrimBlanks(Clean));
}

NADREVO_END_NAMESPACE
