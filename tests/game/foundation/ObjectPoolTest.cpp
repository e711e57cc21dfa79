/*
 * Exercises a pool that hands out scene objects by template name. A request takes the first
 * inactive object in that name's list, switches it on and moves it, or makes a new one when none
 * is free. Users return an object by deactivating it, so the active flag is the only sign of being
 * free. The caption test follows one object through its whole animation back to the pool.
 */
#include "game/foundation/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/RichText.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = &GameTestWorld::Make<ObjectPool>("ObjectPool");
        // The pool lives through one frame before the first request of each test.
        world.driver().Step();
    }

    GameTestWorld world;
    ObjectPool* pool = nullptr;
    engine::LogCapture log;
};

TEST_F(ObjectPoolTest, MakesAnObjectPerRequestInUseAndReusesTheOldestFreeOne) {
    EXPECT_EQ(ObjectPool::Instance.get(), pool);
    GameObject* first = pool->PoolGet("StarEffect", {1, 2, 0});
    GameObject* second = pool->PoolGet("StarEffect", {3, 4, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &pool->gameObject());
    EXPECT_EQ(first->transform().position(), (Vector3{1, 2, 0}));  // kept under the pool
    EXPECT_EQ(pool->allPools.at("StarEffect").size(), 2u);

    // The second is freed before the first, yet the first comes back: the order is that of
    // creation, not of release.
    second->SetActive(false);
    first->SetActive(false);
    first->SetParent(nullptr);  // a user may move it elsewhere; it stays there
    EXPECT_EQ(pool->PoolGet("StarEffect", {5, 6, 0}), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->transform().position(), (Vector3{5, 6, 0}));
}

TEST_F(ObjectPoolTest, DestroyedEntriesArePassedOverAndUnknownNamesMakeNothing) {
    GameObject* first = pool->PoolGet("StarEffect", {});
    GameObject* second = pool->PoolGet("StarEffect", {});
    first->SetActive(false);
    second->SetActive(false);
    engine::DestroyImmediate(first);
    EXPECT_EQ(pool->PoolGet("StarEffect", {}), second);
    // The line above took the last free object, so this request makes a new one. The list then
    // holds three entries, the destroyed one still among them.
    EXPECT_EQ(pool->PoolGet("StarEffect", {})->name(), "StarEffect");  // the destroyed one stays gone
    EXPECT_EQ(pool->allPools.at("StarEffect").size(), 3u);

    EXPECT_EQ(pool->PoolGet("NoSuchTemplate", {}), nullptr);
    EXPECT_TRUE(log.Has("The pool has no template named NoSuchTemplate"));
}

TEST_F(ObjectPoolTest, HappyEndingCaptionsRiseFadeAndReturnToThePool) {
    GameTestWorld::Make<EventManager>("EventManager");
    GameObject* caption = pool->PoolGet("HappyEnding", {0, 0, 0});
    ASSERT_TRUE(caption);
    auto* text = caption->GetComponent<engine::RichText>();
    EXPECT_EQ(text->text, "KẾT CÓ HẬU");  // the caption's own key, in the stored language
    // Asked for at y 0, the caption already stands at y 2 and is fully transparent before any
    // frame has run.
    EXPECT_EQ(caption->transform().position(), (Vector3{0, 2, 0}));
    EXPECT_FLOAT_EQ(text->color.a, 0);

    // The caption's time line: it rises from y 2 to 3 and fades in over 2 seconds, is still held
    // at 4, is rising and fading out at 6, and is finished at 7.05.
    world.driver().StepSeconds(1);
    GameObject* another = pool->PoolGet("HappyEnding", {0, 0, 0});
    EXPECT_NE(another, caption);  // the first is still showing
    world.driver().StepSeconds(1);
    EXPECT_NEAR(caption->transform().position().y, 3, 1e-4);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    world.driver().StepSeconds(2);  // held there to be read
    EXPECT_NEAR(caption->transform().position().y, 3, 1e-4);
    EXPECT_FLOAT_EQ(text->color.a, 1);
    world.driver().StepSeconds(2);
    EXPECT_GT(caption->transform().position().y, 3);
    EXPECT_LT(text->color.a, 1);
    world.driver().StepSeconds(1.05);
    EXPECT_FALSE(caption->activeSelf());
    EXPECT_NEAR(caption->transform().position().y, 4, 1e-4);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    world.driver().StepSeconds(1);
    // This one was requested a second later, so it needs a second more to finish.
    EXPECT_FALSE(another->activeSelf());

    EXPECT_EQ(pool->PoolGet("HappyEnding", {0, 0, 0}), caption);  // the older one again
    EXPECT_EQ(caption->transform().position(), (Vector3{0, 2, 0}));
    EXPECT_EQ(pool->allPools.at("HappyEnding").size(), 2u);
}

}  // namespace
