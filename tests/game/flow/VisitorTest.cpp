// The visitor's walk on the real game scene, with and without reduced motion.
#include "game/flow/Visitor.h"

#include <gtest/gtest.h>

#include <set>

#include "common/game/GameScreen.h"

namespace {

TEST(Visitor, WalksInRockingAndWithReducedMotionIsSimplyThere) {
    struct Case {
        bool reducedMotion;
        std::size_t fewestPlaces, mostPlaces;  // distinct places the visitor is seen at on the way in
        bool rocks;
    };
    for (const Case c : {Case{false, 60, 1000, true}, Case{true, 1, 1, false}}) {
        SCOPED_TRACE(c.reducedMotion);
        GameScreen screen(GameScreen::Tables::Shipped);
        engine::Preferences::SetInt("reducedMotion", c.reducedMotion ? 1 : 0);
        screen.Open();
        ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
        engine::Transform& visitor = screen.gameplay().npcCharacter->transform();
        std::set<float> places;
        bool rocked = false;
        // Until the visitor speaks: the name is typed once the walk is over.
        ASSERT_TRUE(screen.driver().RunUntil([&] {
            if (visitor.position().x < 6.0f) places.insert(visitor.position().x);
            rocked |= visitor.rotation() != 0;
            return !DialogManager::Instance->txtCharacterName->text.empty();
        }));
        EXPECT_FLOAT_EQ(visitor.position().x, 2.0f);
        EXPECT_GE(places.size(), c.fewestPlaces);
        EXPECT_LE(places.size(), c.mostPlaces);
        EXPECT_EQ(rocked, c.rocks);
    }
}

TEST(Visitor, OutOfFocusTheWalkWaitsWhereItIsAndGoesOnWhenTheWindowIsBack) {
    GameScreen screen(GameScreen::Tables::Shipped);
    screen.Open();
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnContinue"));
    engine::Transform& visitor = screen.gameplay().npcCharacter->transform();
    ASSERT_TRUE(screen.driver().RunUntil([&] { return visitor.position().x < 5.0f; }));
    screen.driver().SetFocus(false);
    const float x = visitor.position().x;
    screen.driver().Step(300);  // five seconds of frames: a walk is two
    EXPECT_FLOAT_EQ(visitor.position().x, x);
    EXPECT_TRUE(DialogManager::Instance->txtCharacterName->text.empty());
    screen.driver().SetFocus(true);
    ASSERT_TRUE(screen.driver().RunUntil([&] { return visitor.position().x == 2.0f; }, 3));
}

}  // namespace
