#include "game/kingdom/TableText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using Pieces = std::vector<std::string_view>;

TEST(TableText, SplitsAtLineFeedsAndTabsOnlyAndTrimsNothing) {
    EXPECT_EQ(TableText::SplitLines("a\r\nb\n\nc"), (Pieces{"a\r", "b", "", "c"}));
    EXPECT_EQ(TableText::SplitLines("a\n"), (Pieces{"a", ""}));
    EXPECT_EQ(TableText::SplitLines(""), (Pieces{""}));
    EXPECT_EQ(TableText::SplitLines("a\rb"), (Pieces{"a\rb"}));

    EXPECT_EQ(TableText::SplitCells(" a \t\tb,c;d \r"), (Pieces{" a ", "", "b,c;d \r"}));
    EXPECT_EQ(TableText::SplitCells(""), (Pieces{""}));
    EXPECT_EQ(TableText::SplitCells("a    b"), (Pieces{"a    b"}));  // spaces are not tabs
}

TEST(TableText, ReadsDecimalInt32WithSignAndSurroundingWhiteSpace) {
    struct Case {
        std::string_view cell;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"5", 5},
        {"-30", -30},
        {"+7", 7},
        {" \t12\r", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"_", std::nullopt},
        {"x", std::nullopt},
        {"5x", std::nullopt},
        {"1 2", std::nullopt},
        {"- 5", std::nullopt},
        {"5-", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"\xD9\xA3", std::nullopt},  // an Arabic-Indic digit is not a decimal digit here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableText::ParseInt32(c.cell), c.value) << '"' << c.cell << '"';
        EXPECT_EQ(TableText::ParseInt32OrZero(c.cell), c.value.value_or(0)) << '"' << c.cell << '"';
    }
}

}  // namespace
