/*
 * Checks how a singleton component is published, found and replaced, using a Keeper that counts
 * its preparations. Instance() may find a keeper before that keeper's own Awake has run, so the
 * tests check that lookup and Awake together prepare it once. They also cover duplicates,
 * destroyed instances and inactive objects.
 */
#include "packages/mini-singleton/Singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "common/packages/UIScene.h"

namespace {

using packages_testing::UIScene;

class Keeper : public Korvane::MiniSingleton::Singleton<Keeper> {
public:
    int initCount = 0;
    int value = 0;

protected:
    void OnInit() override { ++initCount; }
};

// Asks for the keeper from its own Awake, before objects later in the tree have woken.
class EarlyAsker : public engine::Component {
public:
    Keeper* seen = nullptr;
    // Stays at -1 if no keeper was found, which differs from 0, a keeper found but not yet
    // prepared.
    int initCountSeen = -1;
    void Awake() override {
        seen = Keeper::Instance();
        if (seen) initCountSeen = seen->initCount;
    }
};

// Registration by name lets scene.Add and the JSON template below create these components from
// strings.
ENGINE_REGISTER_COMPONENT(Keeper)
ENGINE_REGISTER_COMPONENT(EarlyAsker)

TEST(Singleton, TheFirstInstancePublishesItselfAndADuplicateDestroysItsWholeObject) {
    UIScene scene;
    Keeper* first = scene.Add("first", "Keeper")->GetComponent<Keeper>();
    first->value = 7;
    engine::GameObject* second = scene.Add("second", "Keeper");
    // The references turn false once their objects are destroyed, whereas the raw pointers must
    // not be used after the step.
    engine::Ref<engine::GameObject> secondObject(second);
    engine::Ref<engine::GameObject> child(engine::GameObject::CreateUI("child", second));
    EXPECT_EQ(second->GetComponent<Keeper>()->initCount, 0);  // never prepared
    scene.driver.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(child);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->initCount, 1);
    EXPECT_EQ(first->value, 7);
}

TEST(Singleton, InstanceFindsAnActiveOneThatHasNotWokenAndPreparesItOnce) {
    UIScene scene;
    // The order of the children matters: the asker wakes first, so its lookup meets a keeper that
    // is still waiting for Awake.
    UIScene::AddTemplate(R"({ "name": "pair", "rect": {}, "children": [
        { "name": "asker", "rect": {}, "components": { "EarlyAsker": {} } },
        { "name": "keeper", "rect": {}, "components": { "Keeper": {} } } ] })");
    engine::GameObject* pair = scene.Instantiate("pair");
    ASSERT_NE(pair, nullptr);
    auto* keeper = pair->Find("keeper")->GetComponent<Keeper>();
    auto* asker = pair->Find("asker")->GetComponent<EarlyAsker>();
    EXPECT_EQ(asker->seen, keeper);
    EXPECT_EQ(asker->initCountSeen, 1);  // prepared when found
    EXPECT_EQ(keeper->initCount, 1);     // its own Awake did not prepare it again
}

TEST(Singleton, IsExistsFollowsDestructionAndInactiveInstancesAreNotFound) {
    UIScene scene;
    engine::GameObject* published = scene.Add("published", "Keeper");
    EXPECT_TRUE(Keeper::IsExists());
    engine::Destroy(published);
    scene.driver.Step();
    EXPECT_FALSE(Keeper::IsExists());

    engine::GameObject* asleep = engine::GameObject::CreateUI("asleep", scene.canvas);
    // Deactivated before the component is added, so that the keeper does not wake and publish
    // itself at once.
    asleep->SetActive(false);
    auto* keeper = asleep->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    asleep->SetActive(true);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->initCount, 1);
}

}  // namespace
