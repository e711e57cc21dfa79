#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "engine/core/Random.h"
#include "game/flow/Autoplay.h"
#include "common/game/GameScreen.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/Saturating.h"

namespace {

TEST(SaturatingAdd, StopsAtTheLimitsAndClampsNothingBelowThem) {
    EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, INT32_MIN), INT32_MIN);
    EXPECT_EQ(SaturatingAdd(INT32_MAX, INT32_MIN), -1);
    EXPECT_EQ(SaturatingAdd(100, -300), -200);
    EXPECT_EQ(SaturatingAdd(2147483000, 647), INT32_MAX);
}

// A kingdom at the 32-bit limits (as a save may hold it), whose every answer changes each
// stat by the largest amount a table cell holds and whose challenge takes the most it can,
// played by the bot on the real scene for two days: no sum overflows (the sanitizers of the
// test build stop at the first that would) and the stats stay at the limits.
TEST(SaturatingAdd, AKingdomAtTheLimitsPlaysOn) {
    engine::Random::Seed(7);
    GameScreen screen(GameScreen::Tables::Shipped);
    ASSERT_TRUE(screen.driver().LoadScene(0));
    screen.driver().Step(2);
    KingdomStat& k = screen.kingdom();
    k.people = k.gold = k.happiness = INT32_MAX;
    k.dayCount = k.lastShowAdsDay = INT32_MAX - 1;
    k.questionForRewardCount = k.tangThueCount = k.chiaSeThuocCount = k.batTromCount = k.giupAnXin = INT32_MAX;
    KingdomTables& tables = EventManager::Tables();
    KingdomTables::EventList events = tables.AllEvents();
    for (KingdomEvent& e : events)
        for (Selection* s : {&e.selectionYes, &e.selectionNo})
            s->changePeople = s->changeGold = s->changeHappiness = INT32_MAX;
    tables.allEvents = std::make_shared<const KingdomTables::EventList>(std::move(events));
    if (GameSystem::userdata.specialEvent) {
        GameSystem::userdata.specialEvent->changeStatNumber = INT32_MIN;
        GameSystem::userdata.specialEvent->occurDay = k.dayCount;
    }
    std::ostringstream out;
    Autoplay bot(screen.driver(), {.policy = AutoplayPolicy::Kind::Yes, .days = 2, .newGame = false}, out);
    const int exitCode = bot.Run();
    EXPECT_NE(out.str().find("daySummary"), std::string::npos) << exitCode << out.str();
    EXPECT_EQ(screen.kingdom().dayCount, INT32_MAX);
    EXPECT_EQ(screen.kingdom().gold, INT32_MAX);
}

}  // namespace
