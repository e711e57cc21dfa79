/*
 * Applies four edge setters to fresh rectangles and compares both offsets after each, so a setter
 * that disturbs another edge fails too. Each case then repeats its setter with null, and the
 * logged errors are compared once after the loop.
 */
#include "packages/mini-popup/extensions/UIExtensions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniPopup::Extensions::UIExtensions;

TEST(UIExtensions, EachSetterMovesOneEdgeInwardFromItsAnchor) {
    struct Case {
        const char* name;
        std::function<void(engine::RectTransform*)> set;
        engine::Vector2 offsetMin, offsetMax;
    };
    // The rectangle starts with offsets (-50, -40) and (50, 40).
    const Case cases[] = {
        {"left", [](engine::RectTransform* r) { UIExtensions::SetLeft(r, 12); }, {12, -40}, {50, 40}},
        {"right", [](engine::RectTransform* r) { UIExtensions::SetRight(r, 20); }, {-50, -40}, {-20, 40}},
        {"top", [](engine::RectTransform* r) { UIExtensions::SetTop(r, 7); }, {-50, -40}, {50, -7}},
        {"bottom", [](engine::RectTransform* r) { UIExtensions::SetBottom(r, -3); }, {-50, -3}, {50, 40}},
    };
    packages_testing::UIScene scene;
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* rect = engine::GameObject::CreateUI("rect", scene.canvas)->rectTransform();
        rect->SetSizeDelta({100, 80});
        c.set(rect);
        EXPECT_EQ(rect->offsetMin(), c.offsetMin);
        EXPECT_EQ(rect->offsetMax(), c.offsetMax);
        c.set(nullptr);
    }
    // Four null calls give four lines; an error logged by a valid call would break the match.
    EXPECT_EQ(log.Errors(), std::vector<std::string>(4, "[UIManager] RectTransform null"));
}

}  // namespace
