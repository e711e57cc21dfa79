// The day's rules on a kingdom alone: the count of a day's answers, the day's end in its steps
// and the next day's start.
#include "game/kingdom/DayCycle.h"

#include <gtest/gtest.h>

#include "common/game/KingdomTestData.h"

namespace {

// Empty needs are enough here, since the test only uses the selection's flag for today's story
// event.
EventSelection::Needs NoNeeds() { return {}; }

// The first three answers fill morningCount and the next three nightCount. The third reports
// nightfall and the sixth reports the day's end.
TEST(DayCycle, ThreeAnswersByDaylightThenThreeByNightEndTheDay) {
    KingdomStat kingdom;
    struct Step {
        bool nightFalls, dayOver, night;
    };
    // nightFalls is true only on the answer that brings the night, while night stays true from
    // then on.
    const Step expected[] = {{false, false, false}, {false, false, false}, {true, false, true},
                             {false, false, true},  {false, false, true},  {false, true, true}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        const DayCycle::Count count = DayCycle::CountAnswer(kingdom);
        EXPECT_EQ(count.nightFalls, expected[i].nightFalls);
        EXPECT_EQ(count.dayOver, expected[i].dayOver);
        EXPECT_EQ(DayCycle::IsNight(kingdom), expected[i].night);
    }
    EXPECT_EQ(kingdom.morningCount, 3);
    EXPECT_EQ(kingdom.nightCount, 3);

    EventSelection selection(NoNeeds());
    selection.storyEventHappenedToday = true;
    // It is still night after the sixth answer. Only this call clears both counters, which brings
    // back the morning, and it also resets the story flag and advances the day.
    DayCycle::StartNextDay(kingdom, selection);
    EXPECT_EQ(kingdom.dayCount, 1);
    EXPECT_EQ(kingdom.morningCount + kingdom.nightCount, 0);
    EXPECT_FALSE(selection.storyEventHappenedToday);
    EXPECT_FALSE(DayCycle::IsNight(kingdom));
}

TEST(DayCycle, TheSettlementStartsTheNextSummaryBeforeThePeopleFollowTheirHappiness) {
    KingdomStat kingdom;
    kingdom.people = 90;
    kingdom.gold = 150;
    kingdom.happiness = 130;
    // Settle records the current stats for the next summary and returns the change in people
    // without applying it. Happiness 130 is 30 above 100, so 30 people would come, yet lastPeople
    // is the 90 from before.
    EXPECT_EQ(DayCycle::Settle(kingdom), (StatChange{.people = 30}));
    EXPECT_EQ(kingdom.lastPeople, 90);
    EXPECT_EQ(kingdom.lastGold, 150);
    EXPECT_EQ(kingdom.lastHappiness, 130);
    kingdom.happiness = 80;
    // Below 100 the loss is half the gap: 80 is 20 short, so 10 people leave.
    EXPECT_EQ(DayCycle::Settle(kingdom), (StatChange{.people = -10}));
    // People are still 90 here because neither settlement was applied, so this gives 80. Gold 150
    // plus the largest 32-bit value would overflow and is held at the maximum.
    DayCycle::Apply(kingdom, {.people = -10, .happiness = 5, .gold = INT32_MAX});
    EXPECT_EQ(kingdom.people, 80);
    EXPECT_EQ(kingdom.happiness, 85);
    EXPECT_EQ(kingdom.gold, INT32_MAX);  // saturated
}

TEST(DayCycle, OnlyRaisedBuildingsDrawAndTheyYieldInTheirOrder) {
    KingdomStat kingdom;
    // Stored in the opposite order to the yield table, to show that the table's order decides and
    // not the order of raising.
    kingdom.specialBuildings = std::vector<std::string>{"TraiLinh", "QuanRuou"};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        // Repeats the draws the rules should make, one per raised building, where a 0 out of 0 to
        // 2 means a yield. The tavern must be drawn first, and the seed is set again afterwards so
        // that Yields sees the same numbers.
        const bool tavern = engine::Random::Rules().Range(0, 3) == 0,
                   barracks = engine::Random::Rules().Range(0, 3) == 0;
        engine::Random::Seed(seed);
        const auto yields = DayCycle::Yields(kingdom, engine::Random::Rules());
        // Two draws for two buildings: those not raised must not use up random numbers.
        EXPECT_EQ(testdata::DrawsSince(seed), 2);
        std::vector<std::string_view> codes;
        for (const auto* yield : yields) codes.push_back(yield->code);
        std::vector<std::string_view> expected;
        if (tavern) expected.push_back("QuanRuou");
        if (barracks) expected.push_back("TraiLinh");
        EXPECT_EQ(codes, expected);
    }
    // Index 5 is the barracks, the sixth and last row, whose yield costs gold.
    EXPECT_EQ(DayCycle::YieldChange(DayEndRules::BUILDING_YIELDS[5]), (StatChange{.gold = -30}));
}

// The challenge is tied to one day: nothing on day 5, then it falls on day 6. A missing challenge
// never falls.
TEST(DayCycle, AChallengeFallsOnItsDayAndChangesItsOwnStat) {
    SpecialEvent challenge;
    challenge.occurDay = 6;
    KingdomStat kingdom;
    kingdom.dayCount = 5;
    EXPECT_FALSE(DayCycle::ChallengeFalls(&challenge, kingdom));
    kingdom.dayCount = 6;
    EXPECT_TRUE(DayCycle::ChallengeFalls(&challenge, kingdom));
    EXPECT_FALSE(DayCycle::ChallengeFalls(nullptr, kingdom));

    const std::pair<const char*, StatChange> cases[] = {
        {"people", {.people = -15}}, {"happy", {.happiness = -15}}, {"gold", {.gold = -15}}, {"weather", {}}};
    // One number serves whichever stat is named, and a name that is not a known stat, such as
    // "weather", changes nothing.
    challenge.changeStatNumber = -15;
    for (const auto& [stat, change] : cases) {
        challenge.affectStat = stat;
        EXPECT_EQ(DayCycle::ChallengeChange(challenge), change) << stat;
    }
}

// Both conditions are needed, the announcement event and a selection with an answer text. A
// refusal leaves toldTheKing unset, and success sets it on the challenge itself.
TEST(DayCycle, TheAnnouncementTellsTheKingOnlyWithAReplyToType) {
    SpecialEvent challenge;
    KingdomEvent announcement = testdata::Event("SpecialEvent");
    announcement.selectionYes.answer = "Trẫm nghe.";
    EXPECT_FALSE(DayCycle::TellTheKing(testdata::Event("Other"), announcement.selectionYes, &challenge));
    EXPECT_FALSE(DayCycle::TellTheKing(announcement, announcement.selectionNo, &challenge));  // no reply
    EXPECT_FALSE(challenge.toldTheKing);
    EXPECT_TRUE(DayCycle::TellTheKing(announcement, announcement.selectionYes, &challenge));
    EXPECT_TRUE(challenge.toldTheKing);
}

}  // namespace
