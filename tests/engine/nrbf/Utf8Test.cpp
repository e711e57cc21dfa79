#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/Utf8.h"

using engine::nrbf::IsValidUtf8;

TEST(Utf8, AcceptsEveryWellFormedLengthAndRefusesTheRest) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII", true},
        {"Th\xC3\xA0nh ph\xE1\xBB\x91", true},  // Vietnamese, two and three bytes
        {"\xF0\x9F\x91\x91", true},             // U+1F451, four bytes
        {"\xF4\x8F\xBF\xBF", true},             // U+10FFFF, the last code point
        {"\xC0\xAF", false},                    // overlong '/'
        {"\xE0\x80\xAF", false},                // overlong, three bytes
        {"\xF0\x80\x80\xAF", false},            // overlong, four bytes
        {"\xED\xA0\x80", false},                // a surrogate
        {"\xF4\x90\x80\x80", false},            // beyond U+10FFFF
        {"\x80", false},                        // a lone continuation byte
        {"\xC3", false},                        // cut short
        {"\xE1\xBB", false},                    // cut short
        {"\xC3\x28", false},                    // a lead without its continuation
        {"\xFF", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << testing::PrintToString(c.text);
}
