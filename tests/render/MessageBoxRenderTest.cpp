// The package's real message box, opened through the popup manager over the throne room and
// drawn offscreen: looked at by probes, and written out as a picture when asked
// (VELLMORA_SCREENSHOT_DIR=folder), so a person can see it too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "common/engine/sdl/FixtureResources.h"
#include "common/engine/sdl/Probe.h"
#include "packages/mini-popup/UIManager.h"

using namespace engine;
using namespace sdl_testing;
using Korvane::MiniPopup::UIManager;

namespace {

constexpr float INK = 0.25f;

TEST(MessageBoxRender, TheBoxWithItsTitleVietnameseTextAndButtonIsDrawnOverTheScene) {
    TextMeasurer::Install(std::make_unique<FontMeasurer>());
    FixtureResources resources({"MessageBoxOverThroneRoom"});
    HeadlessDriver driver;
    OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.valid());
    ASSERT_TRUE(driver.LoadScene("MessageBoxOverThroneRoom"));
    driver.Step();

    target.Render(DrawList::Build());
    const Color sceneAtCentre = target.PixelAt(540, 960);

    ASSERT_NE(UIManager::MessageBox("Thông báo", "Thần dân của Người đang đói! Hãy mở kho lương.", true, {}), nullptr);
    driver.StepSeconds(1.0f);  // the box's show effect has run its course
    target.Render(DrawList::Build());
    if (const char* dir = std::getenv("VELLMORA_SCREENSHOT_DIR"))
        target.SavePng((std::filesystem::path(dir) / "messagebox.png").string());

    GameObject* box = driver.Find("/Canvas/UIMessageBoxPopup");  // copies stand beside the manager
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->activeInHierarchy());
    const SDL_Rect panel = RectOnTarget(target, *box->Find("panel"));
    const SDL_Rect content = RectOnTarget(target, *box->Find("panel/txtContent"));
    const SDL_Rect title = RectOnTarget(target, *box->Find("panel/txtTitle"));
    const SDL_Rect button = RectOnTarget(target, *box->Find("panel/btnOption"));

    // The panel now covers the middle of the scene, in a light parchment colour.
    const Color paper = target.PixelAt(panel.x + panel.w / 2, content.y + content.h + 20);
    EXPECT_GT(Brightness(paper), 0.6f);
    EXPECT_GT(Difference(target.PixelAt(540, 960), sceneAtCentre), 0.05f) << "the scene's centre is covered";

    auto ink = [&](const SDL_Rect& r, const Color& around) {
        return CountPixels(target, r, [&](const Color& c) { return Brightness(c) < Brightness(around) - INK; });
    };
    EXPECT_GT(ink(content, paper), 1500) << "the Vietnamese message is written";
    EXPECT_GT(CountPixels(target, title, [&](const Color& c) { return Difference(c, paper) > 0.3f; }), 300)
        << "the title stands out from the panel";
    const Color face = target.PixelAt(button.x + button.w / 8, button.y + button.h * 3 / 4);
    EXPECT_GT(CountPixels(target, button, [&](const Color& c) { return Difference(c, face) > 0.3f; }), 200)
        << "the button carries its label";
    TextMeasurer::Install(nullptr);
}

}  // namespace
