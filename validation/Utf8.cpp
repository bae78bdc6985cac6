#include "validation/Utf8.h"

namespace {

struct TPrefix
{
    // Of the sequence that the first byte opens; 0 for a byte that opens none.
    std::size_t Length = 0;
    // How many of its bytes are in Text and in place.
    std::size_t Valid = 0;
};

TPrefix Utf8Prefix(std::string_view Text)
{
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80)
        return {1, 1};
    std::size_t Length = 0;
    unsigned char Low = 0x80, High = 0xBF; // the range of the second byte
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Low = Lead == 0xE0 ? 0xA0 : 0x80;
        High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Low = Lead == 0xF0 ? 0x90 : 0x80;
        High = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    std::size_t Valid = 1;
    if (Text.size() > 1 && Byte(1) >= Low && Byte(1) <= High)
        for (Valid = 2; Valid < Length && Valid < Text.size(); ++Valid)
            if (Byte(Valid) < 0x80 || Byte(Valid) > 0xBF)
                break;
    return {Length, Valid};
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view Text)
{
    if (Text.empty())
        return 0;
    const TPrefix Prefix = Utf8Prefix(Text);
    return Prefix.Length != 0 && Prefix.Valid == Prefix.Length ? Prefix.Length : 0;
}

std::size_t Utf8BrokenLength(std::string_view Text)
{
    const TPrefix Prefix = Utf8Prefix(Text);
    return Prefix.Length == 0 ? 1 : Prefix.Valid;
}
