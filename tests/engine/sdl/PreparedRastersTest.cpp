// Pictures drawn tinted or faded are prepared, once they have been shown that way for a few
// frames, as plain copies in that colour: the frame must look as the renderer's own modulated
// copy made it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/FrameRenderer.h"
#include "common/engine/sdl/Probe.h"

using namespace engine;
using namespace sdl_testing;

namespace {

std::vector<Color> Pixels(const OffscreenTarget& target) {
    std::vector<Color> pixels;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) pixels.push_back(target.PixelAt(x, y));
    return pixels;
}

TEST(PreparedRasters, ATintedOrFadedPictureLooksTheSameOnceItIsPrepared) {
    const struct {
        const char* name;
        std::function<void(SpriteRenderer&)> change;
    } cases[] = {
        {"tinted", [](SpriteRenderer& r) { r.color = Color(0.45f, 0.55f, 0.9f); }},
        {"faded", [](SpriteRenderer& r) { r.color = Color::White().WithAlpha(0.6f); }},
        {"tinted and faded", [](SpriteRenderer& r) { r.color = Color(0.7f, 0.3f, 0.5f, 0.8f); }},
        {"dimmed to grey", [](SpriteRenderer& r) { r.color = Color(0.5f, 0.5f, 0.5f); }},
    };
    for (const auto& c : cases) {
        HeadlessDriver driver;
        OffscreenTarget target(216, 384);
        ASSERT_TRUE(target.valid());
        GameObject* back = GameObject::Create("back");  // something to blend over
        auto* plain = back->AddComponent<SpriteRenderer>();
        plain->sprite = MakeSprite("back", {300, 300});
        plain->color = Color(0.2f, 0.6f, 0.3f);
        GameObject* front = GameObject::Create("front");
        front->transform().SetPosition({0.3f, 0.2f, 0});
        auto* picture = front->AddComponent<SpriteRenderer>();
        picture->sprite = Resources::LoadSprite("ui_day_badge");
        ASSERT_TRUE(picture->sprite);
        picture->sortingOrder = 1;
        target.Render(DrawList::Build());  // rasterised at its plain size
        c.change(*picture);
        target.Render(DrawList::Build());
        const std::vector<Color> drawnByTheRenderer = Pixels(target);
        const int before = target.frameRenderer().prepared().preparations();
        for (int frame = 0; frame < PreparedRasters::STEADY_FRAMES; ++frame) {
            target.frameRenderer().Forget();  // an unchanged frame would not be drawn at all
            target.Render(DrawList::Build());
        }
        EXPECT_GT(target.frameRenderer().prepared().preparations(), before) << c.name << ": prepared";
        const std::vector<Color> drawnPrepared = Pixels(target);
        int differing = 0;
        for (std::size_t i = 0; i < drawnPrepared.size(); ++i)
            if (Difference(drawnPrepared[i], drawnByTheRenderer[i]) > 0.03f) ++differing;
        EXPECT_EQ(differing, 0) << c.name;
    }
}

}  // namespace
