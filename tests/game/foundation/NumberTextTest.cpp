#include "game/foundation/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace {

TEST(NumberText, PlainAndSignedNumbers) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {10, "10", "+10"},
        {-30, "-30", "-30"},
        {0, "0", "0"},
        {1, "1", "+1"},
        {INT_MAX, "2147483647", "+2147483647"},
        {INT_MIN, "-2147483648", "-2147483648"},
    };
    for (const auto& [value, plain, signedText] : cases) {
        EXPECT_EQ(NumberText::Plain(value), plain);
        EXPECT_EQ(NumberText::Signed(value), signedText);
    }
}

TEST(NumberText, ShortenNumerBandsAndTheirEdges) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float money;
        int digits;
        std::string text;
    };
    const Case cases[] = {
        {0, 2, "0"},
        {999, 2, "999"},
        {999.9f, 2, "999"},  // truncated, never rounded up into the K band
        {-0.5f, 2, "0"},
        {-999.9f, 2, "-999"},
        {-5000, 2, "-5000"},  // every negative value is written whole
        {-1e20f, 2, "-100000002004087734272"},
        {-inf, 2, "-Infinity!"},
        {1000, 2, "1.00K"},
        {1500, 2, "1.50K"},
        {999999, 2, "1000.00K"},  // 999.999 rounds up within its band
        {1e6f, 2, "1.00M"},
        {2000000, 2, "2.00M"},
        {123456789.0f, 1, "123.5M"},
        {1e9f, 2, "1.00B"},
        {999999999999.0f, 2, "1.00T"},  // that is 10^12 as a float
        {1e12f, 2, "1.00T"},
        {1e15f, 2, "1.00AA"},
        {9e17f, 2, "900.00AA"},
        {1e18f, 2, "Infinity!"},
        {1e30f, 2, "Infinity!"},
        {inf, 2, "Infinity!"},
        {std::nanf(""), 2, "Infinity!"},
        // Other decimal counts; a count out of range is held within 0 to 99.
        {1234.5f, 0, "1K"},
        {1234.5f, 3, "1.235K"},  // 1.2345 rounds half away from zero
        {1234.5f, 5, "1.23450K"},
        {1234.5f, -1, "1K"},
        {1500, 100, "1.5" + std::string(98, '0') + "K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::ShortenNumer(c.money, c.digits), c.text) << c.money << " F" << c.digits;
    EXPECT_EQ(NumberText::ShortenNumer(1500), "1.50K");
}

TEST(NumberText, ShortenNumerRoundsTheWrittenDecimalHalfAwayFromZero) {
    // Exact halves in binary, and decimals that the float only approaches from below.
    const std::pair<float, const char*> cases[] = {
        {1125, "1.13K"},                   // 1.125 exactly
        {2500, "2.50K"}, {1005, "1.01K"},  // 1.005f lies just under 1.005
        {1004, "1.00K"}, {9995, "10.00K"}, {99995, "100.00K"},
    };
    for (const auto& [money, text] : cases) EXPECT_EQ(NumberText::ShortenNumer(money), text) << money;
    EXPECT_EQ(NumberText::ShortenNumer(2500, 0), "3K");
    EXPECT_EQ(NumberText::ShortenNumer(1500, 0), "2K");
}

}  // namespace
