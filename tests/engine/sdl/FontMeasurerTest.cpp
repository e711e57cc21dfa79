// Text measured with the shipped fonts, as the renderer lays it out.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/TextLayout.h"

using namespace engine;

namespace {

// Measured widths must grow in exact proportion to the font size, and a second line must double
// the height. The accented text makes the font supply more than plain ASCII letters.
TEST(FontMeasurer, MeasuresLikeTheLayoutAndScalesWithTheSize) {
    const FontMeasurer measurer;
    const std::string text = "Thần dân của Người đang đói!";
    const Vector2 at100 = measurer.Measure(nullptr, 100, false, text);
    ASSERT_GT(at100.x, 0);
    const Vector2 at50 = measurer.Measure(nullptr, 50, false, text);
    EXPECT_FLOAT_EQ(at50.x * 2, at100.x);
    EXPECT_FLOAT_EQ(measurer.Measure(nullptr, 100, false, text + "\n" + text).y, at100.y * 2);
    EXPECT_GT(measurer.Measure(nullptr, 100, true, text).x, at100.x) << "bold is wider";
    // The base class only estimates, so an equal width would mean that the font was not used.
    EXPECT_NE(measurer.Measure(nullptr, 100, false, text).x, TextMeasurer().Measure(nullptr, 100, false, text).x)
        << "not the estimate";

    // The renderer's layout of the same line at the same size is as wide.
    FontLibrary fonts;
    // A wrap width of 0 means no wrapping. The result is compared within 2 pixels and not exactly.
    const TextBlock block =
        TextLayout::Lay(fonts, nullptr, {TextRun{text, Color::White(), false, 100}}, 1, 0, HorizontalAlign::Left);
    EXPECT_NEAR(static_cast<float>(block.width), at100.x, 2);
    EXPECT_NEAR(static_cast<float>(block.height), at100.y, 2);
}

TEST(TextLayout, WrapsAtTheWidthBreaksLongWordsAndKeepsNewLines) {
    FontLibrary fonts;
    auto lay = [&](const std::string& text, int wrap) {
        return TextLayout::Lay(fonts, nullptr, {TextRun{text, Color::White(), false, 40}}, 1, wrap,
                               HorizontalAlign::Left);
    };
    // Counts lines by the changes of y from piece to piece, starting at -1 so that a first line at
    // 0 counts. This relies on the pieces of one line being neighbours with the same y.
    auto lines = [](const TextBlock& b) {
        int count = 0, lastY = -1;
        for (const PlacedText& p : b.pieces)
            if (p.y != lastY) {
                ++count;
                lastY = p.y;
            }
        return count;
    };
    const TextBlock oneLine = lay("Đồng ý với nhà vua", 0);
    EXPECT_EQ(lines(oneLine), 1);
    // Half the width of the unwrapped text forces at least one break, wherever the font puts it.
    const TextBlock wrapped = lay("Đồng ý với nhà vua", oneLine.width / 2);
    EXPECT_GE(lines(wrapped), 2);
    EXPECT_LE(wrapped.width, oneLine.width / 2);
    const TextBlock broken = lay("Aaaaaaaaaaaaaaaaaaaaaaaaaaaa", 100);
    EXPECT_GE(lines(broken), 3) << "a word longer than the line is broken";
    EXPECT_LE(broken.width, 100);
    // The empty line has no piece to count, so three lines are found here, while the height below
    // still covers four.
    EXPECT_EQ(lines(lay("một\nhai\n\nba", 0)), 3);
    EXPECT_EQ(lay("một\nhai\n\nba", 0).height, 4 * lay("một", 0).height) << "an empty line keeps its height";
}

}  // namespace
