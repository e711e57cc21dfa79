// The autoplay bot on the real game scene, and how its policies answer.
#include "game/flow/Autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/Random.h"
#include "common/game/GameScreen.h"
#include "packages/mini-popup/UIManager.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One run of the bot on a fresh data folder, a new game unless the kingdom is prepared first;
// its exit code and what it printed.
std::pair<int, std::string> Play(GameScreen::Tables tables, AutoplayPolicy::Kind policy, int days,
                                 const std::function<void(GameScreen&)>& prepare = {},
                                 Autoplay::Input input = Autoplay::Input::Taps) {
    engine::Random::Seed(42);
    GameScreen screen(tables);
    std::ostringstream out;
    EXPECT_TRUE(screen.driver().LoadScene(0));
    if (prepare) {
        screen.driver().Step(2);
        prepare(screen);
    }
    Autoplay bot(screen.driver(), {.policy = policy, .input = input, .days = days, .newGame = !prepare}, out);
    const int exitCode = bot.Run();
    return {exitCode, out.str()};
}

TEST(Autoplay, TheSameSeedPlaysTheSameDaysLineForLine) {
    const auto [exitCode, first] = Play(GameScreen::Tables::Shipped, AutoplayPolicy::Kind::Random, 2);
    EXPECT_EQ(exitCode, Autoplay::EXIT_DONE);
    const std::vector<std::string> lines = Lines(first);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().find(R"({"kind":"question","day":1,"slot":"day","event":"StartGame")"), 0u)
        << lines.front();
    const auto summaries = std::count_if(
        lines.begin(), lines.end(), [](const std::string& l) { return l.find("daySummary") != std::string::npos; });
    const bool ended = lines.back().find("gameOver") != std::string::npos;
    EXPECT_TRUE(summaries == 2 || ended) << first;
    EXPECT_EQ(Play(GameScreen::Tables::Shipped, AutoplayPolicy::Kind::Random, 2).second, first);
}

TEST(Autoplay, TheGameOverLinePrintsTheTitleTheScreenShowsWithAStableCode) {
    const auto [exitCode, out] =
        Play(GameScreen::Tables::Shipped, AutoplayPolicy::Kind::Yes, 3, [](GameScreen& screen) {
            screen.kingdom().gold = -100000;  // the treasury is empty at the day's end
        });
    const std::vector<std::string> lines = Lines(out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().find(R"({"kind":"gameOver","title":"KẾT THÚC","code":"UI_GameOver","message":")"), 0u)
        << lines.back();
}

// Each line without its game time, and the times.
std::pair<std::vector<std::string>, std::vector<double>> Untimed(const std::string& out) {
    std::pair<std::vector<std::string>, std::vector<double>> split;
    for (const std::string& line : Lines(out)) {
        engine::Json json = engine::Json::parse(line);
        EXPECT_TRUE(json.contains("time")) << line;
        split.second.push_back(json.value("time", -1.0));
        json.erase("time");
        split.first.push_back(json.dump());
    }
    return split;
}

TEST(Autoplay, ByKeysTheBotPlaysTheSameLinesAsByTapsAndEveryLineTellsItsGameTime) {
    const auto [tapsExit, taps] = Play(GameScreen::Tables::Shipped, AutoplayPolicy::Kind::Wise, 2);
    const auto [keysExit, keys] =
        Play(GameScreen::Tables::Shipped, AutoplayPolicy::Kind::Wise, 2, {}, Autoplay::Input::Keys);
    EXPECT_EQ(tapsExit, Autoplay::EXIT_DONE);
    EXPECT_EQ(keysExit, Autoplay::EXIT_DONE);
    const auto [tapLines, tapTimes] = Untimed(taps);
    const auto [keyLines, keyTimes] = Untimed(keys);
    ASSERT_GE(tapLines.size(), 12u);  // two days of six questions and a summary
    EXPECT_EQ(keyLines, tapLines);
    EXPECT_GT(tapTimes.front(), 1.0);  // the title and the first question come first
    EXPECT_TRUE(std::is_sorted(tapTimes.begin(), tapTimes.end()));
    EXPECT_TRUE(std::is_sorted(keyTimes.begin(), keyTimes.end()));
}

TEST(Autoplay, PlayThatCannotGoOnIsReportedAsStalled) {
    const auto [exitCode, out] = Play(GameScreen::Tables::Fixture, AutoplayPolicy::Kind::Yes, 3,
                                      [](GameScreen& screen) { screen.Force("ForceNothing"); });
    EXPECT_EQ(exitCode, Autoplay::EXIT_STALLED);
    EXPECT_EQ(Lines(out).size(), 2u) << out;  // the first question and the announcement
}

// A bot that accepts every reward offer watches each rewarded advert to its reward and closes
// every interstitial by its control once it shows (the day's end brings one when the network
// fills); with a network that never fills, each offer says so and is declined, and play goes on.
TEST(Autoplay, TwentyDaysWithAdvertsWatchedOrWithNoneNeverStallAndNoQuestionStartsBehindOne) {
    for (const float fillRate : {1.0f, 0.0f}) {
        SCOPED_TRACE(fillRate);
        engine::Random::Seed(42);
        GameScreen screen(GameScreen::Tables::Shipped);
        auto made = std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{fillRate, 0.5f, 3, 5});
        const engine::SimulatedAdProvider& network = *made;
        engine::AdProvider::Install(std::move(made));
        ASSERT_TRUE(screen.driver().LoadScene(0));
        std::ostringstream out;
        Autoplay bot(screen.driver(),
                     {.policy = AutoplayPolicy::Kind::Wise, .days = 20, .newGame = true, .watchAds = true}, out);
        EXPECT_EQ(bot.Run(), Autoplay::EXIT_DONE);
        const std::vector<std::string> lines = Lines(out.str());
        const auto summaries = std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return l.find("daySummary") != std::string::npos; });
        EXPECT_TRUE(summaries == 20 || lines.back().find("gameOver") != std::string::npos) << out.str();
        for (const engine::AdFormat format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded}) {
            EXPECT_EQ(network.shownCount(format) > 5, fillRate == 1);
            EXPECT_EQ(network.shownCount(format) == 0, fillRate == 0);
        }
    }
}

