#include "game/kingdom/EventConditions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "common/game/KingdomTestData.h"

namespace {

using Strings = std::vector<std::string>;

class EventConditionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // A asked and answered Yes, B asked and answered No, C never asked.
        for (const char* id : {"A", "B", "C", "X", "SELF"}) {
            kingdom.happens->TryAdd(id, false);
            kingdom.selectYes->TryAdd(id, false);
            kingdom.selectNo->TryAdd(id, false);
        }
        kingdom.happens->Set("A", true);
        kingdom.happens->Set("B", true);
        kingdom.happens->Set("X", true);
        kingdom.selectYes->Set("A", true);
        kingdom.selectNo->Set("B", true);
        inputs.kingdom = &kingdom;
        inputs.rewardedReady = &rewardedReady;
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    KingdomStat kingdom;
    bool adReady = false;
    std::function<bool()> rewardedReady = [this] { return adReady; };
    EventConditions::Inputs inputs;
    engine::LogCapture log;
};

struct CanHappenCase {
    const char* name;
    std::function<void(KingdomEvent&, KingdomStat&)> arrange;
    bool expected;
};

TEST_F(EventConditionsTest, CanHappenJudgesFiltersHistoryAndStats) {
    const CanHappenCase cases[] = {
        {"no conditions", [](KingdomEvent&, KingdomStat&) {}, true},
        {"requirement met", [](KingdomEvent& e, KingdomStat&) { e.requireHappen = "A"; }, true},
        {"requirement not met", [](KingdomEvent& e, KingdomStat&) { e.requireHappen = "C"; }, false},
        {"one of a list met", [](KingdomEvent& e, KingdomStat&) { e.requireYes = "B,A"; }, true},
        {"none of a list met", [](KingdomEvent& e, KingdomStat&) { e.requireYes = "B,C"; }, false},
        {"id with white space", [](KingdomEvent& e, KingdomStat&) { e.requireNo = " B\r"; }, true},
        {"No requirement", [](KingdomEvent& e, KingdomStat&) { e.requireNo = "A"; }, false},
        {"exclusion beside a requirement",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireHappen = "X";
             e.dontHappenIfHappen = "A";
         },
         false},
        {"exclusion not hit",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireHappen = "X";
             e.dontHappenIfHappen = "C";
         },
         true},
        {"exclusion alone is ignored", [](KingdomEvent& e, KingdomStat&) { e.dontHappenIfHappen = "A"; }, true},
        {"Yes exclusion beside a Yes requirement",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireYes = "A";
             e.dontHappenIfYes = "A";
         },
         false},
        {"Yes exclusion beside a Happen requirement only",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireHappen = "A";
             e.dontHappenIfYes = "A";
         },
         true},
        {"No exclusion beside a No requirement",
         [](KingdomEvent& e, KingdomStat&) {
             e.requireNo = "B";
             e.dontHappenIfNo = "C,B";
         },
         false},
        {"gold at the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireGold = 300;
             k.gold = 300;
         },
         true},
        {"gold below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireGold = 300;
             k.gold = 299;
         },
         false},
        {"people below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requirePeople = 101;
             k.people = 100;
         },
         false},
        {"happiness below the minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireHappy = 1;
             k.happiness = 0;
         },
         false},
        {"zero or negative minimum",
         [](KingdomEvent& e, KingdomStat& k) {
             e.requireHappy = 0;
             e.requireGold = -5;
             k.happiness = -10;
             k.gold = -10;
         },
         true},
        {"story not running", [](KingdomEvent& e, KingdomStat&) { e.story = "LoveStory"; }, false},
        {"story running",
         [](KingdomEvent& e, KingdomStat& k) {
             e.story = "LoveStory";
             k.currentStory = "LoveStory";
         },
         true},
        {"story with no story state",
         [](KingdomEvent& e, KingdomStat& k) {
             e.story = "LoveStory";
             k.currentStory.reset();
         },
         false},
        {"Ask1Time asked",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "A";
             e.repeat = "Ask1Time";
         },
         false},
        {"Ask1Time not yet asked",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "C";
             e.repeat = "Ask1Time";
         },
         true},
        {"RepeatUntilYes answered Yes",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "A";
             e.repeat = "RepeatUntilYes";
         },
         false},
        {"RepeatUntilYes answered No",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "B";
             e.repeat = "RepeatUntilYes";
         },
         true},
        {"RepeatUntilNo answered No",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "B";
             e.repeat = "RepeatUntilNo";
         },
         false},
        {"repeat compared exactly",
         [](KingdomEvent& e, KingdomStat&) {
             e.eventId = "A";
             e.repeat = "ask1time";
         },
         true},
        {"NotHappen", [](KingdomEvent& e, KingdomStat&) { e.repeat = "NotHappen"; }, false},
        {"programmer without a ready advertisement",
         [](KingdomEvent& e, KingdomStat&) { e.characterCode = "LapTrinhVien"; }, false},
    };
    for (const CanHappenCase& c : cases) {
        KingdomEvent e = testdata::Event("SELF");
        KingdomStat saved = kingdom;
        c.arrange(e, kingdom);
        EXPECT_EQ(EventConditions::CheckCanHappen(e, inputs), c.expected) << c.name;
        kingdom = saved;
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventConditionsTest, ProgrammerAsksOnlyWithARewardedAdvertisementReady) {
    KingdomEvent e = testdata::Event("SELF", "LapTrinhVien");
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    adReady = true;
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
    e.requireGold = 1000;  // the stats are judged first
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
}

