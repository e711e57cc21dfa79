/*
 * Checks that a rectangle fitted by the component gets anchors matching the safe area as fractions
 * of the screen. Each case sets the screen first, then adds the manager that records the area, and
 * only then adds the component, which takes the recorded value.
 */
#include "packages/mini-popup/SafeAreaComponent.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniPopup::SafeAreaComponent;

TEST(SafeAreaComponent, AnchorsTheRectangleToTheSafeAreaTheManagerRecorded) {
    struct Case {
        const char* name;
        int width, height;
        engine::Rect safeArea;
        engine::Vector2 anchorMin, anchorMax;
    };
    // Anchors are the area's edges divided by the screen size. For the notched phone the lower
    // edge is 102 / 2340 and the upper (102 + 2136) / 2340; the side cut-out gives 100 / 2000 =
    // 0.05 and 1900 / 2000 = 0.95.
    const Case cases[] = {
        {"notched phone", 1080, 2340, {0, 102, 1080, 2136}, {0, 102.0f / 2340}, {1, 2238.0f / 2340}},
        {"whole screen safe", 1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {"side cut-out", 2000, 1000, {100, 0, 1800, 1000}, {0.05f, 0}, {0.95f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        packages_testing::UIScene scene;
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetSafeArea(c.safeArea);
        scene.Add("UIManager", "UIManager");
        engine::Screen::SetSafeArea({0, 0, 10, 10});  // later changes are not followed
        engine::GameObject* fitted = engine::GameObject::CreateUI("fitted", scene.canvas);
        fitted->rectTransform()->SetSizeDelta({0, 0});
        auto* component = fitted->AddComponent<SafeAreaComponent>();
        EXPECT_EQ(component->rectTransform.get(), fitted->rectTransform());
        EXPECT_NEAR(fitted->rectTransform()->anchorMin().x, c.anchorMin.x, 1e-5);
        EXPECT_NEAR(fitted->rectTransform()->anchorMin().y, c.anchorMin.y, 1e-5);
        EXPECT_NEAR(fitted->rectTransform()->anchorMax().x, c.anchorMax.x, 1e-5);
        EXPECT_NEAR(fitted->rectTransform()->anchorMax().y, c.anchorMax.y, 1e-5);
        EXPECT_EQ(fitted->rectTransform()->offsetMin(), (engine::Vector2{0, 0}));
    }
}

}  // namespace
