// Read before every source file of the WebAssembly build. Debian's emscripten carries libc++
// 13, which lacks pieces of C++20 that the game uses and the desktop's library has: these
// stand in for them, with the standard's results (the float conversions give the shortest
// form that reads back, as the standard's do, so the game prints the same numbers; of the
// formats, fixed and the default).
#pragma once

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

// The constraints take this overload out of consideration when the sizes differ or either type
// isn't trivially copyable, so a bad cast fails at the call.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    // The builtin also works in constant expressions, where memcpy can't be used, so the function
    // can stay constexpr.
    return __builtin_bit_cast(To, from);
}

template <class Char, class Traits, class Allocator>
strong_ordering operator<=>(const basic_string<Char, Traits, Allocator>& a,
                            const basic_string<Char, Traits, Allocator>& b) noexcept {
    // Only the sign of compare's result has meaning, so it is mapped to the three orderings rather
    // than passed on.
    const int order = a.compare(b);
    return order < 0 ? strong_ordering::less : order == 0 ? strong_ordering::equal : strong_ordering::greater;
}

namespace vellmora_gaps {

// The shortest digits that read back as `value` (finite, not negative): "15" with exponent 1
// for 1.5e1.
template <class Float>
void ShortestDigits(Float value, string& digits, int& exponent) {
    char text[64];
    // Seventeen significant digits identify any double, so the loop ends with text that reads back
    // even if no shorter form does.
    for (int precision = 1; precision <= 17; ++precision) {
        snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        // The cast compares at the type's own precision: 0.1f stops at "1e-01", though as a double
        // it is 0.10000000149..., which would need many more digits.
        if (static_cast<Float>(strtod(text, nullptr)) == value) break;
    }
    // A finite value printed with %e has an 'e'; "inf" has none, and the null result would break
    // the lines below.
    const char* e = strchr(text, 'e');
    exponent = atoi(e + 1);
    digits.clear();
    for (const char* c = text; c < e; ++c)
        if (*c != '.') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Places the decimal point by the exponent: "15" with -3 gives "0.0015", with 3 gives "1500", and
// "125" with 1 gives "12.5".
inline string Fixed(const string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + string(static_cast<size_t>(-exponent - 1), '0') + digits;
    // Equality belongs here: "15" with exponent 1 is a whole number and gets neither zeros nor a
    // trailing point.
    if (count <= exponent + 1) return digits + string(static_cast<size_t>(exponent + 1 - count), '0');
    return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
}

inline string Scientific(const string& digits, int exponent) {
    string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char tail[16];
    // The exponent has a sign and at least two digits, as printf writes it: "e+05", "e-07",
    // "e+100".
    snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return text + tail;
}

template <class Float>
to_chars_result ToChars(char* first, char* last, Float value, bool fixedOnly) {
    string text;
    // Only a NaN differs from itself.
    if (value != value) {
        text = signbit(value) ? "-nan" : "nan";
    } else if (value == numeric_limits<Float>::infinity() || value == -numeric_limits<Float>::infinity()) {
        text = value < 0 ? "-inf" : "inf";
    } else {
        // signbit, unlike a comparison with zero, also sees the minus of -0.0, which is written
        // "-0".
        const bool negative = signbit(value);
        string digits;
        int exponent = 0;
        if (value == 0) {
            digits = "0";
        } else {
            ShortestDigits(negative ? -value : value, digits, exponent);
        }
        const string fixed = Fixed(digits, exponent);
        const string scientific = Scientific(digits, exponent);
        // The shorter form wins and a tie goes to fixed: 10000 stays "10000" against "1e+04",
        // while 100000 becomes "1e+05".
        text = (negative ? "-" : "") + (fixedOnly || fixed.size() <= scientific.size() ? fixed : scientific);
    }
    // Text that doesn't fit leaves the buffer untouched. On success no terminating null is
    // written, so callers must use the returned pointer as the end.
    if (static_cast<size_t>(last - first) < text.size()) return {last, errc::value_too_large};
    memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}

template <class Float>
from_chars_result FromChars(const char* first, const char* last, Float& value) {
    // The standard's pattern: an optional minus, no plus, no space, no hexadecimal prefix.
    const char* start = first + (first < last && *first == '-');
    // Catches an empty range and a lone minus, and the leading space or plus that strtod would
    // accept.
    if (start == last || *start == '+' || isspace(static_cast<unsigned char>(*start)))
        return {first, errc::invalid_argument};
    // strtod needs a terminating null, which the caller's range may lack.
    string text(first, last);
    const size_t hex = static_cast<size_t>(start - first) + 1;
    // Cutting the text before the 'x' stops strtod from reading hexadecimal: "0x1F" gives 0 and
    // parsing stops at the 'x'.
    if (text.size() > hex && text[hex - 1] == '0' && (text[hex] == 'x' || text[hex] == 'X')) text.resize(hex);
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so an older ERANGE would
    // look like a failure here.
    errno = 0;
    const double read = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // The copy starts at the same character as the range, so an offset in one holds in the other.
    const char* stop = first + (end - text.c_str());
    // A float is read as a double, so "1e39" raises no ERANGE and needs its own limit check. On
    // this return `value` keeps its old content.
    if (errno == ERANGE || (is_same_v<Float, float> && read != 0 &&
                            (read > numeric_limits<float>::max() || read < -numeric_limits<float>::max())))
        return {stop, errc::result_out_of_range};
    value = static_cast<Float>(read);
    return {stop, errc()};
}

}  // namespace vellmora_gaps

// Passing the float on unwidened lets the digit search stop at float precision.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return vellmora_gaps::ToChars(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return vellmora_gaps::ToChars(first, last, value, false);
}
// With fixed, 100000 is written out in full instead of as "1e+05".
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return vellmora_gaps::ToChars(first, last, value, format == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return vellmora_gaps::ToChars(first, last, value, format == chars_format::fixed);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return vellmora_gaps::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return vellmora_gaps::FromChars(first, last, value);
}

}  // namespace std
