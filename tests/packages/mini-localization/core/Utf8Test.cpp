#include "packages/mini-localization/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvane::MiniLocalization::Utf8;

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, ReplacesEachBrokenSequenceOnceAndKeepsWhatFollows) {
    const std::pair<std::string, std::string> cases[] = {
        {"Vi\xE1\xBB\x87t \xF0\x9F\x91\x91", "Vi\xE1\xBB\x87t \xF0\x9F\x91\x91"},  // valid text passes unchanged
        {"\xC3", R},                                                               // cut short at the end
        {"\xE1\xBB"
         "a",
         R + "a"},                            // cut short before a letter: one replacement
        {"\x80\xBF", R + R},                  // stray continuation bytes, one each
        {"\xC0\xAF", R + R},                  // overlong '/'
        {"\xE0\x80\xAF", R + R + R},          // overlong, refused at its second byte
        {"\xED\xA0\x80", R + R + R},          // an encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
        {"\xF5\x80", R + R},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF itself
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Utf8::Valid(in), out) << testing::PrintToString(in);
}

TEST(Utf8, AppendsEveryLengthAndReplacesWhatIsNoCodePoint) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"}, {0xE9, "\xC3\xA9"}, {0x1EC7, "\xE1\xBB\x87"}, {0x1F451, "\xF0\x9F\x91\x91"}, {0xD800, R},
        {0xDFFF, R}, {0x110000, R},
    };
    for (const auto& [codePoint, out] : cases) {
        std::string text;
        Utf8::Append(text, codePoint);
        EXPECT_EQ(text, out) << static_cast<unsigned>(codePoint);
    }
}

}  // namespace
