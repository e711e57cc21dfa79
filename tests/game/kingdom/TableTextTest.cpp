/*
 * Pins down how table text is cut and read: into lines, then cells, then numbers, with a separate
 * check on the raw bytes. Splitting keeps stray carriage returns and spaces, so ParseInt32 has to
 * accept white space around a number. A cell that is no int gives nullopt from ParseInt32 and 0
 * from ParseInt32OrZero. The longer case lists run through one loop whose failure message prints
 * the input.
 */
#include "game/kingdom/TableText.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string_view>
#include <vector>

namespace {

using Pieces = std::vector<std::string_view>;

TEST(TableText, SplitsAtLineFeedsAndTabsOnlyAndTrimsNothing) {
    EXPECT_EQ(TableText::SplitLines("a\r\nb\n\nc"), (Pieces{"a\r", "b", "", "c"}));
    // A line feed separates rather than ends, so a final one leaves an empty last piece, and empty
    // input still gives one piece.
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
    // The smallest int is spelled -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus applies.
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

TEST(TableText, FindsTheFirstByteThatIsNotUtf8ByLineAndColumn) {
    struct Case {
        const char* text;
        // Lines count from 0 and columns from 1, in bytes: in the second line of "line\n\tx\xC3"
        // the tab is column 1, x is 2 and the cut byte is 3.
        std::optional<std::pair<int, std::size_t>> place;
    };
    const Case cases[] = {
        {"Mùa tốt\nTrẫm", std::nullopt},
        {"\xEF\xBF\xBD written out", std::nullopt},  // a replacement mark in the file is UTF-8
        {"ab\xFF", std::pair{0, 3}},
        {"line\n\tx\xC3", std::pair{1, 3}},       // cut short at the end
        {"a\nb\n\xC0\xAF\xFF", std::pair{2, 1}},  // an overlong form, then more
        {"\xED\xA0\x80", std::pair{0, 1}},        // a surrogate
        {"ok\x80", std::pair{0, 3}},              // a stray continuation byte
    };
    for (const Case& c : cases) {
        const auto place = TableText::FirstNonUtf8(c.text);
        ASSERT_EQ(place.has_value(), c.place.has_value()) << c.text;
        if (place) {
            EXPECT_EQ(std::pair(place->line, place->column), *c.place) << c.text;
        }
    }
}

}  // namespace
