#include "game/foundation/Utils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/kingdom/KingdomTestData.h"

namespace {

using BoolMap = Utils::BoolMap;

class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        map.TryAdd("A", true);
        map.TryAdd("B", false);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    BoolMap map;
    engine::LogCapture log;
};

struct ValueCase {
    const char* key;
    bool expected;
    const char* loggedLine;  // nullptr: nothing is logged
};

TEST_F(UtilsTest, ValueCleansTheKeyAndLogsMissingOnes) {
    const ValueCase cases[] = {
        {"A", true, nullptr},
        {" A\r", true, nullptr},
        {"\tA\n", true, nullptr},
        {"\xC2\xA0" "A\xE3\x80\x80", true, nullptr},  // no-break and ideographic spaces
        {"A\r\n", true, nullptr},
        {"B", false, nullptr},
        {"_", false, nullptr},
        {" _\r", false, nullptr},
        {"", false, "Missing key in dictionary, key: "},
        {"Z", false, "Missing key in dictionary, key: Z"},
        {" A\rB", false, "Missing key in dictionary, key: AB"},  // breaks inside are removed too
        {"a", false, "Missing key in dictionary, key: a"},       // keys are case-sensitive
    };
    for (const ValueCase& c : cases) {
        log.Clear();
        EXPECT_EQ(Utils::Value(&map, c.key), c.expected) << '"' << c.key << '"';
        if (c.loggedLine) {
            EXPECT_EQ(log.Errors(), std::vector<std::string>{c.loggedLine}) << '"' << c.key << '"';
        } else {
            EXPECT_TRUE(log.Lines().empty()) << '"' << c.key << '"';
        }
    }
}

TEST_F(UtilsTest, AbsentMapIsNullEvenForTheEmptyMarker) {
    std::optional<BoolMap> absent;
    EXPECT_FALSE(Utils::Value(absent, "A"));
    EXPECT_FALSE(Utils::ValueMultiple(absent, "_", ','));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Dictionary is null", "Dictionary is null"}));
}

TEST_F(UtilsTest, ValueMultipleIsAnOrThatReadsEveryPiece) {
    EXPECT_TRUE(Utils::ValueMultiple(&map, "B,A", ','));
    EXPECT_TRUE(Utils::ValueMultiple(&map, "B, A\r", ','));
    EXPECT_FALSE(Utils::ValueMultiple(&map, "B,_", ','));
    EXPECT_TRUE(log.Lines().empty());

    // A true piece does not stop the reading: each missing id is named.
    EXPECT_TRUE(Utils::ValueMultiple(&map, "X,A,Y,", ','));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Missing key in dictionary, key: X",
                                                      "Missing key in dictionary, key: Y",
                                                      "Missing key in dictionary, key: "}));
}

TEST_F(UtilsTest, RandomElementDrawsOneIndexAndNothingForAnEmptyList) {
    const std::vector<int> empty;
    engine::Random::Seed(11);
    EXPECT_EQ(Utils::RandomElement(empty), 0);
    EXPECT_EQ(Utils::RandomElement<const char*>(nullptr), nullptr);
    EXPECT_EQ(testdata::DrawsSince(11), 0);

    EXPECT_EQ(Utils::RandomElement(std::vector<int>{7}), 7);
    EXPECT_EQ(testdata::DrawsSince(11), 1);

    const std::vector<int> list = {10, 20, 30, 40, 50};
    engine::Random::Seed(5);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(list[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
    engine::Random::Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::RandomElement(list), expected[static_cast<std::size_t>(i)]);
}

TEST_F(UtilsTest, SetValueReplacesOrAddsAndRefusesAnAbsentDictionary) {
    EXPECT_TRUE(Utils::SetValue(&map, std::string("A"), false));
    EXPECT_TRUE(Utils::SetValue(&map, std::string("C"), true));
    std::vector<std::pair<std::string, bool>> entries(map.begin(), map.end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", false}, {"C", true}}));

    std::map<std::string, int> plain;
    EXPECT_TRUE(Utils::SetValue(&plain, std::string("k"), 1));
    EXPECT_TRUE(Utils::SetValue(&plain, std::string("k"), 2));
    EXPECT_EQ(plain.at("k"), 2);
    EXPECT_TRUE(log.Lines().empty());

    std::optional<BoolMap> absent;
    EXPECT_FALSE(Utils::SetValue(absent, std::string("A"), true));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Input dictionary is null"});
}

}  // namespace
