/*
 * Checks that a logged message reaches the log with or without a Debug1 instance, and is also
 * appended to the on-screen text once one is assigned.
 */
#include "game/foundation/Debug1.h"

#include <gtest/gtest.h>

#include "common/game/GameTestWorld.h"

namespace {

TEST(Debug1, LogsAndEchoesIntoTheOnScreenTextWhenThereIsOne) {
    GameTestWorld world;
    engine::LogCapture log;
    Debug1::Log("before any");
    EXPECT_TRUE(log.Has("before any"));

    Debug1& debug = GameTestWorld::Make<Debug1>("Debug1");
    Debug1::Log("no label");
    auto* label = engine::GameObject::CreateUI("txtDebug")->AddComponent<engine::RichText>();
    label->text = "log:";
    debug.txtDebug = label;
    Debug1::Log("one");
    Debug1::Log("two");
    // "no label" is absent because it was logged before txtDebug was set.
    EXPECT_EQ(label->text, "log:\none\ntwo");
    EXPECT_EQ(log.Count("two"), 1);
}

}  // namespace
