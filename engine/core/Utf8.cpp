/*
 * Decodes, encodes and checks UTF-8 held in byte strings. Next is the strict decoder: Valid passes
 * its results to Append to rebuild a text, and IsValid calls it for sequences that are not ASCII.
 * CharacterCount and CharacterEnd do not decode; they only tell continuation bytes from the rest.
 */
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    std::size_t length;
    char32_t value;
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF, the
        // last before the surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return REPLACEMENT;
    }
    // The narrowed range holds for the second byte only, so the loop step widens it again for the
    // rest.
    for (std::size_t k = 1; k < length; ++k, low = 0x80, high = 0xBF) {
        // The byte that does not fit is left unread and starts the next call: E2 82 41 gives
        // REPLACEMENT and then 'A'.
        if (pos >= text.size() || byte(pos) < low || byte(pos) > high) return REPLACEMENT;
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(pos++) & 0x3F);
    }
    return value;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = REPLACEMENT;
    auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf8::Valid(std::string_view text) {
    std::string out;
    // Only a first guess: a single broken byte becomes three bytes, so the result can outgrow the
    // input.
    out.reserve(text.size());
    // Next always consumes at least the lead byte, so the loop ends.
    for (std::size_t pos = 0; pos < text.size();) Append(out, Next(text, pos));
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Runs of ASCII, most of a save's text, go a word at a time. Fewer than eight bytes
        // left are checked as the text's last word, overlapping bytes already found valid.
        if (text.size() >= 8) {
            // With 11 bytes and 3 left, the word starts at offset 3 and rereads five checked
            // bytes. If one of those is not ASCII the word test fails, and the tail is checked
            // from p on instead.
            const std::uint8_t* at = end - p >= 8 ? p : end - 8;
            std::uint64_t word;
            // Copied because the address need not be aligned for a 64-bit read.
            std::memcpy(&word, at, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                p = at + 8;
                continue;
            }
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        // One sequence through the decoder: valid when it read all of it without replacing.
        std::size_t pos = static_cast<std::size_t>(p - reinterpret_cast<const std::uint8_t*>(text.data()));
        const std::size_t start = pos;
        const char32_t code = Next(text, pos);
        // A text may hold a genuine U+FFFD, which decodes to the same value as an error; only its
        // exact three bytes are accepted.
        if (code == REPLACEMENT && !(pos - start == 3 && text.compare(start, 3, "\xEF\xBF\xBD") == 0)) return false;
        p += pos - start;
    }
    return true;
}

std::size_t Utf8::CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::size_t Utf8::CharacterEnd(std::string_view text, std::size_t at) {
    // The byte at `at` is taken whatever it is, so a caller stepping from end to end always moves
    // on.
    std::size_t end = at + 1;
    while (end < text.size() && !StartsCharacter(text[end])) ++end;
    return std::min(end, text.size());
}

}  // namespace engine
