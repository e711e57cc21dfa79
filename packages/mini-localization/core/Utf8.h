#pragma once
// A small UTF-8 codec. Text from files and preferences may hold any bytes; what it cannot
// read becomes U+FFFD, one per broken sequence, the way common decoders do it.
#include <cstddef>
#include <string>
#include <string_view>

namespace Korvane::MiniLocalization {

struct Utf8 {
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point starting at `pos`, which is moved past it; a broken sequence gives
    // REPLACEMENT and `pos` moves past its longest readable start. `pos` must be in range.
    static char32_t Next(std::string_view text, std::size_t& pos);
    // Appends `codePoint` encoded; a surrogate or a value beyond U+10FFFF appends REPLACEMENT.
    static void Append(std::string& out, char32_t codePoint);
    // `text` with every broken sequence replaced.
    static std::string Valid(std::string_view text);
};

}  // namespace Korvane::MiniLocalization
