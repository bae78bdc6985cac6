#include "cli/Printable.h"

#include "text/Utf8.h"

#include <cstdio>

using nadrevo::detail::Utf8CodePoint;
using nadrevo::detail::Utf8InvisibleName;
using nadrevo::detail::Utf8SequenceLength;

std::string Printable(std::string_view Text)
{
    constexpr std::size_t MaxCharacters = 64;
    std::string Shown;
    std::size_t Characters = 0;
    for (std::size_t At = 0; At < Text.size(); ++Characters) {
        if (Characters == MaxCharacters)
            return Shown + "...";
        const auto Byte = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Utf8SequenceLength(Text.substr(At));
        if (Length == 0 || Byte < 0x20 || Byte == 0x7F) {
            char Escape[5];
            std::snprintf(Escape, sizeof Escape, "\\x%02X", Byte);
            Shown += Escape;
            ++At;
        } else if (const char32_t Code = Utf8CodePoint(Text.substr(At, Length));
                   !Utf8InvisibleName(Code).empty()) {
            char Escape[12]; // room for any code point, though only invisible ones come here
            std::snprintf(Escape, sizeof Escape, "\\u%04X", static_cast<unsigned>(Code));
            Shown += Escape;
            At += Length;
        } else {
            Shown += Text.substr(At, Length);
            At += Length;
        }
    }
    return Shown;
}
