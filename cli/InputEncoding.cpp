/*
 * Tells how the bytes of an input are encoded and turns UTF-16 into UTF-8. A byte-order mark
 * settles the encoding outright; without one, ForeignEncoding guesses from the opening bytes, and
 * ForeignEncodingText words its finding as a message. AppendUtf16 works piece by piece: it returns
 * how many bytes it used, and its caller must present the rest again ahead of the next piece.
 */
#include "cli/InputEncoding.h"

#include "messages/CliCatalog.h"
#include <nadrevo/detail/utf8.h>

#include <algorithm>
#include <cstdint>

using nadrevo::detail::FilledText;
using nadrevo::detail::TCliText;
using nadrevo::detail::Utf8BrokenLength;
using nadrevo::detail::Utf8SequenceLength;

TByteOrderMark FindByteOrderMark(std::string_view Start)
{
    if (Start.starts_with("\xEF\xBB\xBF"))
        return {TInputEncoding::Utf8, 3};
    if (Start.starts_with("\xFF\xFE"))
        return {TInputEncoding::Utf16Le, 2};
    if (Start.starts_with("\xFE\xFF"))
        return {TInputEncoding::Utf16Be, 2};
    return {};
}

namespace {

// Whether every byte past ASCII pairs up as a Big5 (code page 950) character does.
bool LooksLikeBig5(std::string_view Text)
{
    // Stays false for pure ASCII or a lone lead byte at the end, so at least one whole pair is
    // needed for a yes.
    bool Any = false;
    for (std::size_t At = 0; At < Text.size(); ++At) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        if (Lead < 0x80)
            continue;
        if (Lead < 0x81 || Lead == 0xFF)
            return false;
        if (At + 1 == Text.size())
            break; // cut short by the end of what was read
        // The trail byte is consumed with its lead, as it may itself lie in the ASCII or lead
        // range and would put later pairs out of step.
        const auto Trail = static_cast<unsigned char>(Text[++At]);
        if (!((Trail >= 0x40 && Trail <= 0x7E) || (Trail >= 0xA1 && Trail <= 0xFE)))
            return false;
        Any = true;
    }
    return Any;
}

} // namespace

std::optional<TForeignEncoding> ForeignEncoding(std::string_view Start)
{
    // Text of ASCII characters in UTF-16 has a NUL beside each; count them at odd and even places.
    std::size_t Nuls[2] = {0, 0};
    for (std::size_t At = 0; At < Start.size(); ++At)
        Nuls[At % 2] += Start[At] == '\0';
    const std::size_t Pairs = Start.size() / 2;
    // Half the pairs or more need a NUL at the odd place and under an eighth at the even one:
    // "a\0b\0" gives 2 pairs, Nuls[1] 2 and Nuls[0] 0, so little-endian.
    if (Pairs >= 2 && Nuls[1] * 2 >= Pairs && Nuls[0] * 8 < Pairs)
        return TForeignEncoding::Utf16Le;
    if (Pairs >= 2 && Nuls[0] * 2 >= Pairs && Nuls[1] * 8 < Pairs)
        return TForeignEncoding::Utf16Be;

    // UTF-8 is tried before Big5 because its bytes can pass for Big5 pairs: C3 A9 is valid as
    // both.
    std::size_t At = 0;
    while (At < Start.size()) {
        const std::size_t Length = Utf8SequenceLength(Start.substr(At));
        if (Length == 0)
            break;
        At += Length;
    }
    // A sequence cut short by the end of what was read is no sign.
    if (At == Start.size() || At + Utf8BrokenLength(Start.substr(At)) == Start.size())
        return std::nullopt;
    return LooksLikeBig5(Start) ? TForeignEncoding::Big5 : TForeignEncoding::Unknown;
}

std::string ForeignEncodingText(TForeignEncoding Encoding, nadrevo::Language In)
{
    switch (Encoding) {
    case TForeignEncoding::Utf16Le:
        return FilledText(TCliText::Utf16Unmarked, In, {"UTF-16LE"});
    case TForeignEncoding::Utf16Be:
        return FilledText(TCliText::Utf16Unmarked, In, {"UTF-16BE"});
    case TForeignEncoding::Big5:
        return FilledText(TCliText::Big5, In);
    case TForeignEncoding::Unknown:
        break;
    }
    return FilledText(TCliText::NotUtf8, In);
}

std::size_t AppendUtf16(std::string_view Units, bool BigEndian, bool Last, std::string &Text)
{
    // Needs two bytes from At on; the unsigned casts keep bytes from 0x80 up from turning negative
    // before the shift.
    const auto Unit = [&](std::size_t At) {
        const auto First = static_cast<unsigned char>(Units[At]);
        const auto Second = static_cast<unsigned char>(Units[At + 1]);
        return static_cast<std::uint32_t>(BigEndian ? First << 8 | Second : Second << 8 | First);
    };
    const auto Append = [&](std::uint32_t Code) {
        if (Code < 0x80) {
            Text.push_back(static_cast<char>(Code));
        } else if (Code < 0x800) {
            Text.push_back(static_cast<char>(0xC0 | Code >> 6));
            Text.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
        } else if (Code < 0x10000) {
            Text.push_back(static_cast<char>(0xE0 | Code >> 12));
            Text.push_back(static_cast<char>(0x80 | (Code >> 6 & 0x3F)));
            Text.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
        } else {
            Text.push_back(static_cast<char>(0xF0 | Code >> 18));
            Text.push_back(static_cast<char>(0x80 | (Code >> 12 & 0x3F)));
            Text.push_back(static_cast<char>(0x80 | (Code >> 6 & 0x3F)));
            Text.push_back(static_cast<char>(0x80 | (Code & 0x3F)));
        }
    };
    constexpr std::uint32_t Replacement = 0xFFFD;
    std::size_t At = 0;
    while (At + 2 <= Units.size()) {
        const std::uint32_t Code = Unit(At);
        if (Code < 0xD800 || Code > 0xDFFF) {
            Append(Code);
            At += 2;
        } else if (Code <= 0xDBFF && At + 4 <= Units.size()) {
            const std::uint32_t Low = Unit(At + 2);
            if (Low >= 0xDC00 && Low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                Append(0x10000 + ((Code - 0xD800) << 10) + (Low - 0xDC00));
                At += 4;
            } else {
                Append(Replacement);
                // Only the unpaired high surrogate is passed over; the unit after it is read again
                // in its own right.
                At += 2;
            }
        } else if (Code <= 0xDBFF && !Last) {
            break; // its pair may follow
        } else {
            // A low surrogate with none before it, or a high one that the end of the input leaves
            // alone.
            Append(Replacement);
            At += 2;
        }
    }
    // With Last the loop never breaks early, so what remains here is a single odd byte.
    if (Last && At < Units.size()) {
        Append(Replacement);
        At = Units.size();
    }
    return At;
}
