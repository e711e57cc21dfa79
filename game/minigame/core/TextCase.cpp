#include "game/minigame/core/TextCase.h"

#include "packages/mini-localization/core/Utf8.h"

namespace {

bool IsOdd(char32_t c) { return (c & 1) != 0; }

// Where upper and lower letters alternate, the lower one is the second of its pair.
bool InPairBlock(char32_t c, char32_t first, char32_t last, bool lowerIsOdd) {
    return c >= first && c <= last && IsOdd(c) == lowerIsOdd;
}

}  // namespace

char32_t TextCase::ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x039C;  // micro sign to capital mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x0178;
    if (c == 0x0131) return 'I';                   // dotless i outside Turkish
    if (c == 0x017F) return 'S';                   // long s
    if (c == 0x01A1 || c == 0x01B0) return c - 1;  // ơ ư
    bool lowerIsSecond = InPairBlock(c, 0x0100, 0x012F, true) || InPairBlock(c, 0x0132, 0x0137, true) ||
                         InPairBlock(c, 0x0139, 0x0148, false) || InPairBlock(c, 0x014A, 0x0177, true) ||
                         InPairBlock(c, 0x0179, 0x017E, false) || InPairBlock(c, 0x1E00, 0x1E95, true) ||
                         InPairBlock(c, 0x1EA0, 0x1EFF, true);
    return lowerIsSecond ? c - 1 : c;
}

std::string TextCase::ToUpper(std::string_view text) {
    using Korvane::MiniLocalization::Utf8;
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) Utf8::Append(upper, ToUpper(Utf8::Next(text, pos)));
    return upper;
}
