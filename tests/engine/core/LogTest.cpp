#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

// Text from files reaches log lines (a key, a class name, a path): each stays one line that
// no terminal acts on.
TEST(LogOneLine, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"save data at /home/k\xC3\xA9/Game.weeklyhow", "save data at /home/k\xC3\xA9/Game.weeklyhow"},
        {"Ch\xC3\xBA\xE1\xBA\xA1 \xF0\x9F\x91\x91", "Ch\xC3\xBA\xE1\xBA\xA1 \xF0\x9F\x91\x91"},
        {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7F", "del\\x7f"},
        {"C1 \xC2\x9B"
         "31m",
         "C1 \\xc2\\x9b31m"},
        {"cut \xE1\xBA", "cut \\xe1\\xba"},
        {"overlong \xC0\xAF", "overlong \\xc0\\xaf"},
        {"surrogate \xED\xA0\x80", "surrogate \\xed\\xa0\\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::OneLine(c.in), c.out);
    engine::LogCapture log;
    engine::Log::Error("key\nwith a newline");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "key\\nwith a newline");
}

}  // namespace
