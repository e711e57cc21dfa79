#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

TEST(Loading, TheLoadingSceneOpensTheGameScene) {
    HeadlessDriver driver({std::string(VELLMORA_SOURCE_DIR) + "/resources"});
    ASSERT_TRUE(driver.LoadScene(0));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    driver.Step();  // Loading starts and asks for the game scene, which loads at the frame's end
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(driver.IsActive("/Canvas/txtTitle"));
    EXPECT_EQ(driver.LabelText("/Canvas/txtTitle"), "<b>Vellmora</b>");
}

}  // namespace
