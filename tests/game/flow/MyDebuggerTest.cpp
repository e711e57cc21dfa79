/*
 * Checks, on a small test world without the full game screen, that the debugger lists as many bad
 * and happy endings as the loaded events hold, and that Space logs a test message while test keys
 * are enabled and stays silent otherwise. The events are loaded before the first step, and the
 * debugger's lists are read after it.
 */
#include "game/flow/MyDebugger.h"

#include <gtest/gtest.h>

#include "common/game/GameTestWorld.h"
#include "game/foundation/TestKeys.h"
#include "game/kingdom/EventManager.h"

namespace {

TEST(MyDebugger, ListsTheEndingsOfTheLoadedEventsAndShowsTheTestMessageOnSpace) {
    GameTestWorld world;
    GameTestWorld::Make<GameSystem>("GameSystem");
    EventManager& events = GameTestWorld::Make<EventManager>("EventManager");
    Gameplay& gameplay = GameTestWorld::Make<Gameplay>("Gameplay");
    MyDebugger& debugger = GameTestWorld::Make<MyDebugger>("MyDebugger");
    gameplay.eventSelection.LoadAllEvents();
    world.driver().Step();
    std::size_t bad = 0, happy = 0;
    for (const KingdomEvent& e : events.AllEvents()) {
        bad += !e.badEnding.empty();
        happy += !e.happyEnding.empty();
    }
    // Both counts must be above zero: with no events loaded the size checks would pass on 0 == 0,
    // and front() below would be called on an empty list.
    ASSERT_GT(bad, 0u);
    ASSERT_GT(happy, 0u);
    EXPECT_EQ(debugger.eventBads.size(), bad);
    EXPECT_EQ(debugger.eventHappys.size(), happy);
    EXPECT_FALSE(debugger.eventHappys.front()->happyEnding.empty());

    engine::LogCapture log;
    world.driver().PressKey(engine::Key::Space);  // a player's run: no test keys
    world.driver().Step();
    EXPECT_FALSE(log.HasPart("Message: "));
    TestKeys::SetEnabled(true);
    world.driver().PressKey(engine::Key::Space);
    world.driver().Step();
    std::string expected = events.GetLocalizeText("UICode21");
    // Without a placeholder in the text the loop below would change nothing, and the test would no
    // longer show that 5 is filled in.
    ASSERT_NE(expected.find("{0}"), std::string::npos);
    while (expected.find("{0}") != std::string::npos) expected.replace(expected.find("{0}"), 3, "5");
    EXPECT_TRUE(log.Has("Message: " + expected));
}

}  // namespace