TEST_F(EventConditionsTest, SprintFilterWhenSet) {
    KingdomEvent e = testdata::Event("SELF");
    e.sprint = 2;
    std::vector<std::int32_t> sprints = {1, 3};
    inputs.eventSprints = &sprints;
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    sprints.push_back(2);
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
}

TEST_F(EventConditionsTest, EveryListIsReadSoEveryMisspeltIdIsLogged) {
    KingdomEvent e = testdata::Event("SELF");
    e.requireHappen = "Typo1";
    e.requireYes = "A";
    e.requireNo = "Typo2,B";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(),
              (Strings{"Missing key in dictionary, key: Typo1", "Missing key in dictionary, key: Typo2"}));

    // An empty cell is not "_": it names the empty id, so it is never met.
    log.Clear();
    e = testdata::Event("SELF");
    e.requireYes = "";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(), Strings{"Missing key in dictionary, key: "});

    // "_ " is not the empty marker either: it is a requirement whose one id reads false.
    log.Clear();
    e.requireYes = "_ ";
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventConditionsTest, FailuresAreLoggedPerStage) {
    // Without a kingdom both stages fail: the filters are passed over, the event is a candidate.
    KingdomEvent e = testdata::Event("SELF");
    e.repeat = "NotHappen";
    inputs.kingdom = nullptr;
    EXPECT_TRUE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_EQ(log.Errors(), (Strings{"Check can happen error (top) at key SELF : there is no running kingdom",
                                     "Check can happen error (bottom) at key SELF : there is no running kingdom"}));

    // A failed sprint filter still stops the event before anything can fail.
    log.Clear();
    std::vector<std::int32_t> sprints = {5};
    inputs.eventSprints = &sprints;
    EXPECT_FALSE(EventConditions::CheckCanHappen(e, inputs));
    EXPECT_TRUE(log.Lines().empty());

    // No ad service to ask: the bottom stage fails and the programmer is a candidate.
    log.Clear();
    inputs = {&kingdom, nullptr, nullptr};
    EXPECT_TRUE(EventConditions::CheckCanHappen(testdata::Event("SELF", "LapTrinhVien"), inputs));
    EXPECT_EQ(log.Errors(), Strings{"Check can happen error (bottom) at key SELF : there is no advertising service "
                                    "to ask for a rewarded advertisement"});
}

struct ImmediateCase {
    const char* name;
    const char* eventId;
    const char* repeat;
    int dayCount, morningCount, nightCount;
    bool expected;
};

TEST_F(EventConditionsTest, HappenImmediatelyPicksTheScriptedMoments) {
    kingdom.happens->TryAdd("StartGame", false);
    kingdom.selectYes->TryAdd("StartGame", false);
    kingdom.selectNo->TryAdd("StartGame", true);
    const ImmediateCase cases[] = {
        {"first question", "StartGame", "", 0, 0, 0, true},
        {"second question", "StartGame", "", 0, 1, 0, false},
        {"a later day", "StartGame", "", 1, 0, 0, false},
        {"RepeatUntilNo does not stop it", "StartGame", "RepeatUntilNo", 0, 0, 0, true},
        {"NotHappen does not stop it", "StartGame", "NotHappen", 0, 0, 0, true},
        {"announce on the third night question", "ThongBaoMiniGame", "", 0, 3, 2, true},
        {"announce only on the first day", "ThongBaoMiniGame", "", 1, 3, 2, false},
        {"announce not at another question", "ThongBaoMiniGame", "", 0, 3, 1, false},
        {"unlock on the third day", "UnlockMiniGame", "", 2, 0, 0, true},
        {"unlock not at the second question", "UnlockMiniGame", "", 2, 1, 0, false},
        {"unlock not on the second day", "UnlockMiniGame", "", 1, 0, 0, false},
        {"any other event", "A", "", 0, 0, 0, false},
    };
    for (const ImmediateCase& c : cases) {
        KingdomEvent e = testdata::Event(c.eventId);
        e.repeat = c.repeat;
        e.story = "LoveStory";  // story, sprint and requirements do not matter here
        e.requireHappen = "C";
        kingdom.dayCount = c.dayCount;
        kingdom.morningCount = c.morningCount;
        kingdom.nightCount = c.nightCount;
        EXPECT_EQ(EventConditions::CheckHappenImediately(e, inputs), c.expected) << c.name;
    }

    kingdom.dayCount = kingdom.morningCount = kingdom.nightCount = 0;
    KingdomEvent start = testdata::Event("StartGame");
    start.repeat = "Ask1Time";
    kingdom.happens->Set("StartGame", true);
    EXPECT_FALSE(EventConditions::CheckHappenImediately(start, inputs));
    start.repeat = "RepeatUntilYes";
    kingdom.selectYes->Set("StartGame", true);
    EXPECT_FALSE(EventConditions::CheckHappenImediately(start, inputs));
    EXPECT_TRUE(log.Lines().empty());

    inputs.kingdom = nullptr;
    EXPECT_THROW(EventConditions::CheckHappenImediately(start, inputs), std::exception);
}

}  // namespace
