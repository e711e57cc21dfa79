/*
 * Checks UTF-8 decoding, validation, repair and counting against one table of byte strings, then
 * encoding and character ends on their own. Broken text gives different numbers by method:
 * decoding yields a replacement for each broken piece, while counting goes by lead bytes.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Utf8;

namespace {

struct Case {
    const char* what;
    std::string bytes;
    std::vector<char32_t> decoded;  // by Next, broken sequences as U+FFFD
    bool valid;
    std::size_t characters;  // by lead bytes
};

const char32_t R = 0xFFFD;

// The broken rows show how far one replacement reaches. A cut-off but well-begun sequence such as
// E1 BB gives a single U+FFFD, while ED A0 80, which can begin no valid character, gives one for
// each byte. It still counts as one character, since only ED is not a continuation byte.
const std::vector<Case> CASES = {
    {"ascii", "Ab", {U'A', U'b'}, true, 2},
    {"two bytes", "\xC3\xA0", {0xE0}, true, 1},
    {"three bytes", "\xE1\xBB\x87", {0x1EC7}, true, 1},
    {"four bytes", "\xF0\x9F\x91\x91", {0x1F451}, true, 1},
    {"the replacement itself", "\xEF\xBF\xBD", {R}, true, 1},
    {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}, true, 1},
    {"overlong two", "\xC0\xAF", {R, R}, false, 1},
    {"overlong three", "\xE0\x80\xAF", {R, R, R}, false, 1},
    {"overlong four", "\xF0\x80\x80\xAF", {R, R, R, R}, false, 1},
    {"surrogate", "\xED\xA0\x80", {R, R, R}, false, 1},
    {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, false, 1},
    {"lead beyond F4", "\xF5\x80", {R, R}, false, 1},
    {"truncated tail", "a\xE1\xBB", {U'a', R}, false, 2},
    {"truncated before ascii", "\xE1\xBBz", {R, U'z'}, false, 2},
    {"stray continuation",
     "a\x80"
     "b",
     {U'a', R, U'b'},
     false,
     2},
    {"long ascii run then a broken tail",
     "abcdefghij\xC3",
     {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', R},
     false,
     11},
};

TEST(Utf8, EachFormDecodesValidatesAndCountsAsItsTableSays) {
    for (const Case& c : CASES) {
        std::vector<char32_t> decoded;
        // Next moves pos itself, so the loop ends only because each call passes at least one byte.
        for (std::size_t pos = 0; pos < c.bytes.size();) decoded.push_back(Utf8::Next(c.bytes, pos));
        EXPECT_EQ(decoded, c.decoded) << c.what;
        EXPECT_EQ(Utf8::IsValid(c.bytes), c.valid) << c.what;
        EXPECT_EQ(Utf8::IsValid(Utf8::Valid(c.bytes)), true) << c.what;
        EXPECT_EQ(Utf8::CharacterCount(c.bytes), c.characters) << c.what;
    }
}

TEST(Utf8, AppendEncodesEveryLengthAndReplacesWhatIsNoCodePoint) {
    std::string out;
    for (char32_t code :
         {char32_t{0x41}, char32_t{0xE0}, char32_t{0x1EC7}, char32_t{0x1F451}, char32_t{0xD800}, char32_t{0x110000}})
        Utf8::Append(out, code);
    // D800 is a surrogate and 110000 lies past the last code point, so each becomes EF BF BD, the
    // encoding of U+FFFD.
    EXPECT_EQ(out, "A\xC3\xA0\xE1\xBB\x87\xF0\x9F\x91\x91\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, ACharacterEndsBeforeTheNextLeadByteAndNeverPastTheText) {
    // By position: "a" at 0, E1 BB 87 at 1 to 3, the stray 80 at 4, "b" at 5 and a cut-off C3 at
    // 6.
    const std::string text =
        "a\xE1\xBB\x87\x80"
        "b\xC3";
    EXPECT_EQ(Utf8::CharacterEnd(text, 0), 1u);
    EXPECT_EQ(Utf8::CharacterEnd(text, 1), 5u);  // the stray continuation rides along
    EXPECT_EQ(Utf8::CharacterEnd(text, 5), 6u);
    EXPECT_EQ(Utf8::CharacterEnd(text, 6), 7u);
}

}  // namespace
