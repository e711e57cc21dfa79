/*
 * Reads one mixed list by index and requested type: three string forms come back as std::string,
 * while a wrong type, a null entry or an index past the end gives the caller's fallback.
 */
#include "packages/mini-popup/core/InstantiateData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using Korvane::MiniPopup::Core::DataValue;
using Korvane::MiniPopup::Core::InstantiateData;

TEST(InstantiateData, ValuesAreReadByTypeWithStringsInAnyFormAndAFallbackOtherwise) {
    const InstantiateData data = {std::string("owned"), std::string_view("viewed"), "literal", 3, nullptr};
    EXPECT_EQ(DataValue<std::string>(data, 0), "owned");
    EXPECT_EQ(DataValue<std::string>(data, 1), "viewed");
    EXPECT_EQ(DataValue<std::string>(data, 2), "literal");
    EXPECT_EQ(DataValue<std::string>(data, 3, "fallback"), "fallback");  // an int is no text
    EXPECT_EQ(DataValue<int>(data, 3), 3);
    EXPECT_EQ(DataValue<int>(data, 4, -1), -1);
    // The list has five entries, so index 9 lies past its end.
    EXPECT_EQ(DataValue<int>(data, 9, -1), -1);
    EXPECT_FALSE(DataValue<bool>(data, 3));  // no conversions between types
}

}  // namespace
