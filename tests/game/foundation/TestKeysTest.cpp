#include "game/foundation/TestKeys.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "common/game/GameScreen.h"

namespace {

// The game scene as a player has it, the keys pressed by the headless driver: the castle's
// population keys change the kingdom only in a run started with --debug.
TEST(TestKeys, SpaceAndAChangeThePeopleOnlyInADebugRun) {
    struct Case {
        bool debug;
        int afterSpace;
        int afterA;
    };
    for (const Case c : {Case{false, 500, 500}, Case{true, 510, 2}}) {
        GameScreen screen;
        TestKeys::SetEnabled(c.debug);
        screen.Open();
        screen.PassTitle();
        screen.kingdom().people = 500;
        screen.driver().PressKey(engine::Key::Space);
        screen.driver().Step();
        EXPECT_EQ(screen.kingdom().people, c.afterSpace) << "debug " << c.debug;
        screen.driver().PressKey(engine::Key::A);
        screen.driver().Step();
        EXPECT_EQ(screen.kingdom().people, c.afterA) << "debug " << c.debug;
    }
    TestKeys::SetEnabled(false);
}

}  // namespace
