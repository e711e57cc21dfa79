// Frames that draw only what changed look as frames drawn whole: the real game, from its title
// through questions typed, answered and their effects, drawn frame by frame on one target that
// keeps its picture (an unchanged frame drawn not at all, a changed one only where its items
// changed) and on one that draws every frame whole.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "common/engine/sdl/Probe.h"
#include "common/game/GameScreen.h"

using namespace engine;
using namespace sdl_testing;

namespace {

class KeptFrames : public ::testing::Test {
protected:
    void SetUp() override { TextMeasurer::Install(std::make_unique<FontMeasurer>()); }
    void TearDown() override { TextMeasurer::Install(nullptr); }

    // Draws the frame on both targets; counts the frames whose pictures differ.
    void Frame() {
        const std::vector<DrawItem> items = DrawList::Build();
        kept_.Render(items);
        whole_.frameRenderer().Forget();
        whole_.Render(items);
        ++frames_;
        for (int y = 0; y < kept_.height(); y += 2)
            for (int x = 0; x < kept_.width(); ++x)
                // Tinted pictures may be drawn by the renderer in one and as prepared copies in the
                // other, which agree within this (see PreparedRasters).
                if (Difference(kept_.PixelAt(x, y), whole_.PixelAt(x, y)) > 0.03f) {
                    ++differingFrames_;
                    return;
                }
    }

    OffscreenTarget kept_{216, 384};
    OffscreenTarget whole_{216, 384};
    int frames_ = 0, differingFrames_ = 0;
};

TEST_F(KeptFrames, LookAsFramesDrawnWhole) {
    GameScreen screen(GameScreen::Tables::Shipped);
    ASSERT_NO_FATAL_FAILURE(screen.Open());
    ASSERT_TRUE(kept_.valid() && whole_.valid());
    for (int i = 0; i < 60; ++i) {
        screen.driver().Step();
        Frame();
    }
    ASSERT_TRUE(screen.driver().Click("/CanvasStart/btnStartNew"));
    int answers = 0;
    const bool played = screen.driver().RunUntil(
        [&] {
            Frame();
            if (screen.Ready(std::string(GameScreen::DIALOG) + "btnNext"))
                screen.driver().Click(std::string(GameScreen::DIALOG) + "btnNext");
            if (DialogManager::runAllTextDone && screen.Ready(std::string(GameScreen::DIALOG) + "btnYes")) {
                screen.driver().Click(std::string(GameScreen::DIALOG) + "btnYes");
                ++answers;
            }
            return answers == 3;
        },
        120);
    ASSERT_TRUE(played);
    EXPECT_EQ(differingFrames_, 0) << "of " << frames_;
    const FrameRenderer& drawn = kept_.frameRenderer();
    EXPECT_LT(drawn.drawn(), frames_) << "unchanged frames are not drawn";
    EXPECT_GT(drawn.partial(), 0) << "changed frames are drawn where they changed";
}

}  // namespace
