/*
 * Checks what DrawList::Build puts in its list of draw items and in what order. A test builds a
 * small scene of sprites and canvases under a HeadlessDriver, calls Build, and compares source
 * names, colours, text runs or mask rectangles. Build reads the scene as it stands, so a change
 * made between two calls shows in the second list without a frame in between. The last test also
 * compares draw order with the order in which EventSystem reports hits.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

// Reduces draw items to the names of their source objects, in list order, so one comparison checks
// both which items are present and how they are sorted.
std::vector<std::string> Sources(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.source->name());
    return names;
}

TEST(DrawList, WorldSpritesBySortingOrderThenCanvasesInTreeOrder) {
    HeadlessDriver driver;
    const Sprite square = MakeSprite("square", {100, 100});
    auto sprite = [&](const char* name, int order) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite = square;
        r->sortingOrder = order;
        return r;
    };
    // Created front first, so creation order cannot produce the expected result: -250 sorts before
    // -50, and a lower order is drawn earlier.
    sprite("front", -50);
    sprite("back", -250);
    sprite("unpainted", 0)->sprite = nullptr;  // nothing to draw
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* button = GameObject::CreateUI("btn", canvas);
    button->AddComponent<Image>();
    button->AddComponent<Button>()->interactable = false;
    GameObject::CreateUI("label", button)->AddComponent<RichText>()->text = "a<b>b</b>";

    const auto items = DrawList::Build();
    EXPECT_EQ(Sources(items), (std::vector<std::string>{"back", "front", "btn", "label"}));
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f * Selectable().disabledColor.a);  // group alpha, disabled tint
    EXPECT_EQ(items[3].kind, DrawItem::Kind::Text);
    // The bold tag splits the text in two: a plain run "a" and a bold run "b".
    EXPECT_EQ(items[3].runs.size(), 2u);
}

TEST(DrawList, ColouredRunsFadeAndTintWithTheirLabel) {
    HeadlessDriver driver;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* button = GameObject::CreateUI("btn", canvas);
    auto* label = button->AddComponent<RichText>();
    label->text = "<color=#ff000080>red</color> plain";
    // The label is blue with alpha 0.8, so a run that mixed in the label's own colour would show
    // in both the red and the alpha checks below.
    label->color = Color(0, 0, 1, 0.8f);
    button->AddComponent<Button>()->interactable = false;  // tints its label with the disabled colour
    const Color disabled = Selectable().disabledColor;
    const auto items = DrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].runs.size(), 2u);
    // Hex 80 is 128 of 255. The tag's alpha replaces the label's 0.8, while the group's 0.5 and
    // the disabled tint still multiply in.
    EXPECT_FLOAT_EQ(items[0].runs[0].color.a, (128 / 255.0f) * 0.5f * disabled.a);
    // The tag's red is 1, so after the tint just the disabled colour's red remains.
    EXPECT_FLOAT_EQ(items[0].runs[0].color.r, disabled.r);
    EXPECT_EQ(items[0].runs[1].color, items[0].color);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.8f * 0.5f * disabled.a);
}

TEST(DrawList, MaskedSpritesCarryTheMasksThatApply) {
    HeadlessDriver driver;
    auto* layer = GameObject::Create("layer")->AddComponent<SpriteRenderer>();
    layer->sprite = MakeSprite("castle", {200, 100});
    layer->maskInteraction = MaskInteraction::VisibleInsideMask;
    GameObject* maskObject = GameObject::Create("mask");
    maskObject->transform().SetPosition({0, 0.5f, 0});
    auto* mask = maskObject->AddComponent<SpriteMask>();
    mask->sprite = MakeSprite("mask", {200, 100});
    const auto items = DrawList::Build();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].masks.size(), 1u);
    // At 100 pixels a unit the 200 x 100 mask is 2 x 1 units around its centre (0, 0.5). That
    // gives a left edge of -1, a bottom of 0, a width of 2 and a height of 1.
    EXPECT_EQ(items[0].masks[0], (Rect{-1, 0, 2, 1}));
    mask->frontSortingOrder = -1;  // the layer's order 0 is out of its range
    EXPECT_TRUE(DrawList::Build()[0].masks.empty());
}

// A piece of the interface in Camera mode sorts with the sprites: one sprite can stand in front
// of it while the rest of its canvas stays over every sprite; touches find it beneath overlays.
TEST(DrawList, ACanvasInCameraModeDrawsAmongTheSpritesAtItsOrderAndIsHitBeneathTheOverlays) {
    HeadlessDriver driver;
    const Sprite square = MakeSprite("square", {100, 100});
    // The bar's order of 200 lies between these two, so it has to come after "room" and before
    // "pet".
    for (const auto& [name, order] : {std::pair{"room", 100}, std::pair{"pet", 300}}) {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite = square;
        r->sortingOrder = order;
    }
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* bar = GameObject::CreateUI("bar", canvas);
    bar->AddComponent<Image>();
    // A nested canvas takes "bar" and its child "fill" out of the root canvas's drawing and gives
    // them a sorting order of their own.
    auto* barCanvas = bar->AddComponent<Canvas>();
    barCanvas->renderMode = Canvas::RenderMode::Camera;
    barCanvas->sortingOrder = 200;
    bar->AddComponent<GraphicRaycaster>();
    GameObject::CreateUI("fill", bar)->AddComponent<Image>();
    GameObject::CreateUI("dialog", canvas)->AddComponent<Image>();
    driver.Step();

    EXPECT_EQ(Sources(DrawList::Build()), (std::vector<std::string>{"room", "bar", "fill", "pet", "dialog"}));
    // The three images keep their default placement and overlap here, so one point hits them all.
    const Vector2 middle = driver.ScreenPointOf(*bar);
    std::vector<std::string> hit;
    for (Graphic* g : EventSystem::RaycastAll(middle)) hit.push_back(g->name());
    // Hits run from topmost to lowest, the reverse of drawing: "dialog" belongs to the overlay
    // canvas and comes first, then "fill" before its parent "bar". The sprite "pet" is drawn over
    // the bar but is no Graphic, so it is not in the list.
    EXPECT_EQ(hit, (std::vector<std::string>{"dialog", "fill", "bar"}));

    barCanvas->SetEnabled(false);  // an ordinary part of its canvas again
    // With its own canvas off, the bar returns to its place in the root canvas's tree order, after
    // the sprites and before "dialog".
    EXPECT_EQ(Sources(DrawList::Build()), (std::vector<std::string>{"room", "pet", "bar", "fill", "dialog"}));
    canvas->GetComponent<Canvas>()->SetEnabled(false);  // no root: nothing of it draws
    EXPECT_EQ(Sources(DrawList::Build()), (std::vector<std::string>{"room", "pet"}));
}

}  // namespace
