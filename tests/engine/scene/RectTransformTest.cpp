/*
 * Checks how a UI rectangle follows from its anchors, offsets, pivot and size, using a child
 * inside a 1000 by 2000 parent. The fixture builds both objects, then a test sets the child's
 * layout values and reads back its rectangle, local position or world corners. Width and height
 * differ, so a mix-up of the axes shows in the numbers.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/RectTransform.h"

using namespace engine;

namespace {

class RectTransforms : public ::testing::Test {
protected:
    void SetUp() override {
        parent = GameObject::CreateUI("parent");
        parent->rectTransform()->SetSizeDelta({1000, 2000});
        child = GameObject::CreateUI("child", parent)->rectTransform();
    }
    HeadlessDriver driver;
    GameObject* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransforms, StretchedRectFollowsItsParentAndOffsets) {
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({0, 0});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Width is 1000 - 10 - 30 and height 2000 - 20 - 40: a positive minimum and a negative maximum
    // both move an edge inwards.
    const Rect r = child->rect();
    EXPECT_FLOAT_EQ(r.width, 960);
    EXPECT_FLOAT_EQ(r.height, 1940);
    EXPECT_FLOAT_EQ(child->offsetMin().x, 10);
    EXPECT_FLOAT_EQ(child->offsetMax().y, -40);
    // The centre moved by half the difference of the offsets.
    EXPECT_FLOAT_EQ(child->localPosition().x, -10);
    EXPECT_FLOAT_EQ(child->localPosition().y, -10);
}

TEST_F(RectTransforms, AnchoredPositionIsMeasuredFromTheAnchorPoint) {
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({-20, -10});
    EXPECT_FLOAT_EQ(child->localPosition().x, 480);  // right edge at 500, minus 20
    EXPECT_FLOAT_EQ(child->localPosition().y, 990);
    child->SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(child->anchoredPosition().x, -500);
    EXPECT_FLOAT_EQ(child->anchoredPosition().y, -1000);
}

TEST_F(RectTransforms, WorldCornersAndHitsFollowScaleAndRotation) {
    parent->transform().SetLocalScale({0.01f, 0.01f, 1});
    child->SetSizeDelta({200, 100});
    child->SetLocalRotation(90);
    Vector3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0.5f, 1e-5f);  // lower-left (-100, -50) turned by 90 degrees
    EXPECT_NEAR(corners[0].y, -1.0f, 1e-5f);
    // After the quarter turn the box reaches 1 up but only 0.5 sideways, so 0.9 hits along y and
    // misses along x.
    EXPECT_TRUE(child->ContainsWorldPoint({0.0f, 0.9f}));
    EXPECT_FALSE(child->ContainsWorldPoint({0.9f, 0.0f}));
    // A scale of zero cannot be inverted, so even the rectangle's own centre must count as a miss.
    child->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(child->ContainsWorldPoint({0, 0}));
}

}  // namespace
