#include "game/kingdom/DayEndRules.h"

#include <gtest/gtest.h>

namespace {

TEST(DayEndRules, ThePeopleFollowTheirHappinessTruncatedTowardZero) {
    struct Case {
        std::int32_t happiness, change;
    };
    for (const Case& c : {Case{100, 0}, Case{130, 30}, Case{99, 0}, Case{97, -1}, Case{40, -30}, Case{0, -50},
                          Case{-20, -60}})
        EXPECT_EQ(DayEndRules::PopulationChange(c.happiness), c.change) << c.happiness;
}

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

}  // namespace
