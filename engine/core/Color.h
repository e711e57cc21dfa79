/*
 * Plain colour arithmetic that works channel by channel. Only ToByte clamps, so products and
 * blends may leave 0..1 until they are turned into bytes.
 */
#pragma once
// Colours as 0..1 floats, with a constructor from 8-bit channels for the game's tables.
#include <cstdint>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints: white leaves the other colour as it is, and the alphas multiply too.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // With t outside 0..1 this runs past the end colours.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;

    // 0..255 channel, rounded.
    static constexpr std::uint8_t ToByte(float v) {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding 0.5 makes the truncation round: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>((v <= 0 ? 0 : (v >= 1 ? 1 : v)) * 255.0f + 0.5f);
    }
};

}  // namespace engine
