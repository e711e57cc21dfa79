/*
 * Pins the numbers and boundaries of the rules that close a day: what each building yields, how
 * happiness moves the population, which collapsed stat ends the game, and how many days remain
 * before a challenge. The rules are tested as tables of inputs and results, with no scene or
 * random draws involved.
 */
#include "game/kingdom/DayEndRules.h"

#include <gtest/gtest.h>

namespace {

TEST(DayEndRules, EachBuildingYieldsItsOwnChangeOnOneDrawInItsChanceInItsOrder) {
    struct Row {
        std::string_view code;
        int chance;
        std::int32_t people, happiness, gold;
        std::string_view textKey;
    };
    const Row expected[] = {
        {"QuanRuou", 3, 0, 10, 0, "HouseCode1"},         {"NhaHatKich", 3, 10, 0, 0, "HouseCode2"},
        {"NhaTho", 5, 0, 10, 0, "HouseCode3"},           {"CangBien", 3, 0, 0, 100, "HouseCode4"},
        {"HocVienPhuThuy", 5, 0, 20, 120, "HouseCode5"}, {"TraiLinh", 3, 0, 0, -30, "HouseCode6"},
    };
    // Stops the test on a mismatch, since the loop indexes both tables by the same counter.
    ASSERT_EQ(DayEndRules::BUILDING_YIELDS.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const DayEndRules::BuildingYield& row = DayEndRules::BUILDING_YIELDS[i];
        const Row& want = expected[i];
        SCOPED_TRACE(want.code);
        EXPECT_EQ(row.code, want.code);
        EXPECT_EQ(row.chance, want.chance);
        EXPECT_EQ(row.people, want.people);
        EXPECT_EQ(row.happiness, want.happiness);
        EXPECT_EQ(row.gold, want.gold);
        EXPECT_EQ(row.textKey, want.textKey);
    }
}

// Above 100 each point brings one person; below it, half the gap is lost with the fraction
// dropped. At 97 the gap of 3 costs 1, and at 99 it costs nothing.
TEST(DayEndRules, ThePeopleFollowTheirHappinessTruncatedTowardZero) {
    struct Case {
        std::int32_t happiness, change;
    };
    for (const Case& c :
         {Case{100, 0}, Case{130, 30}, Case{99, 0}, Case{97, -1}, Case{40, -30}, Case{0, -50}, Case{-20, -60}})
        EXPECT_EQ(DayEndRules::PopulationChange(c.happiness), c.change) << c.happiness;
}

// A stat collapses at zero or below, and people are checked before gold, gold before happiness.
// With 1, 0 and -5 the cause is therefore gold.
TEST(DayEndRules, TheFirstCollapsedStatOfPeopleGoldAndHappinessNamesTheEnd) {
    struct Case {
        std::int32_t people, gold, happiness;
        std::string_view cause;
    };
    for (const Case& c : {Case{0, 0, 0, "NoPeople"}, Case{1, 0, -5, "NoGold"}, Case{5, 1, 0, "NoHappy"},
                          Case{-3, 500, 90, "NoPeople"}, Case{1, 1, 1, ""}}) {
        KingdomStat kingdom;
        kingdom.people = c.people;
        kingdom.gold = c.gold;
        kingdom.happiness = c.happiness;
        EXPECT_EQ(DayEndRules::GameOverCause(kingdom), c.cause) << c.people << " " << c.gold << " " << c.happiness;
    }
}

// The distance is the challenge's day minus the current one, never less than 0. The last two rows
// would overflow 32 bits: 2147483647 minus -5 is held at the maximum, and the opposite extreme
// gives 0.
TEST(DayEndRules, AKeptChallengeKeepsItsDistanceAndIsNeverInThePast) {
    SpecialEvent challenge;
    struct Case {
        std::int32_t occurDay, day, left;
    } cases[] = {{26, 25, 1},
                 {30, 25, 5},
                 {25, 25, 0},
                 {10, 25, 0},
                 {3, 0, 3},
                 {2147483647, -5, 2147483647},
                 {-2147483647 - 1, 2147483647, 0}};
    for (const Case& c : cases) {
        challenge.occurDay = c.occurDay;
        EXPECT_EQ(DayEndRules::DaysLeft(challenge, c.day), c.left) << c.occurDay << " from " << c.day;
    }
}

}  // namespace
