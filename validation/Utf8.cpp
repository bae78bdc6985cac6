#include "validation/Utf8.h"

std::size_t Utf8SequenceLength(std::string_view Text)
{
    if (Text.empty())
        return 0;
    const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80)
        return 1;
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
        return 0;
    }
    if (Text.size() < Length || Byte(1) < Low || Byte(1) > High)
        return 0;
    for (std::size_t I = 2; I < Length; ++I)
        if (Byte(I) < 0x80 || Byte(I) > 0xBF)
            return 0;
    return Length;
}
