#include "engine/platform/PortraitFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
    const char* what;
    Vector2 viewport;
    ViewportInsets insets;
    int width, height;
    Rect safeArea;
};

TEST(PortraitFitTest, FillsTallViewportsAndLetterboxesTheRest) {
    const FitCase cases[] = {
        {"the reference shape", {540, 960}, {}, 1080, 1920, {0, 0, 1080, 1920}},
        // A 412 x 915 phone: the screen grows to its shape, 1080 x 2399 (915 * 1080 / 412).
        {"a tall phone fills", {412, 915}, {}, 1080, 2399, {0, 0, 1080, 2399}},
        {"a wide window letterboxes", {1920, 1080}, {}, 1080, 1920, {0, 0, 1080, 1920}},
        // 48 CSS px of notch at the top and 34 at the bottom of a 390 x 844 phone (1080 x 2337,
        // 2.7692 screen pixels to a CSS pixel).
        {"a notch and a home bar", {390, 844}, {48, 0, 34, 0}, 1080, 2337, {0, 94.03846f, 1080, 2110.154f}},
        // Insets that fall on the letterbox's bars leave the screen whole.
        {"insets on the bars", {1920, 1080}, {0, 40, 0, 40}, 1080, 1920, {0, 0, 1080, 1920}},
        {"no viewport yet", {0, 0}, {}, 1080, 1920, {0, 0, 1080, 1920}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PortraitFit fit = PortraitFit::Of(c.viewport, c.insets, {1080, 1920});
        EXPECT_EQ(fit.width, c.width);
        EXPECT_EQ(fit.height, c.height);
        EXPECT_NEAR(fit.safeArea.x, c.safeArea.x, 0.01);
        EXPECT_NEAR(fit.safeArea.y, c.safeArea.y, 0.01);
        EXPECT_NEAR(fit.safeArea.width, c.safeArea.width, 0.01);
        EXPECT_NEAR(fit.safeArea.height, c.safeArea.height, 0.01);
    }
}

}  // namespace
}  // namespace engine
