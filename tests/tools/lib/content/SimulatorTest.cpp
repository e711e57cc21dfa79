// The simulator against the real game: for one seed and king, the same questions, answers and
// numbers as the headless autoplay on the real scene, line for line.
#include "tools/lib/content/Simulator.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/game/GameScreen.h"
#include "engine/core/Random.h"
#include "engine/scene/Json.h"
#include "game/flow/Autoplay.h"
#include "game/flow/AutoplayLines.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

using Lines = std::vector<std::string>;

Lines Split(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the autoplay prints, collected from the simulator's hooks.
struct LineWatcher : GameplayWatcher {
    Lines lines;
    void OnQuestionResolved(const KingdomEvent& event, Answer answer, const KingdomStat& kingdom, bool night) override {
        lines.push_back(AutoplayLines::Question(event, answer, kingdom, night).dump());
    }
    void OnDaySummary(const KingdomStat& kingdom) override {
        lines.push_back(AutoplayLines::DaySummary(kingdom).dump());
    }
    void OnChallengeHappened(const SpecialEvent& challenge) override {
        lines.push_back(AutoplayLines::Challenge(challenge).dump());
    }
    void OnSideEffect(std::string_view text) override { lines.push_back(AutoplayLines::SideEffect(text).dump()); }
    void OnGameOver(std::string_view code, std::string_view title, std::string_view message) override {
        lines.push_back(AutoplayLines::GameOver(code, title, message).dump());
    }
};

Lines Autoplayed(AutoplayPolicy::Kind king, std::uint64_t seed, int days) {
    engine::Random::Seed(seed);
    GameScreen screen(GameScreen::Tables::Shipped);
    std::ostringstream out;
    EXPECT_TRUE(screen.driver().LoadScene(0));
    Autoplay bot(screen.driver(), {.policy = king, .days = days, .newGame = true, .seed = seed}, out);
    EXPECT_EQ(bot.Run(), Autoplay::EXIT_DONE);
    // The simulator keeps no clock: the game time the bot adds is left out.
    Lines lines;
    for (const std::string& line : Split(out.str())) {
        engine::Json json = engine::Json::parse(line);
        json.erase("time");
        lines.push_back(json.dump());
    }
    return lines;
}

Lines Simulated(AutoplayPolicy::Kind king, std::uint64_t seed, int days) {
    engine::Log::SetEcho(false);
    KingdomTables tables;
    tables.Load("vi", TextAssetFolder(GameTestWorld::ShippedResources() + "/text").Resolver());
    Simulator simulator(tables);
    LineWatcher watcher;
    simulator.Play(seed, king, days, &watcher);
    engine::Log::SetEcho(true);
    return watcher.lines;
}

TEST(Simulator, AsksWhatTheAutoplayAsksAndReachesItsNumbersLineForLine) {
    struct Case {
        AutoplayPolicy::Kind king;
        std::uint64_t seed;
        int days;
    };
    // Between them: challenges, a collapse, a bad ending, and the buildings' evening yields
    // (random seed 14 raises the theatre and the church in its fourth week).
    const std::vector<Case> cases = {
        {AutoplayPolicy::Kind::Wise, 3, 8},    {AutoplayPolicy::Kind::Wise, 11, 8},
        {AutoplayPolicy::Kind::Random, 1, 8},  {AutoplayPolicy::Kind::Random, 14, 30},
        {AutoplayPolicy::Kind::Random, 21, 8}, {AutoplayPolicy::Kind::Yes, 2, 8},
        {AutoplayPolicy::Kind::No, 9, 8},
    };
    std::string seen;
    for (const Case& c : cases) {
        SCOPED_TRACE("king " + std::to_string(static_cast<int>(c.king)) + ", seed " + std::to_string(c.seed));
        const Lines game = Autoplayed(c.king, c.seed, c.days);
        const Lines simulated = Simulated(c.king, c.seed, c.days);
        ASSERT_GT(game.size(), 6u);
        for (std::size_t i = 0; i < std::min(game.size(), simulated.size()); ++i)
            ASSERT_EQ(simulated[i], game[i]) << "line " << i;
        EXPECT_EQ(simulated.size(), game.size());
        for (const std::string& line : game) seen += line;
    }
    for (const char* kind :
         {R"("kind":"challenge")", R"("kind":"sideEffect")", R"("code":"UI_BadEnding")", R"("code":"UI_GameOver")"})
        EXPECT_NE(seen.find(kind), std::string::npos) << kind;
}

}  // namespace
