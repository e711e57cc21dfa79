#pragma once
// The one UTF-8 codec. Callers differ only in what they do with bytes that are not UTF-8:
//   - Next/Valid replace each broken sequence with U+FFFD (text read from files);
//   - IsValid refuses the whole text (the save file);
//   - StartsCharacter/CharacterCount/CharacterEnd walk by lead bytes, so a stray continuation
//     byte rides with the character before it and nothing is ever dropped or split (measuring,
//     laying out and typing text that is already valid in practice).
// Broken means: a stray continuation byte, a lead byte that cannot start a sequence (0xC0,
// 0xC1, 0xF5 and above), a truncated sequence, an overlong form, a surrogate, or a value beyond
// U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct Utf8 {
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point starting at `pos`, which is moved past it; a broken sequence gives
    // REPLACEMENT and `pos` moves past its longest readable start. `pos` must be in range.
    static char32_t Next(std::string_view text, std::size_t& pos);
    // Appends `codePoint` encoded; a surrogate or a value beyond U+10FFFF appends REPLACEMENT.
    static void Append(std::string& out, char32_t codePoint);
    // `text` with every broken sequence replaced.
    static std::string Valid(std::string_view text);
    // Whether `text` holds no broken sequence.
    static bool IsValid(std::string_view text);

    static bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
    // Characters by lead bytes (what the eye counts in valid text).
    static std::size_t CharacterCount(std::string_view text);
    // Where the character starting at `at` ends (at most the end of `text`).
    static std::size_t CharacterEnd(std::string_view text, std::size_t at);
};

}  // namespace engine
