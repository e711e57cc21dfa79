#include "game/flow/StatNotices.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StatNotices, TheSignFormCarriesAnArrowAndATrueMinus) {
    struct Case {
        std::int32_t value;
        bool signs;
        const char* text;
    };
    const Case cases[] = {
        {10, false, "+10"},
        {-30, false, "-30"},
        {10, true, "\u2191 +10"},
        {-30, true, "\u2193 \u221230"},
        {INT_MIN, true, "\u2193 \u22122147483648"},  // the sign is written, never negated into overflow
    };
    for (const Case& c : cases) EXPECT_EQ(StatNotices::Text(c.value, c.signs), c.text) << c.value;
}

}  // namespace
