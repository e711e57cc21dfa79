#include "game/foundation/ComfortSettings.h"

#include <gtest/gtest.h>

#include "common/game/GameTestWorld.h"

namespace {

using engine::Preferences;
using Speed = ComfortSettings::TextSpeed;

TEST(ComfortSettings, EachTextSpeedSetsTheTypingAndThePaceOfTheTurn) {
    struct Case {
        const char* stored;  // as the preferences hold it; null: never set
        Speed speed;
        int typedOfThree, typedOfOne;  // characters per step for a typewriter of speed 3 and of 1
        float walkOfTwoSeconds;
    };
    const Case cases[] = {
        {nullptr, Speed::Normal, 3, 1, 2.0f},
        {"slow", Speed::Slow, 1, 1, 2.0f},
        {"normal", Speed::Normal, 3, 1, 2.0f},
        {"fast", Speed::Fast, 9, 3, 0.6f},
        {"instant", Speed::Instant, 0, 0, 0.6f},
        {"warp", Speed::Normal, 3, 1, 2.0f},  // a name the game does not know reads as the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "unset");
        GameTestWorld world;
        if (c.stored) Preferences::SetString("textSpeed", c.stored);
        EXPECT_EQ(ComfortSettings::textSpeed(), c.speed);
        EXPECT_EQ(ComfortSettings::TypingStep(3), c.typedOfThree);
        EXPECT_EQ(ComfortSettings::TypingStep(1), c.typedOfOne);
        EXPECT_FLOAT_EQ(ComfortSettings::Paced(2.0f), c.walkOfTwoSeconds);
        EXPECT_FLOAT_EQ(ComfortSettings::Motion(2.0f), c.walkOfTwoSeconds);  // no reduced motion
    }
}

TEST(ComfortSettings, ReducedMotionShortensMotionOnlyAndEverySettingIsStoredAtOnce) {
    GameTestWorld world;
    ComfortSettings::SetReducedMotion(true);
    EXPECT_EQ(Preferences::GetInt("reducedMotion"), 1);
    EXPECT_FLOAT_EQ(ComfortSettings::Motion(2.0f), 0.5f);
    EXPECT_FLOAT_EQ(ComfortSettings::Paced(2.0f), 2.0f);  // a wait for the player is no motion
    ComfortSettings::SetTextSpeed(Speed::Fast);
    EXPECT_EQ(Preferences::GetString("textSpeed"), "fast");
    EXPECT_FLOAT_EQ(ComfortSettings::Motion(2.0f), 0.15f);
    ComfortSettings::SetSignNotices(true);
    EXPECT_EQ(Preferences::GetInt("signNotices"), 1);
    EXPECT_TRUE(ComfortSettings::signNotices());

    // The settings popup steps through the speeds in this order, round again.
    EXPECT_EQ(ComfortSettings::Next(Speed::Slow), Speed::Normal);
    EXPECT_EQ(ComfortSettings::Next(Speed::Fast), Speed::Instant);
    EXPECT_EQ(ComfortSettings::Next(Speed::Instant), Speed::Slow);
}

}  // namespace
