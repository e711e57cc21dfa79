#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "common/game/GameTestWorld.h"

using namespace engine;

namespace {

TEST(Loading, TheLoadingSceneOpensTheGameScene) {
    GameTestWorld world;
    HeadlessDriver& driver = world.driver();
    ASSERT_TRUE(driver.LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    driver.Step();  // Loading starts and asks for the game scene, which loads at the frame's end
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    driver.Step();
    EXPECT_TRUE(driver.IsActive("/CanvasStart/btnContinue"));  // the title waits for the player
}

}  // namespace
