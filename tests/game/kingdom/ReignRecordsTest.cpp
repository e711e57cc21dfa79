/*
 * Covers the record keeping itself, without a file: endings are added per reign, where a reign is
 * told apart by a mark made from its house order, and the totals follow from the day on which an
 * ending is met. Encode and Decode turn the records into JSON and back, and Decode refuses input
 * that is malformed or whose totals contradict each other, giving a reason. Endings builds the
 * list of endings that can be found from the event table plus the fixed collapses.
 */
#include "game/kingdom/ReignRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game/KingdomTestData.h"

namespace {

using testdata::Reign;

// Builds an event with just the four fields that decide whether it is an ending page; the strings
// are taken by value and moved in.
KingdomEvent Page(std::string id, std::string character, std::string happy, std::string bad) {
    KingdomEvent event = testdata::Event(std::move(id), std::move(character));
    event.happyEnding = std::move(happy);
    event.badEnding = std::move(bad);
    return event;
}

TEST(ReignRecords, AReignIsCountedOnceThoughItMeetsAHappyEndingAndThenFalls) {
    ReignRecords records;
    const KingdomStat reign = Reign({2, 0, 1}, 11);
    const std::string mark = ReignRecords::ReignOf(reign);
    // The result tells whether the ending is new to the list: the same name again gives false, a
    // different one gives true even within the same reign.
    EXPECT_TRUE(records.RecordEnding("LuChuot_KetVui", mark, ReignRecords::DayOf(reign)));  // day 12
    EXPECT_FALSE(records.RecordEnding("LuChuot_KetVui", mark, 12));                         // shown again
    EXPECT_TRUE(records.RecordEnding("NoGold", mark, 30));
    EXPECT_EQ(records.endingsFound, (std::vector<std::string>{"LuChuot_KetVui", "NoGold"}));
    EXPECT_EQ(records.reigns, 1);
    // Day 30 under the same mark replaces day 12, so the second ending adds 18 days: 12 + 18 = 30,
    // not 42.
    EXPECT_EQ(records.daysReigned, 30);
    EXPECT_EQ(records.bestReign, 30);
}

TEST(ReignRecords, EachReignAddsItsDaysAndTheBestIsTheLongest) {
    ReignRecords records;
    // The three house orders differ, so these are three reigns. Their days add up to 10 + 25 + 4 =
    // 39, and NoPeople is listed once though two reigns ended that way.
    records.RecordEnding("NoPeople", ReignRecords::ReignOf(Reign({0, 1, 2}, 0)), 10);
    records.RecordEnding("NoPeople", ReignRecords::ReignOf(Reign({1, 0, 2}, 0)), 25);
    records.RecordEnding("NoHappy", ReignRecords::ReignOf(Reign({2, 1, 0}, 0)), 4);
    EXPECT_EQ(records.endingsFound, (std::vector<std::string>{"NoPeople", "NoHappy"}));
    EXPECT_EQ(records.reigns, 3);
    EXPECT_EQ(records.daysReigned, 39);
    EXPECT_EQ(records.bestReign, 25);
}

TEST(ReignRecords, AReignIsMarkedByItsHouseOrderAndItsDayIsTheOneOnScreen) {
    // The mark ignores the day, so it stays the same while a reign goes on; swapping two houses
    // changes it.
    EXPECT_EQ(ReignRecords::ReignOf(Reign({3, 1, 2, 0}, 0)), ReignRecords::ReignOf(Reign({3, 1, 2, 0}, 9)));
    EXPECT_NE(ReignRecords::ReignOf(Reign({3, 1, 2, 0}, 0)), ReignRecords::ReignOf(Reign({3, 1, 0, 2}, 0)));
    // Without houses there is nothing to mark a reign by, and the mark is empty.
    EXPECT_EQ(ReignRecords::ReignOf(KingdomStat()), "");
    // A count of 0 is day 1. At the largest int the addition would overflow, so there the value
    // stays as it is.
    EXPECT_EQ(ReignRecords::DayOf(Reign({}, 0)), 1);
    EXPECT_EQ(ReignRecords::DayOf(Reign({}, 2147483647)), 2147483647);
}

TEST(ReignRecords, TheEndingsAreTheStorytellersEndingPagesInTableOrderThenTheCollapses) {
    // Only a NguoiKeChuyen event with a happy or bad ending counts. Middle has neither, NotAPage
    // has another character and the second Sad repeats an id, so just Sad and Glad are left, in
    // table order.
    const std::vector<KingdomEvent> events = {Page("Plain", "NongDan", "", ""),
                                              Page("Sad", "NguoiKeChuyen", "", "BadEnding"),
                                              Page("Middle", "NguoiKeChuyen", "", ""),
                                              Page("Glad", "NguoiKeChuyen", "HappyEnding", ""),
                                              Page("NotAPage", "QuanSu", "HappyEnding", ""),
                                              Page("Sad", "NguoiKeChuyen", "", "BadEnding")};
    std::vector<std::pair<std::string, ReignRecords::EndingKind>> listed;
    for (const ReignRecords::Ending& ending : ReignRecords::Endings(events))
        listed.emplace_back(ending.id, ending.kind);
    using Kind = ReignRecords::EndingKind;
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, Kind>>{{"Sad", Kind::Bad},
                                                                 {"Glad", Kind::Happy},
                                                                 {"NoPeople", Kind::GameOver},
                                                                 {"NoGold", Kind::GameOver},
                                                                 {"NoHappy", Kind::GameOver},
                                                                 {"GameOverTangThue", Kind::GameOver}}));
}

