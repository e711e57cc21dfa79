// An interface panel over a sprite scene, drawn offscreen at full size and looked at by probes.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/TextLabel.h"
#include "common/engine/sdl/FixtureResources.h"
#include "common/engine/sdl/Probe.h"

using namespace engine;
using namespace sdl_testing;

namespace {

constexpr float INK = 0.25f;  // at least this much darker than the panel around it

class PanelRender : public ::testing::Test {
protected:
    PanelRender() : resources_({"PanelOverThroneRoom"}), target_(1080, 1920) {
        TextMeasurer::Install(std::make_unique<FontMeasurer>());
    }
    ~PanelRender() override { TextMeasurer::Install(nullptr); }

    void SetUp() override {
        ASSERT_TRUE(target_.valid());
        ASSERT_TRUE(driver_.LoadScene("PanelOverThroneRoom"));
        driver_.Step();
    }

    void Render() { target_.Render(DrawList::Build()); }
    GameObject& Object(const char* path) { return *driver_.Find(path); }
    SDL_Rect Rect(const char* path) { return RectOnTarget(target_, Object(path)); }
    // The panel's colour where nothing is drawn on it: between the message and the button.
    Color PanelColour() {
        const SDL_Rect panel = Rect("/Canvas/popup/panel");
        return target_.PixelAt(panel.x + panel.w / 2, panel.y + panel.h * 62 / 100);
    }
    int InkIn(const SDL_Rect& region, const Color& paper) {
        return CountPixels(target_, region, [&](const Color& c) { return Brightness(c) < Brightness(paper) - INK; });
    }

    FixtureResources resources_;
    HeadlessDriver driver_;
    OffscreenTarget target_;
};

TEST_F(PanelRender, ThePanelCoversTheSceneAndTheDimDarkensTheRest) {
    Object("/Canvas/popup").SetActive(false);
    Render();
    std::vector<Color> scene;
    const SDL_Point probes[] = {{540, 300}, {200, 1500}, {900, 1750}, {540, 880}, {300, 960}, {800, 1100}};
    for (SDL_Point p : probes) scene.push_back(target_.PixelAt(p.x, p.y));
    Object("/Canvas/popup").SetActive(true);
    Render();
    const SDL_Rect panel = Rect("/Canvas/popup/panel");
    const Color paper = PanelColour();
    EXPECT_GT(Brightness(paper), 0.7f) << "the parchment is light";
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        const Color now = target_.PixelAt(probes[i].x, probes[i].y);
        if (SDL_PointInRect(&probes[i], &panel)) {
            EXPECT_LT(Difference(now, paper), 0.15f) << "inside the panel at " << probes[i].x << "," << probes[i].y;
        } else {
            // Half-black dim over the scene.
            EXPECT_NEAR(now.r, scene[i].r * 0.5f, 0.02f) << "outside at " << probes[i].x << "," << probes[i].y;
            EXPECT_NEAR(now.g, scene[i].g * 0.5f, 0.02f);
            EXPECT_NEAR(now.b, scene[i].b * 0.5f, 0.02f);
        }
    }
}

TEST_F(PanelRender, VietnameseMessageTitleAndButtonLabelAreInkedInsideTheirRectangles) {
    Render();
    const Color paper = PanelColour();
    const SDL_Rect message = Rect("/Canvas/popup/panel/txtMessage");
    const int messageInk = InkIn(message, paper);
    EXPECT_GT(messageInk, 2000) << "the message is written";
    // Ink stays in the label's rectangle: nothing dark in the bands beside it on the panel.
    const SDL_Rect panel = Rect("/Canvas/popup/panel");
    EXPECT_EQ(InkIn({panel.x + 30, message.y, message.x - panel.x - 30, message.h}, paper), 0);
    EXPECT_EQ(
        InkIn({message.x + message.w, message.y, panel.x + panel.w - 30 - message.x - message.w, message.h}, paper), 0);

    // The title is white on its red ribbon; the button's label is dark on the button.
    const SDL_Rect title = Rect("/Canvas/popup/panel/title");
    EXPECT_GT(CountPixels(target_, title, [](const Color& c) { return Brightness(c) > 0.9f; }), 500);
    const SDL_Rect button = Rect("/Canvas/popup/panel/btnOk");
    const Color face = target_.PixelAt(button.x + button.w / 8, button.y + button.h * 3 / 4);
    EXPECT_GT(InkIn(button, face), 300);

    // Without its text the label leaves the panel bare: the ink was the text.
    Object("/Canvas/popup/panel/txtMessage").GetComponent<TextLabel>()->text = "";
    Render();
    EXPECT_EQ(InkIn(message, paper), 0);
}

TEST_F(PanelRender, TheMessageWrapsOntoASecondLineWithinItsWidth) {
    Render();
    const SDL_Rect message = Rect("/Canvas/popup/panel/txtMessage");
    const Color paper = PanelColour();
    auto inkInRows = [&](int from, int to) { return InkIn({message.x, from, message.w, to - from}, paper); };
    // Two lines in the middle of the rectangle, with a gap of paper between them.
    const int middle = message.y + message.h / 2;
    EXPECT_GT(inkInRows(message.y, middle - 8), 500);
    EXPECT_GT(inkInRows(middle + 8, message.y + message.h), 200);
    int blankRows = 0;
    for (int y = message.y; y < message.y + message.h; ++y) blankRows += inkInRows(y, y + 1) == 0;
    EXPECT_GT(blankRows, 10);
}

}  // namespace
