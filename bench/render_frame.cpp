// One frame drawn offscreen at 1080 x 1920 by the SDL backend's software renderer: the throne
// room and the city behind it (300 sprites: 3 turned, 42 mirrored) under 60 labels
// of Vietnamese text, their textures cached. The goal is at most 8 ms per frame.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Counts the four backdrops too, which leaves 296 small pictures.
constexpr int SPRITES = 300;
constexpr int LABELS = 60;

void BuildScene() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5.3333335f;
    // Names and positions are matched by index, so both arrays must keep the same order and
    // length.
    const std::array<const char*, 4> backdrop = {"sky_day", "land_city", "throne_room_back", "throne_room_front"};
    const std::array<Vector3, 4> backdropAt = {Vector3{0, 2.93f}, Vector3{0, 0.8f}, Vector3{0, -3.5f}, Vector3{0, 0}};
    const std::array<const char*, 10> small = {"house_01", "house_05", "house_12", "tree_1",  "tree_3",
                                               "bush",     "coin",     "lamp",     "flowers", "cloud_2"};
    for (int i = 0; i < SPRITES; ++i) {
        GameObject* o = GameObject::Create("sprite" + std::to_string(i));
        auto* r = o->AddComponent<SpriteRenderer>();
        if (i < 4) {
            r->sprite = Resources::LoadSprite(backdrop[i]);
            o->transform().SetPosition(backdropAt[i]);
            // Gives -3000, -2000, -1000 and 0, all below the small pictures, whose orders start at
            // 4.
            r->sortingOrder = i * 1000 - 3000;
            continue;
        }
        // The small pictures fill a grid of 19 columns from x -2.7 to 2.7, with rows 0.6 apart
        // from y -4.8 to 4.2; the names repeat every ten.
        r->sprite = Resources::LoadSprite(small[i % small.size()]);
        o->transform().SetPosition(
            {-2.7f + static_cast<float>(i % 19) * 0.3f, -4.8f + static_cast<float>(i / 19) * 0.6f, 0});
        r->sortingOrder = i;
        // The multiples of 7 from 7 to 294 make the 42 mirrored ones. The turned ones are 97, 194
        // and 291, with the index as the angle; 0 is a backdrop and never gets here.
        r->flipX = i % 7 == 0;
        if (i % 97 == 0) o->transform().SetLocalRotation(static_cast<float>(i));  // a windmill, a spinner
    }
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < LABELS; ++i) {
        GameObject* o = GameObject::CreateUI("label" + std::to_string(i), canvas);
        o->rectTransform()->SetSizeDelta({480, 60});
        // Two columns of 30 rows, from y 900 down to -840. Centres are 540 apart for a width of
        // 480, and rows are as far apart as a label is high, so labels do not overlap.
        o->rectTransform()->SetAnchoredPosition({i % 2 ? 270.0f : -270.0f, 900.0f - static_cast<float>(i / 2) * 60});
        auto* text = o->AddComponent<Text>();
        // The number makes each label's text different, so no two labels show the same string.
        text->text = "Thần dân số " + std::to_string(i) + " đang đói!";
        text->fontSize = 40;
        text->color = Color::FromBytes(59, 40, 32);
    }
}

void BM_RenderFrame(benchmark::State& state) {
    HeadlessDriver driver;
    TextMeasurer::Install(std::make_unique<FontMeasurer>());
    BuildScene();
    driver.Step();
    OffscreenTarget target(1080, 1920);
    target.Render(DrawList::Build());  // rasterises the pictures and renders the text once
    // The driver is not stepped here, so the scene stands still and the time is that of building
    // the list and drawing it.
    for (auto _ : state) {
        target.frameRenderer().Forget();  // drawn whole, as if it had changed
        target.Render(DrawList::Build());
    }
    state.counters["items"] = static_cast<double>(DrawList::Build().size());
    // These totals include the first render before the loop; if they grow with the number of
    // iterations, the cached textures are not being reused.
    state.counters["text renders"] = target.frameRenderer().texts().renders();
    state.counters["rasterisations"] = target.frameRenderer().sprites().rasterisations();
    TextMeasurer::Install(nullptr);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