KingdomEvent Question(std::string id, Selection yes, Selection no) {
    KingdomEvent e;
    e.eventId = std::move(id);
    e.selectionYes = std::move(yes);
    e.selectionNo = std::move(no);
    return e;
}

Selection Change(std::int32_t people, std::int32_t happiness, std::int32_t gold) {
    Selection s;
    s.changePeople = people;
    s.changeHappiness = happiness;
    s.changeGold = gold;
    return s;
}

TEST(AutoplayPolicy, TheWiseKingKeepsHisStatsClearOfZeroHeedsWarningsAndStopsRaisingTaxes) {
    const AutoplayPolicy wise(AutoplayPolicy::Kind::Wise);
    KingdomEvent ruin = Question("TrangBuon", {}, {});
    ruin.badEnding = "x";
    ruin.requireNo = "DanBieuTinh2";
    const KingdomTables::EventList events = {ruin};
    struct Case {
        const char* what;
        KingdomEvent event;
        std::int32_t gold, tangThueCount;
        bool yes;
    };
    const std::vector<Case> cases = {
        {"a little gold for happiness", Question("Feast", Change(0, 3, -20), Change(0, -2, 0)), 300, 0, true},
        {"not with the treasury nearly empty", Question("Feast", Change(0, 3, -20), Change(0, -2, 0)), 40, 0, false},
        {"a warning heeded", Question("DanBieuTinh2", Change(0, 0, -100), Change(0, 5, 0)), 300, 0, true},
        {"the third raise", Question("QuocKhoTrongRong2", Change(0, -15, 120), {}), 300, 2, true},
        {"never the fourth", Question("QuocKhoTrongRong2", Change(0, -15, 120), {}), 300, 3, false},
    };
    for (const Case& c : cases) {
        KingdomStat kingdom;
        kingdom.gold = c.gold;
        kingdom.tangThueCount = c.tangThueCount;
        EXPECT_EQ(wise.ChooseYes(c.event, kingdom, nullptr, events), c.yes) << c.what;
    }
}

TEST(AutoplayPolicy, APendingChallengeCountsAsIfItHadStruck) {
    const AutoplayPolicy wise(AutoplayPolicy::Kind::Wise);
    const KingdomEvent feast = Question("Feast", Change(0, 3, -30), Change(0, -2, 0));
    KingdomStat kingdom;
    kingdom.gold = 250;
    EXPECT_TRUE(wise.ChooseYes(feast, kingdom, nullptr, {}));
    SpecialEvent drought;
    drought.affectStat = "gold";
    drought.changeStatNumber = -120;
    EXPECT_FALSE(wise.ChooseYes(feast, kingdom, &drought, {}));
}

}  // namespace

namespace {

// The run fails, with exit code 4, when a question starts while a popup the turn waits on is
// still open; a question asked in the clear lets it go on.
TEST(Autoplay, AQuestionStartingBehindATurnPopupFailsTheRun) {
    for (const bool popupOpen : {false, true}) {
        SCOPED_TRACE(popupOpen);
        GameScreen screen;
        screen.Open();
        screen.PassTitle();
        std::ostringstream out;
        Autoplay bot(screen.driver(), {.days = 5, .thinkTime = 1000}, out);  // it presses nothing
        if (popupOpen) Korvane::MiniPopup::UIManager::ShowPopup("popupDayFinish");
        screen.gameplay().StartCoroutine(screen.gameplay().IEStartQuestion());
        bool running = true;
        for (int frame = 0; running && frame < 60 * 30; ++frame) running = bot.Step();
        EXPECT_EQ(running, !popupOpen);
        EXPECT_EQ(bot.exitCode(), popupOpen ? 4 : 0);
    }
}

}  // namespace
