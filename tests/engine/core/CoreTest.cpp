/*
 * Pins down repeatable random numbers, a map that keeps insertion order, and log capture. The
 * generator is shared static state, so each random test seeds it before drawing. One seed sets
 * both the shared stream and the rules' stream.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Random, SameSeedReplaysTheSameNumbers) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first[i], Random::Range(0, 1000));
}

TEST(Random, TheRulesStreamIsSeededWithTheSharedOneAndNeverMovedByIt) {
    Random::Seed(42);
    std::vector<int> rules;
    for (int i = 0; i < 50; ++i) rules.push_back(Random::Rules().Range(0, 1000));
    Random::Seed(42);
    int same = 0;
    for (int i = 0; i < 50; ++i) {
        // Round i makes i % 4 extra shared draws, so the two streams drift apart unevenly and any
        // effect on the rules' stream would break the replay.
        for (int look = 0; look < i % 4; ++look) Random::Range(0.0f, 1.0f);  // draws for the looks between
        const int shared = Random::Range(0, 1000);
        const int rule = Random::Rules().Range(0, 1000);
        EXPECT_EQ(rule, rules[static_cast<std::size_t>(i)]) << i;
        same += shared == rule;
    }
    // Unrelated draws from 1000 values would agree about 0.05 times in 50 rounds, so chance stays
    // far below 5.
    EXPECT_LT(same, 5);  // a sequence of its own, not the shared one again
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(0.75f, 1.25f);
        ASSERT_GE(f, 0.75f);
        ASSERT_LE(f, 1.25f);
    }
    // The values -2, -1, 0, 1 and 2: the upper bound of a whole-number range is left out, while a
    // float range may reach its own.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(4, 4), 4);  // empty range
}

TEST(OrderedMap, KeepsFirstInsertionOrderAndFindsByView) {
    OrderedMap<bool> map;
    EXPECT_TRUE(map.TryAdd("b", false));
    EXPECT_TRUE(map.TryAdd("a", false));
    EXPECT_FALSE(map.TryAdd("b", true));
    // Setting a key that is present changes its value in place, so "a" stays second.
    map.Set("a", true);
    map.Set("c", true);
    std::vector<std::string> keys;
    for (const auto& [k, v] : map) keys.emplace_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    std::string_view view = "a";
    ASSERT_NE(map.Find(view), nullptr);
    EXPECT_TRUE(*map.Find(view));
    EXPECT_FALSE(*map.Find(std::string("b")));
    EXPECT_EQ(map.Find("zz"), nullptr);
}

TEST(Log, CaptureSeesLinesWithTheirLevels) {
    Log::SetEcho(false);
    LogCapture capture;
    Log::Info("hello");
    Log::Error("Dictionary is null");
    EXPECT_TRUE(capture.Has("hello"));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Dictionary is null"});
    EXPECT_TRUE(capture.HasPart("is null"));
    Log::SetEcho(true);
}