TEST(ReignRecords, RecordsReadBackAsWrittenAndMissingKeysReadAsNone) {
    ReignRecords records;
    records.RecordEnding("KhoBau_HamRuou", "00ff00ff00ff00ff", 7);
    records.RecordEnding("NoGold", "0123456789abcdef", 3);
    std::string whyNot;
    EXPECT_EQ(ReignRecords::Decode(records.Encode(), whyNot), records) << whyNot;
    // An empty object is accepted and gives empty records, so absent keys are no reason to refuse
    // a file.
    EXPECT_EQ(ReignRecords::Decode("{}", whyNot), ReignRecords());
    // A name listed twice is found once; an ending of another version is kept.
    const auto twice = ReignRecords::Decode(R"({"endings": ["NoGold", "NoGold", "Elsewhere_Ending"]})", whyNot);
    ASSERT_TRUE(twice) << whyNot;
    EXPECT_EQ(twice->endingsFound, (std::vector<std::string>{"NoGold", "Elsewhere_Ending"}));
}

TEST(ReignRecords, ABrokenOrHostileFileIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The totals fit each other: the best reign of 5 days is within the sum of 8. Cut in half, the
    // text is no longer complete JSON.
    const std::string valid = R"({"version": 1, "endings": ["NoGold"], "reigns": 2, "bestReign": 5, "daysReigned": 8})";
    // Some cases sit just past a limit: 2147483648 is one more than the largest signed 32-bit
    // value. Others parse well but cannot be true, such as 5 reigns in 2 days, when a reign lasts
    // at least one, or a best reign of 9 days out of 2 in all. The 70000 spaces are valid JSON
    // inside an empty list, so size alone gets that text refused.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not JSON", "reigns = 3"},
        {"not an object", "[1, 2, 3]"},
        {"not UTF-8", "{\"endings\": [\"No\xff\xfeGold\"]}"},
        {"a count as text", R"({"reigns": "3"})"},
        {"a count with a fraction", R"({"daysReigned": 1.5})"},
        {"a negative count", R"({"reigns": -1, "daysReigned": 4})"},
        {"a count past 32 bits", R"({"daysReigned": 2147483648})"},
        {"a huge count", R"({"daysReigned": 1e300})"},
        {"a count past 64 bits", R"({"daysReigned": 123456789012345678901234567890})"},
        {"endings not a list", R"({"endings": "NoGold"})"},
        {"an ending not a name", R"({"endings": [7]})"},
        {"an ending with markup", R"({"endings": ["<color=red>NoGold"]})"},
        {"an ending too long", R"({"endings": [")" + std::string(65, 'A') + R"("]})"},
        {"nested deeper than records", R"({"endings": [["NoGold"]]})"},
        {"deeply nested", std::string(5000, '[') + std::string(5000, ']')},
        {"a mark not a mark", R"({"lastReign": "../../etc"})"},
        {"more reigns than days", R"({"reigns": 5, "bestReign": 2, "daysReigned": 2})"},
        {"a best reign longer than all", R"({"reigns": 1, "bestReign": 9, "daysReigned": 2})"},
        {"days without a reign", R"({"daysReigned": 2, "bestReign": 2})"},
        {"another version", R"({"version": 2})"},
        {"too large", "{\"endings\": [" + std::string(70000, ' ') + "]}"},
    };
    for (const Case& c : cases) {
        // Declared per case, so that a reason left by an earlier one cannot satisfy the check.
        std::string whyNot;
        EXPECT_FALSE(ReignRecords::Decode(c.bytes, whyNot)) << c.what;
        EXPECT_FALSE(whyNot.empty()) << c.what;
    }
}

}  // namespace
