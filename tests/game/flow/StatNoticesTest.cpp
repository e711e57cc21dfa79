/*
 * Checks the stat notices from two sides: the text made from a value with and without the sign
 * setting, and the place of a shown notice on the game screen with and without reduced motion.
 */
#include "game/flow/StatNotices.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/game/GameScreen.h"
#include "engine/scene/RectTransform.h"

namespace {

TEST(StatNotices, TheSignFormCarriesAnArrowAndATrueMinus) {
    struct Case {
        std::int32_t value;
        bool signs;
        const char* text;
    };
    const Case cases[] = {
        {10, false, "+10"},
        {-30, false, "-30"},
        {10, true, "\u2191 +10"},
        {-30, true, "\u2193 \u221230"},
        {INT_MIN, true, "\u2193 \u22122147483648"},  // the sign is written, never negated into overflow
    };
    for (const Case& c : cases) EXPECT_EQ(StatNotices::Text(c.value, c.signs), c.text) << c.value;
}

TEST(StatNotices, AShownNoticeLiesWhollyOnTheScreenAndWithReducedMotionDoesNotSlide) {
    for (const bool still : {false, true}) {
        SCOPED_TRACE(still);
        GameScreen screen(GameScreen::Tables::Shipped);
        // Set before the scene opens, so the whole run is under this setting; both values are
        // written, so neither pass leans on a default.
        engine::Preferences::SetInt("reducedMotion", still ? 1 : 0);
        screen.Open();
        const engine::Ref<engine::GameObject> notice = screen.gameplay().statusHappy;
        screen.gameplay().StartCoroutine(StatNotices::Show(notice, 0, 5));
        screen.driver().Step();
        if (still) {
            EXPECT_FLOAT_EQ(notice->transform().position().x, -2.9f);  // already in its place
        }
        screen.driver().StepSeconds(0.6);
        // The view is 6 units wide (-3 to 3); the notice hangs from its left edge.
        const float left = notice->transform().position().x;
        EXPECT_GT(left, -3.0f);
        // The width is in canvas pixels and is divided by 180 to give world units: a notice 360
        // wide starting at -2.9 would end at -0.9.
        EXPECT_LT(left + notice->rectTransform()->sizeDelta().x / 180.0f, 3.0f);
    }
}

}  // namespace
