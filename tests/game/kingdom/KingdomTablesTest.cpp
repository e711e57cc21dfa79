/*
 * Drives KingdomTables::Load with text held in memory: a resolver maps a resource name to its
 * text, and the tests check the lists, the log and the load report that come out. Characters feed
 * the display names of events, so a gap in one table can show up in another. Loading again swaps
 * in new lists, while records already handed out live on through their shared pointers. Challenge
 * draws run on a seeded generator where the outcome of a single draw matters.
 */
#include "game/kingdom/KingdomTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "common/game/KingdomTestData.h"

namespace {

using testdata::EventLine;
using testdata::Table;
using Strings = std::vector<std::string>;

// The text assets of two languages, by resource name.
std::map<std::string, std::string, std::less<>> Assets() {
    // The visit places entry carries no language suffix, unlike the other four tables.
    return {
        {"Vellmora - Character_vi", Table(1, {"NongDan\t\tNong dan\tBa"})},
        {"Vellmora - Event2_vi", Table(2, {EventLine({{2, "E1"}}), EventLine({{2, "E2"}})})},
        {"Vellmora - EventSpecial_vi", Table(2, {"Lu\tLũ lụt\tNước sắp lên\tNước đã lên\tpeople\t-20\t0\t0\t0"})},
        {"Vellmora - Visit Places.tsv", Table(1, {"Bien\tBiển\t"})},
        {"Vellmora - Localize Text_vi", Table(1, {"NoGold\t\tHết vàng"})},
        {"Vellmora - Character_en", Table(1, {"NongDan\t\tFarmer\tBa"})},
        {"Vellmora - Event2_en", Table(2, {EventLine({{2, "E1"}, {14, "Question"}})})},
        {"Vellmora - EventSpecial_en", Table(2, {"Lu\tFlood\tWater is coming\tThe river rose\tpeople\t-20\t0\t0\t0"})},
        {"Vellmora - Localize Text_en", Table(1, {"NoGold\t\tNo gold left"})},
    };
}

// The lambda keeps a reference to the map, so the map must outlive the resolver; a temporary would
// leave it dangling. A name without an entry gives nullopt, which is how a missing table is
// simulated.
KingdomTables::TextResolver From(const std::map<std::string, std::string, std::less<>>& assets) {
    return [&assets](std::string_view name) -> std::optional<std::string> {
        auto found = assets.find(name);
        if (found == assets.end()) return std::nullopt;
        return found->second;
    };
}

class KingdomTablesTest : public ::testing::Test {
protected:
    // Several tests provoke errors, so echoing is off while they run; TearDown turns it on again
    // for whatever runs next.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    std::map<std::string, std::string, std::less<>> assets = Assets();
    KingdomTables tables;
    engine::LogCapture log;
};

TEST_F(KingdomTablesTest, LoadsTheFiveTablesOfTheLanguage) {
    tables.Load("vi", From(assets));
    ASSERT_EQ(tables.AllEvents().size(), 2u);
    // The title and the real name from the character table are joined with a space: "Nong dan" and
    // "Ba".
    EXPECT_EQ(tables.AllEvents()[0].displayName, "Nong dan Ba");
    ASSERT_EQ(tables.AllCharacterDatas().size(), 1u);
    ASSERT_EQ(tables.AllSpecialEvents().size(), 1u);
    EXPECT_EQ(tables.AllSpecialEvents()[0]->eventName, "Lũ lụt");
    ASSERT_EQ(tables.VisitPlaceDatas().size(), 1u);
    EXPECT_EQ(tables.VisitPlaceDatas()[0].name, "Biển");
    EXPECT_EQ(tables.GetLocalizeText("NoGold"), "Hết vàng");
    // An unknown key comes back as its own text.
    EXPECT_EQ(tables.GetLocalizeText("UICode99"), "UICode99");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KingdomTablesTest, AMissingTableIsLoggedAndLoadsEmptyWhileTheOthersLoad) {
    assets.erase("Vellmora - Character_vi");
    KingdomTables::LoadReport report;
    tables.Load("vi", From(assets), &report);
    EXPECT_TRUE(tables.AllCharacterDatas().empty());
    EXPECT_EQ(tables.AllEvents().size(), 2u);
    // Both events still load, but each looks up NongDan in the empty list, so the code is reported
    // once per event.
    EXPECT_EQ(log.Errors(), (Strings{"Data table \"Vellmora - Character_vi\" not found; it is loaded empty",
                                     "character code NongDan not found in character datas",
                                     "character code NongDan not found in character datas"}));
    EXPECT_FALSE(report.characters.found);
    EXPECT_TRUE(report.events.found);
    EXPECT_EQ(report.events.tableName, "Vellmora - Event2_vi");
    EXPECT_EQ(report.events.recordLines, (std::vector<int>{2, 3}));
}

TEST_F(KingdomTablesTest, BytesThatAreNotUtf8AreLoggedOncePerTableWithTheirFirstPlace) {
    // The first bad byte follows six letters, two tabs and the H, which makes it column 10 counted
    // from one. The later bad bytes, on this line and the next, add no further messages.
    assets["Vellmora - Localize Text_vi"] = Table(1, {"NoGold\t\tH\xE1t v\xFFng", "NoPeople\t\t\xC3"});
    tables.Load("vi", From(assets));
    EXPECT_EQ(log.Errors(), Strings{"Data table \"Vellmora - Localize Text_vi\" line 1, column 10: bytes that are not "
                                    "UTF-8, which show as a replacement mark; save the file as UTF-8"});
    EXPECT_EQ(tables.AllEvents().size(), 2u);  // the table still loads
}

TEST_F(KingdomTablesTest, ReloadReplacesTheListsWhileRecordsHandedOutKeepTheirLanguage) {
    tables.Load("vi", From(assets));
    // Holding the list itself through a shared pointer keeps the first language's events alive
    // through the second load.
    std::shared_ptr<const KingdomTables::EventList> oldEvents = tables.allEvents;
    std::shared_ptr<SpecialEvent> pending = tables.GetRandomSpecialEvent(0);

    tables.Load("en", From(assets));
    EXPECT_NE(tables.allEvents, oldEvents);
    ASSERT_EQ(tables.AllEvents().size(), 1u);
    EXPECT_EQ(tables.AllEvents()[0].question, "Question");
    EXPECT_EQ(tables.AllEvents()[0].displayName, "Farmer Ba");
    EXPECT_EQ(tables.GetLocalizeText("NoGold"), "No gold left");
    EXPECT_EQ(oldEvents->size(), 2u);
    EXPECT_EQ(pending->eventName, "Lũ lụt");
    EXPECT_EQ(tables.GetRandomSpecialEvent(0)->eventName, "Flood");
}

TEST_F(KingdomTablesTest, ChallengeDrawIsTheTablesOwnRecordDueInTwoDays) {
    assets["Vellmora - EventSpecial_vi"] =
        Table(2, {"A\ta\t\t\tgold\t10\t0\t0\t0", "B\tb\t\t\thappy\t-5\t0\t0\t0", ""});
    tables.Load("vi", From(assets));
    ASSERT_EQ(tables.specialEvents.size(), 3u);  // the empty last line is a challenge too

    // Seeded so that the first draw among three picks index 1. The flag is set beforehand to show
    // that drawing resets it.
    testdata::SeedWithFirstDraw(3, 1);
    tables.specialEvents[1]->toldTheKing = true;
    std::shared_ptr<SpecialEvent> drawn = tables.GetRandomSpecialEvent(4);
    EXPECT_EQ(drawn, tables.specialEvents[1]);
    // The draw is given day 4: the challenge falls due on 4 + 2 = 6 and is marked as told on day
    // 4.
    EXPECT_EQ(drawn->occurDay, 6);
    EXPECT_EQ(drawn->toldDay, 4);
    EXPECT_FALSE(drawn->toldTheKing);

    // Sixty draws among three records miss one with negligible chance, and the set of pointers
    // would grow past three if draws made copies.
    std::set<std::shared_ptr<SpecialEvent>> seen;
    for (int i = 0; i < 60; ++i) seen.insert(tables.GetRandomSpecialEvent(0));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(KingdomTablesTest, AnEmptyChallengeTableGivesNoChallengeAndSaysSo) {
    // Two lines, both taken as headers, so no record is left.
    assets["Vellmora - EventSpecial_vi"] = "code\tname\nheader";
    tables.Load("vi", From(assets));
    engine::Random::Seed(3);
    EXPECT_EQ(tables.GetRandomSpecialEvent(0), nullptr);
    // The empty list is noticed before the generator is used, so later draws are not shifted.
    EXPECT_EQ(testdata::DrawsSince(3), 0);
    EXPECT_EQ(log.Errors(),
              Strings{"No challenge can be drawn: the table \"Vellmora - EventSpecial_vi\" has no challenges"});
}

}  // namespace
