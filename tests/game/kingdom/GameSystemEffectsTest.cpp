/*
 * Runs GameSystem's popup, text, banner, pool and counting effects on a headless driver and checks
 * what is on screen after a known amount of simulated time. A test starts an effect, steps the
 * driver by seconds or frames, then reads scale, colour, text or active state. The fixture puts
 * one GameSystem in the scene and steps once before the test body. Pooled objects live in static
 * lists on GameSystem, so the exact pool sizes checked here count on an empty pool at the start of
 * a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/GameSystem.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares the object's local scale axis by axis with a small tolerance, since animated floats
// rarely land exactly; the label names the stage that failed.
void ExpectScale(const GameObject& obj, Vector3 expected, const char* when) {
    const Vector3 s = obj.transform().localScale();
    EXPECT_NEAR(s.x, expected.x, 1e-4) << when;
    EXPECT_NEAR(s.y, expected.y, 1e-4) << when;
    EXPECT_NEAR(s.z, expected.z, 1e-4) << when;
}

// Members are built in order and destroyed in reverse, so the world exists before the log capture
// and outlives it. The capture already listens during SetUp.
class GameSystemEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = &GameTestWorld::Make<GameSystem>("GameSystem");
        driver().Step();
    }
    engine::HeadlessDriver& driver() { return world.driver(); }

    GameTestWorld world;
    GameSystem* system = nullptr;
    engine::LogCapture log;
};

TEST_F(GameSystemEffectsTest, AppearPopsThroughTheOvershootAndSettles) {
    GameObject* popup = GameObject::Create("popup");
    GameSystem::DoEffectAppear(*popup, 0.8f, 1);
    // Checked before any step: the start scale is set inside the call itself, with z at 0, while
    // the later stages set all three axes.
    ExpectScale(*popup, {0.8f, 0.8f, 0}, "at once");
    driver().StepSeconds(0.1);
    ExpectScale(*popup, {1.1f, 1.1f, 1.1f}, "after one step");
    driver().StepSeconds(0.1);
    ExpectScale(*popup, {1, 1, 1}, "after two steps");
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(GameSystemEffectsTest, DisappearSwellsShrinksAndThenHides) {
    GameObject* popup = GameObject::Create("popup");
    // The last argument is the final scale, not the peak: the popup goes from 1 up to 1.1, then
    // down to 0.8, and is hidden only once it gets there.
    GameSystem::DoEffectDisappear(*popup, 1, 0.8f);
    driver().StepSeconds(0.1);
    ExpectScale(*popup, {1.1f, 1.1f, 1.1f}, "swollen");
    EXPECT_TRUE(popup->activeSelf());
    driver().StepSeconds(0.1);
    ExpectScale(*popup, {0.8f, 0.8f, 0.8f}, "shrunk");
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(GameSystemEffectsTest, DelayCallRunsOnTheGlobalObjectAndIsLostWithIt) {
    int calls = 0;
    GameSystem::DelayCall(0.5f, [&calls] { ++calls; });
    // 0.45 s falls short of the 0.5 s delay and the next step brings the total to 0.55 s, so both
    // checks stay clear of frame rounding.
    driver().StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    driver().StepSeconds(0.1);
    EXPECT_EQ(calls, 1);

    GameSystem::DelayCall(0.5f, [&calls] { ++calls; });
    // The second call is still pending when its host object goes, so a full second later the count
    // is still 1.
    engine::Destroy(&system->gameObject());
    driver().StepSeconds(1);
    EXPECT_EQ(calls, 1);
    GameSystem::DelayCall(0.5f, [&calls] { ++calls; });
    EXPECT_TRUE(log.Has("DelayCall needs a GameSystem in the scene; the call is dropped"));
}

TEST_F(GameSystemEffectsTest, LoadPoolReusesTheFirstFreeObjectOfItsName) {
    GameObject* first = GameSystem::LoadPool("StarEffect", {1, 1, 0});
    GameObject* second = GameSystem::LoadPool("StarEffect", {2, 2, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);  // the first is still in use
    EXPECT_EQ(first->name(), "StarEffect");
    GameObject* text = GameSystem::LoadPool("BasicText", {0, 0, 0});
    ASSERT_TRUE(text);
    // Each created object adds its name in creation order, so a name repeats once for every copy.
    EXPECT_EQ(GameSystem::poolNames, (std::vector<std::string>{"StarEffect", "StarEffect", "BasicText"}));

    // Freed in reverse order on purpose: getting the first one back shows that the search follows
    // pool order, not the order of release.
    second->SetActive(false);
    first->SetActive(false);
    EXPECT_EQ(GameSystem::LoadPool("StarEffect", {3, 4, 0}), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), (Vector3{3, 4, 0}));

    engine::DestroyImmediate(second);  // a destroyed entry is passed over
    first->SetActive(false);
    EXPECT_EQ(GameSystem::LoadPool("StarEffect", {0, 0, 0}), first);
    // Still three: the destroyed object keeps its slot and reuse adds none.
    EXPECT_EQ(GameSystem::poolObjects.size(), 3u);

    EXPECT_EQ(GameSystem::LoadPool("NoSuchTemplate", {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Has("LoadPool has no template named NoSuchTemplate"));
}

TEST_F(GameSystemEffectsTest, FloatingTextsShowTheirTextThenGoBackToThePool) {
    GameSystem::SpawnText("+10", {1, 2, 0});
    ASSERT_EQ(GameSystem::poolObjects.size(), 1u);
    GameObject* spawned = GameSystem::poolObjects[0].get();
    EXPECT_EQ(spawned->GetComponent<engine::RichText>()->text, "+10");
    // The text appears one unit above the point asked for, y 2 becoming 3.
    EXPECT_EQ(spawned->transform().position(), (Vector3{1, 3, 0}));
    driver().StepSeconds(0.2);
    ExpectScale(*spawned, {1, 1, 1}, "popped in to its own scale");
    driver().StepSeconds(0.8);
    EXPECT_FALSE(spawned->activeSelf());

    GameSystem::ShowHint("Tap to go on");
    EXPECT_EQ(GameSystem::poolObjects.size(), 1u);  // the same text, reused
    EXPECT_EQ(spawned->GetComponent<engine::RichText>()->text, "Tap to go on");
    driver().StepSeconds(1);
    EXPECT_NEAR(spawned->transform().position().x, 0.44f, 1e-5);
    EXPECT_NEAR(spawned->transform().position().y, -1.15f, 1e-5);
    // This makes 4.9 s since the hint was shown, and the next step 5.1 s, so the hint lives for
    // about five seconds against one for a spawned text.
    driver().StepSeconds(3.9);
    EXPECT_TRUE(spawned->activeSelf());
    driver().StepSeconds(0.2);
    EXPECT_FALSE(spawned->activeSelf());
}

TEST_F(GameSystemEffectsTest, StarBurstLastsHalfASecond) {
    GameSystem::DoEffectCakeAppear({0, 1, 0});
    ASSERT_EQ(GameSystem::poolObjects.size(), 1u);
    GameObject* star = GameSystem::poolObjects[0].get();
    EXPECT_EQ(star->transform().position(), (Vector3{0, 1, 0}));
    driver().StepSeconds(0.45);
    EXPECT_TRUE(star->activeSelf());
    driver().StepSeconds(0.1);
    EXPECT_FALSE(star->activeSelf());
}

TEST_F(GameSystemEffectsTest, BounceSquashesStretchesAndSettles) {
    GameObject* ball = GameObject::Create("ball");
    GameSystem::DoEffectBounce(*ball, 0.2f);
    driver().StepSeconds(0.2);
    // The two axes move in opposition, 1.2 against 0.8 and then swapped, and z is 0 at every stage
    // checked.
    ExpectScale(*ball, {1.2f, 0.8f, 0}, "squashed");
    driver().StepSeconds(0.2);
    ExpectScale(*ball, {0.8f, 1.2f, 0}, "stretched");
    driver().StepSeconds(0.2);
    ExpectScale(*ball, {1, 1, 0}, "settled");
}

TEST_F(GameSystemEffectsTest, ImageBannerPopsInThenFadesAway) {
    GameObject* banner = GameObject::CreateUI("banner");
    engine::Image* image = banner->AddComponent<engine::Image>();
    // A tinted, half-transparent, inactive banner shows that the call itself resets the colour to
    // white and activates the object.
    image->color = engine::Color(1, 0, 0, 0.3f);
    banner->SetActive(false);
    GameSystem::ShowImageBanner(*image);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(image->color, engine::Color::White());
    driver().StepSeconds(1);
    ExpectScale(*banner, {1, 1, 1}, "popped in");
    driver().StepSeconds(1.5);
    // At 2.5 s the fade is under way; the wide range avoids pinning its exact curve. By 3.05 s it
    // is over.
    EXPECT_GT(image->color.a, 0.2f);
    EXPECT_LT(image->color.a, 0.8f);
    driver().StepSeconds(0.55);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(GameSystemEffectsTest, IncreaseNumberEffectCountsOneStepAFrame) {
    struct Case {
        int from, to;
        float seconds;
        std::vector<std::string> first;  // the first texts shown
        std::size_t shown;               // how many texts in all
    };
    // The step is the difference divided by the frames in the given time, at 60 a second, cut to a
    // whole number. From 0 to 600 in 1 s gives 600 / 60 = 10 a frame, so 60 texts. From 0 to 100
    // in 0.5 s, 33 steps of 3 reach 99 and the 34th stops at 100. Truncation can make a count
    // outlast its time: 100 down to 0 takes 100 frames, not 60.
    const Case cases[] = {
        {10, 10, 1, {"10"}, 1},
        {0, 5, 1, {"1", "2", "3", "4", "5"}, 5},  // the step truncates to 0 and becomes 1
        {0, 600, 1, {"10", "20", "30"}, 60},
        {100, 0, 1, {"99", "98"}, 100},  // -1.67 truncates to -1
        {0, 100, 0.5f, {"3", "6"}, 34},  // 100 / 30 steps of 3, the last one capped
        {0, 7, 0, {"7"}, 1},             // no time to count in: one step
    };
    GameObject* holder = GameObject::CreateUI("txtGold");
    engine::RichText* label = holder->AddComponent<engine::RichText>();
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        engine::RoutineHandle run =
            label->StartCoroutine(GameSystem::IncreaseNumberEffect(label, c.from, c.to, c.seconds));
        // The routine has already run to its first wait when StartCoroutine returns, so the first
        // text is recorded before any step.
        shown.push_back(label->text);
        while (run.IsRunning()) {
            driver().Step();
            // The frame that ends the routine shows nothing new; recording it would count the last
            // text twice.
            if (run.IsRunning()) shown.push_back(label->text);
        }
        // Must stop the test here, because the next line builds a range of that length from the
        // recorded texts.
        ASSERT_GE(shown.size(), c.first.size()) << c.from << " to " << c.to;
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(c.first.size())), c.first);
        EXPECT_EQ(shown.size(), c.shown) << c.from << " to " << c.to;
        EXPECT_EQ(label->text, std::to_string(c.to));
    }
}

TEST(GameSystemHelpers, SortingOrderVelocityAndShortNumbers) {
    GameTestWorld world;
    GameObject* thing = GameObject::Create("thing");
    // The order is y times -100, cut toward zero: 1.234 gives -123.4 and so -123, and -0.009 gives
    // 0.9 and so 0.
    for (auto [y, order] : {std::pair{1.234f, -123}, {-0.5f, 50}, {-0.009f, 0}, {2.0f, -200}}) {
        thing->transform().SetPosition({0, y, 0});
        EXPECT_EQ(GameSystem::GetSortingOrder(thing->transform()), order) << y;
    }
    // The target is only 0.05 away, which counts as arrived, so the velocity is zero whatever the
    // speed.
    EXPECT_EQ(GameSystem::GoToTargetVector({0, 0, 0}, {0.03f, 0.04f, 0}, 5), (Vector3{0, 0, 0}));
    // The offset (3, 4) has length 5, so its direction is (0.6, 0.8), and speed 2 makes it (1.2,
    // 1.6).
    const Vector3 v = GameSystem::GoToTargetVector({1, 1, 0}, {4, 5, 0}, 2);
    EXPECT_NEAR(v.x, 1.2f, 1e-5);
    EXPECT_NEAR(v.y, 1.6f, 1e-5);
    EXPECT_EQ(GameSystem::ShortenNumer(1500), "1.50K");
    // The second argument sets the number of decimals, two when left out: 1.2345 thousand with
    // none becomes 1K.
    EXPECT_EQ(GameSystem::ShortenNumer(1234.5f, 0), "1K");
}

}  // namespace
