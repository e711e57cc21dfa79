/*
 * Checks when scenes are loaded and in which order their objects wake, update and die. The fixture
 * writes a build list with two scenes, and Recorder components log their lifecycle calls to a
 * shared journal that the tests compare line by line. LoadSceneNow acts at once, while LoadScene
 * only leaves a request that the driver carries out at the end of a frame. Tests of the second
 * kind must therefore step the driver before they look.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "common/engine/Recorder.h"
#include "common/engine/TempResources.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The position in this list is the build index: First is 0 and Second is 1.
        files.Write("scenes/BuildList.json", R"({"scenes": ["First", "Second"]})");
        files.Write("scenes/First.json", R"({"objects": [
          {"name": "keeper", "components": {"Recorder": {"label": "keeper"}}},
          {"name": "local", "components": {"Recorder": {"label": "local"}}},
          {"name": "hidden", "active": false}]})");
        files.Write("scenes/Second.json", R"({"objects": [
          {"name": "a", "components": {"Recorder": {"label": "a"}}},
          {"name": "b", "components": {"Recorder": {"label": "b"}}}]})");
        files.Use();
        Journal().clear();
    }
    // Hands over the lines written since the last call and empties the journal, so that a check
    // sees only what its own step caused.
    static Lines Take() {
        Lines lines = Journal();
        Journal().clear();
        return lines;
    }
    HeadlessDriver driver;
    testing_support::TempResources files;
};

TEST_F(Scenes, BuildListNamesTheScenesByIndex) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::SceneNameByBuildIndex(1), "Second");
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "First");
    EXPECT_EQ(scene.buildIndex(), 0);
    ASSERT_EQ(scene.rootCount(), 3);  // inactive roots included
    EXPECT_FALSE(scene.FindRoot("hidden")->activeSelf());
}

// Notes how many roots the scene has at the moment it wakes. The count is static so that the test
// can read it without looking up the component.
struct RootCounter : Component {
    static inline int rootsSeen = 0;
    void Awake() override { rootsSeen = SceneManager::GetActiveScene().rootCount(); }
};
// Files use the name given here, "SceneCounter", and not the name of the type.
ENGINE_REGISTER_COMPONENT_AS(RootCounter, "SceneCounter")

TEST_F(Scenes, EveryObjectOfAFileExistsBeforeTheFirstAwake) {
    files.Write("scenes/Counted.json",
                R"({"objects": [{"name": "x", "components": {"SceneCounter": {}}}, {"name": "y"}, {"name": "z"}]})");
    Resources::ClearCache();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Counted"));
    // The counter sits on the first of three roots. If objects woke as they were built, it would
    // not see the other two.
    EXPECT_EQ(RootCounter::rootsSeen, 3);
}

TEST_F(Scenes, ALoadAskedForInAFrameHappensAtItsEndAndKeptObjectsSurvive) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    // Runs the first frame now, so that the Start calls of this scene do not show up in the lines
    // compared below.
    driver.Step();
    DontDestroyOnLoad(*FindGameObject("keeper"));
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](Scene& s) { loaded.push_back(s.name()); });
    Take();

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");  // not yet
    driver.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(loaded, Lines{"Second"});
    // The old scene gets its full Update before it is torn down, and the new objects wake only
    // after that. The keeper is neither disabled nor destroyed.
    EXPECT_EQ(Take(), (Lines{"keeper.Update", "local.Update", "local.OnDisable", "local.OnDestroy", "a.Awake",
                             "a.OnEnable", "b.Awake", "b.OnEnable"}));
    driver.Step();
    // Start waits for the frame after the load and runs before any Update. Kept objects update
    // ahead of the active scene, although searches list them after it.
    EXPECT_EQ(Take(), (Lines{"a.Start", "b.Start", "keeper.Update", "a.Update", "b.Update"}));
    EXPECT_NE(FindGameObject("keeper"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 3u);  // the active scene and the kept objects
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "a");  // the active scene comes first
}

// A second copy of a one-of-a-kind object removes itself when it wakes.
struct SelfDestroyer : Component {
    // Destroy only marks the object: it still wakes and is enabled, and is then taken down before
    // its first Start.
    void Awake() override { Destroy(&gameObject()); }
};
ENGINE_REGISTER_COMPONENT(SelfDestroyer)

TEST_F(Scenes, AnObjectThatDestroysItselfOnWakingNeverStarts) {
    files.Write("scenes/Duplicate.json",
                R"({"objects": [{"name": "dup", "components": {"SelfDestroyer": {}, "Recorder": {"label": "dup"}}}]})");
    Resources::ClearCache();
    SceneManager::LoadScene("Duplicate");
    // The first frame ends with the load, and the second is the one in which Start and Update
    // would run if the object were still alive.
    driver.Step(2);
    EXPECT_EQ(Take(), (Lines{"dup.Awake", "dup.OnEnable", "dup.OnDisable", "dup.OnDestroy"}));
    EXPECT_EQ(FindGameObject("dup"), nullptr);
}

TEST_F(Scenes, AnUnknownSceneLeavesTheCurrentOne) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    LogCapture log;
    SceneManager::LoadScene(7);
    // A build index outside the list is reported at the call itself, before any frame has run.
    EXPECT_EQ(log.Errors().size(), 1u);
    SceneManager::LoadScene("Nowhere");
    driver.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(log.Errors()[1].starts_with("Cannot load the scene \"Nowhere\": there is no scenes/Nowhere.json"));
}

}  // namespace
