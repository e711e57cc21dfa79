/*
 * Checks the band of words that scrolls across the popup: where a new list is laid out, how the
 * words keep their spacing and order as they move, and how they go back to the object pool. The
 * fixture hangs one band under the popup canvas of a scene, and the tests step the scene's driver
 * to move it. Positions and names are read from the band's children, which stand in left-to-right
 * order.
 */
#include "game/minigame/GroupFlyingText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Objects.h"
#include "common/game/PopupScene.h"
#include "game/foundation/ObjectPool.h"

namespace {

class GroupFlyingTextTest : public ::testing::Test {
protected:
    GroupFlyingTextTest() {
        // Members are built before the constructor body runs, so the scene is already up when its
        // canvas is looked up here.
        engine::GameObject* object = engine::GameObject::CreateUI("band", engine::FindByPath("/CanvasPopup"));
        object->rectTransform()->SetAnchoredPosition({0, -700});
        band = object->AddComponent<GroupFlyingText>();
    }

    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const engine::GameObject* word : band->gameObject().children())
            xs.push_back(word->transform().position().x);
        return xs;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const engine::GameObject* word : band->gameObject().children()) names.push_back(word->name());
        return names;
    }
    // The pool's list counts the words in use as well as the idle ones, so the number grows only
    // when a new word has to be made.
    std::size_t Pooled() const {
        return ObjectPool::Instance->allPools[std::string(GroupFlyingText::WORD_TEMPLATE)].size();
    }

    PopupScene scene;
    GroupFlyingText* band = nullptr;
};

TEST_F(GroupFlyingTextTest, ANewListStartsTwelveUnitsLeftOfTheBandAndReplacesTheWordsThere) {
    band->SetUpData({"a", "b"});
    band->SetUpData({"x", "y", "z"});
    // The first word stands 2 units right of the limit and the others follow 2 units apart, which
    // puts the third at left + 6.
    const float left = band->transform().position().x + GroupFlyingText::LEFT_LIMIT;
    ASSERT_EQ(Xs().size(), 3u);
    EXPECT_FLOAT_EQ(Xs()[0], left + 2);
    EXPECT_FLOAT_EQ(Xs()[2], left + 6);
    EXPECT_EQ(GroupFlyingText::WordOf(*band->gameObject().GetChild(2)), "z");
    EXPECT_FLOAT_EQ(band->gameObject().GetChild(0)->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(band->transform().position().y, band->gameObject().GetChild(0)->transform().position().y);
    scene.driver().Step();
    EXPECT_EQ(Pooled(), 2u + 3u + 3u);  // the first list's words were destroyed, not pooled; one more run came
    EXPECT_TRUE(scene.log.Errors().empty()) << scene.log.Errors().front();
}

TEST_F(GroupFlyingTextTest, WordsScrollLeftEvenlySpacedInListOrderAndRecycleThroughThePool) {
    band->SetUpData({"one", "two", "three"});
    scene.driver().StepSeconds(1);
    std::vector<float> xs = Xs();
    // Six or more words from a list of three means the list has been repeated at least once.
    ASSERT_GE(xs.size(), 6u);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], GroupFlyingText::SPACING, 1e-3);
    const std::vector<std::string> names = Names();
    const std::vector<std::string> cycle{"one", "two", "three"};
    // Words leave at the left, so any of the three may lead by now. If "two" leads, first is 1 and
    // the word at i = 2 must be cycle[(2 + 1) % 3], which is "one".
    const auto first = std::find(cycle.begin(), cycle.end(), names.front()) - cycle.begin();
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], cycle[(i + first) % 3]);

    const engine::Transform& last = band->gameObject().children().back()->transform();
    const float before = last.position().x;
    // Fifteen steps make a quarter of a second, 60 steps to the second, hence a quarter of SPEED
    // as the distance.
    scene.driver().Step(15);
    EXPECT_NEAR(before - last.position().x, GroupFlyingText::SPEED * 0.25f, 1e-3);

    scene.driver().StepSeconds(30);
    xs = Xs();
    // After many words have come and gone the row must still reach from one limit to the other,
    // with no gap at the right end.
    EXPECT_GE(xs.front(), GroupFlyingText::LEFT_LIMIT);
    EXPECT_GE(xs.back(), GroupFlyingText::RIGHT_LIMIT);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], GroupFlyingText::SPACING, 1e-2);
    // Only as many words as the band holds at once were ever made.
    EXPECT_LE(Pooled(), xs.size() + 3);
    // An idle word has to hang under the pool's object again; left under the band, it would still
    // count among the band's children.
    for (const auto& word : ObjectPool::Instance->allPools["flyingText"])
        if (!word->activeSelf()) {
            EXPECT_EQ(word->parent(), &ObjectPool::Instance->gameObject());
        }
}

TEST_F(GroupFlyingTextTest, ClearGivesEveryWordBackAndAnEmptyListStaysEmpty) {
    band->SetUpData({"one"});
    scene.driver().Step();
    band->Clear();
    EXPECT_EQ(band->gameObject().childCount(), 0);
    EXPECT_TRUE(band->datas.empty());
    band->SetUpData({});
    scene.driver().StepSeconds(1);
    EXPECT_EQ(band->gameObject().childCount(), 0);
    band->SetUpData({"again"});  // pooled words are taken again
    // Counted after the new list is set, so the check below is that the following step finds its
    // words in the pool and makes no more.
    const std::size_t made = Pooled();
    scene.driver().Step();
    EXPECT_EQ(Pooled(), made);
}

}  // namespace
