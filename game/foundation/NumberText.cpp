#include "game/foundation/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

struct Band {
    float below;  // the band holds values under this bound
    float unit;
    std::string_view suffix;
};

constexpr std::array<Band, 5> BANDS = {
    {{1e6f, 1e3f, "K"}, {1e9f, 1e6f, "M"}, {1e12f, 1e9f, "B"}, {1e15f, 1e12f, "T"}, {1e18f, 1e15f, "AA"}}};

// A non-negative float with `decimals` decimals, rounding its shortest decimal form half
// away from zero. The shortest form is the number a reader sees in the float: 1.005f is
// written "1.005", though its binary value lies a little below.
std::string FixedPoint(float value, int decimals) {
    std::array<char, 128> buffer;  // any float's shortest fixed form fits
    auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string_view shortest(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    std::size_t point = shortest.find('.');
    std::string_view whole = shortest.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : shortest.substr(point + 1);

    auto kept = static_cast<std::size_t>(decimals);
    bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    std::string digits(whole);
    digits.append(fraction.substr(0, std::min(kept, fraction.size())));
    digits.append(kept - std::min(kept, fraction.size()), '0');
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    if (kept == 0) return digits;
    digits.insert(digits.size() - kept, 1, '.');
    return digits;
}

// The integer part of a value below 1000, however far below. Minus infinity has none; it
// mirrors the top band.
std::string Truncated(float value) {
    if (std::isinf(value)) return "-Infinity!";
    float whole = std::trunc(value);
    // Through an integer where one holds it, so that -0.5 gives "0", not "-0".
    if (std::fabs(whole) < 9.2e18f) return std::to_string(static_cast<std::int64_t>(whole));
    std::array<char, 64> buffer;
    std::snprintf(buffer.data(), buffer.size(), "%.0f", static_cast<double>(whole));
    return buffer.data();
}

}  // namespace

std::string NumberText::Plain(int value) { return std::to_string(value); }

std::string NumberText::Signed(int value) { return value > 0 ? "+" + Plain(value) : Plain(value); }

std::string NumberText::ShortenNumer(float moneyIn, int digitNumber) {
    if (moneyIn < 1000.0f) return Truncated(moneyIn);
    int decimals = std::clamp(digitNumber, 0, MAX_DIGITS);
    for (const Band& band : BANDS)
        if (moneyIn < band.below) return FixedPoint(moneyIn / band.unit, decimals) + std::string(band.suffix);
    // From 10^18, and a value that is not a number.
    return "Infinity!";
}
