#include "packages/mini-localization/core/TextDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvane::MiniLocalization::TextDecoder;

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

TEST(TextDecoder, NamesTheEncodingByItsMarkAndDropsOnlyTheFirstMark) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {"\xEF\xBB\xBF"
         "abc",
         "abc"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         "\xEF\xBB\xBF"
         "a"},                                                                 // a second mark is text
        {Bytes({0xFF, 0xFE, 'a', 0, 0xC7, 0x1E}), "a\xE1\xBB\x87"},            // UTF-16 LE
        {Bytes({0xFE, 0xFF, 0, 'a', 0x1E, 0xC7}), "a\xE1\xBB\x87"},            // UTF-16 BE
        {Bytes({0xFF, 0xFE, 0x3D, 0xD8, 0x51, 0xDC}), "\xF0\x9F\x91\x91"},     // a surrogate pair
        {Bytes({0xFF, 0xFE, 0, 0, 'a', 0, 0, 0}), "a"},                        // UTF-32 LE
        {Bytes({0, 0, 0xFE, 0xFF, 0, 0x01, 0xF4, 0x51}), "\xF0\x9F\x91\x91"},  // UTF-32 BE
        {Bytes({0xFF, 0xFE}), ""},
        {"", ""},
        // What cannot be read becomes U+FFFD, and reading goes on.
        {Bytes({0xFF, 0xFE, 0x3D, 0xD8, 'a', 0}), R + "a"},                 // a lone high surrogate
        {Bytes({0xFF, 0xFE, 0x51, 0xDC, 'a', 0}), R + "a"},                 // a lone low surrogate
        {Bytes({0xFF, 0xFE, 'a', 0, 'b'}), "a" + R},                        // an odd byte at the end
        {Bytes({0xFF, 0xFE, 0, 0, 0, 0, 0x11, 0, 'a', 0, 0, 0}), R + "a"},  // past U+10FFFF
        {Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0xD8, 0x00}), R},                   // a surrogate in UTF-32
        {Bytes({0, 0, 0xFE, 0xFF, 0, 0, 0}), R},                            // a cut-off unit
        {Bytes({'a', 0xE1, 0xBB}), "a" + R},                                // broken UTF-8
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(TextDecoder::GetTextWithoutBOM(bytes), text) << testing::PrintToString(bytes);
}

}  // namespace
