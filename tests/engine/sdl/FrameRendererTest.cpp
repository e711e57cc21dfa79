// Geometry and colour of drawn items, probed on a small offscreen target (a tenth of the
// screen: 108 x 192 pixels, 18 pixels per world unit with the default 6-unit-wide view).
#include <gtest/gtest.h>

#include <functional>

#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/sdl/FontMeasurer.h"
#include "common/engine/sdl/Probe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

using namespace engine;
using namespace sdl_testing;

namespace {

const Color RED{1, 0, 0};
const Color BLACK = Color::Black();

// A sprite without a picture file draws as a rectangle of its colour.
SpriteRenderer* Square(const char* name, Vector3 at, Color color = RED, Vector2 pixels = {100, 100},
                       Vector2 pivot = {0.5f, 0.5f}) {
    // With 100 pixels to a world unit, the default sprite is one unit square. The pivot is a
    // fraction of the sprite from its lower-left corner and lands on the given position.
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = MakeSprite(name, pixels, pivot);
    r->color = color;
    return r;
}

class FrameRendererTest : public ::testing::Test {
protected:
    FrameRendererTest() : target_(108, 192) {}
    // Builds the draw list anew from the objects that exist now, so a change to the scene shows at
    // the next call.
    void Render() { target_.Render(DrawList::Build()); }
    // Reads the pixel under a world point, so the tests can state places in units and not in
    // pixels.
    Color AtWorld(float x, float y) const {
        const SDL_Point p = WorldOnTarget(target_, {x, y, 0});
        return target_.PixelAt(p.x, p.y);
    }
    // Compares with a tolerance of 0.05 because blended colours are rounded when they are stored
    // as pixels.
    void ExpectWorld(const char* what, const std::vector<Vector2>& points, Color expected) const {
        for (Vector2 p : points)
            EXPECT_LT(Difference(AtWorld(p.x, p.y), expected), 0.05f) << what << " at (" << p.x << ", " << p.y << ")";
    }

    HeadlessDriver driver_;
    OffscreenTarget target_;
};

// A scene to build, with points its red sprite must cover and points that must stay black.
struct PlacementCase {
    const char* name;
    std::function<void()> build;
    std::vector<Vector2> covered, bare;
};

TEST_F(FrameRendererTest, SpritesLandWhereTheirTransformAndFlipPutThem) {
    const std::vector<PlacementCase> cases = {
        {"a unit square at the origin",
         [] {
             Square("s", {0, 0});
         },
         {{0, 0}, {0.4f, 0.4f}},
         {{0.6f, 0}, {0, -0.6f}}},
        {"moved and stretched",
         [] {
             // Stretched to 2 units about x = 1, the sprite covers x from 0 to 2 and y from 1.5 to
             // 2.5.
             Square("s", {1, 2})->transform().SetLocalScale({2, 1, 1});
         },
         {{1.9f, 2}, {0.1f, 2}},
         {{1, 2.6f}, {2.2f, 2}}},
        {"turned 45 degrees",
         [] {
             // The turned square is a diamond whose corners lie about 0.707 out on the axes. So
             // (0, 0.55) is inside, while (0.45, 0.45), which the unturned square would cover, is
             // outside.
             Square("s", {0, 0})->transform().SetLocalRotation(45);
         },
         {{0, 0.55f}, {0.55f, 0}},
         {{0.45f, 0.45f}, {-0.45f, -0.45f}}},
        {"flipped about a pivot at its left edge",
         [] {
             // With the pivot on its left edge the sprite spans x from 0 to 1. Flipping turns it
             // about the pivot, to -1 to 0, and not about its own middle.
             Square("s", {0, 0}, RED, {100, 100}, {0, 0.5f})->flipX = true;
         },
         {{-0.5f, 0}},
         {{0.5f, 0}}},
        {"mirrored by a negative scale",
         [] {
             // A negative scale must give the same picture as flipX in the case above.
             Square("s", {0, 0}, RED, {100, 100}, {0, 0.5f})->transform().SetLocalScale({-1, 1, 1});
         },
         {{-0.5f, 0}},
         {{0.5f, 0}}},
        {"flipped upside down about a pivot at its bottom",
         [] {
             Square("s", {0, 0}, RED, {100, 100}, {0.5f, 0})->flipY = true;
         },
         {{0, -0.5f}},
         {{0, 0.5f}}},
        {"seen through a camera that moved",
         [] {
             Square("s", {0, 0});
             GameObject* cam = GameObject::Create("camera");
             // The points to probe are world points, so the square must still be found at the
             // origin although it now appears one unit left of the middle of the view.
             cam->transform().SetPosition({1, 0, -10});
             // Half the height of the view in units: 2 x 5.3333 units at 18 pixels each fill the
             // 192 rows, which keeps the default zoom.
             cam->AddComponent<Camera>()->orthographicSize = 5.3333335f;
         },
         {{0, 0}},
         {{0.7f, 0}}},
    };
    for (const PlacementCase& c : cases) {
        // Each case needs a world of its own. The first square, left standing, would cover points
        // that the turned case expects to be bare.
        HeadlessDriver fresh;
        c.build();
        Render();
        ExpectWorld(c.name, c.covered, RED);
        ExpectWorld(c.name, c.bare, BLACK);
    }
}

TEST_F(FrameRendererTest, HigherOrdersDrawOverLowerOnesAndAlphaBlends) {
    Square("red", {0, 0})->sortingOrder = 1;
    Square("translucent blue", {0.5f, 0}, Color(0, 0, 1, 0.5f))->sortingOrder = 2;
    Square("green behind", {0, 0}, Color(0, 1, 0))->sortingOrder = 0;  // later in the tree, lower order
    Render();
    ExpectWorld("red alone", {{-0.3f, 0}}, RED);
    // Half blue over opaque red leaves half of each. The green square must not show through, since
    // red was drawn over it.
    ExpectWorld("blue over red", {{0.2f, 0}}, Color(0.5f, 0, 0.5f));
    // Here x = 0.8 is past the red square's edge at 0.5, so the blue is blended with the black
    // background.
    ExpectWorld("blue over the black view", {{0.8f, 0}}, Color(0, 0, 0.5f));
}

TEST_F(FrameRendererTest, MasksLimitSpritesToInsideOrOutsideTheirRectangles) {
    // The masked sprite is 2 by 2 units about the origin, so the masks below can cover exact
    // halves of it.
    auto masked = [](MaskInteraction interaction, Color color) {
        SpriteRenderer* s = Square("layer", {0, 0}, color, {200, 200});
        s->maskInteraction = interaction;
        return s;
    };
    auto mask = [](Vector3 at, Vector2 pixels) {
        GameObject* o = GameObject::Create("mask");
        o->transform().SetPosition(at);
        o->AddComponent<SpriteMask>()->sprite = MakeSprite("mask", pixels);
    };
    masked(MaskInteraction::VisibleInsideMask, RED);
    mask({0, 0.5f}, {200, 100});  // the top half
    Render();
    ExpectWorld("inside", {{-0.5f, 0.5f}, {0.5f, 0.9f}}, RED);
    ExpectWorld("below the mask", {{0, -0.5f}}, BLACK);

    // A new driver starts the next part without the sprite and mask of the part before.
    HeadlessDriver outside;
    masked(MaskInteraction::VisibleOutsideMask, RED);
    mask({0, 0.5f}, {200, 100});
    Render();
    ExpectWorld("under the mask", {{0, 0.5f}}, BLACK);
    ExpectWorld("outside it", {{0, -0.5f}}, RED);

    // Where two masks overlap the sprite is still drawn once: no doubled alpha.
    HeadlessDriver overlapping;
    masked(MaskInteraction::VisibleInsideMask, Color(1, 0, 0, 0.5f));
    mask({0, 0.5f}, {200, 100});
    // This mask covers the right half and the one before it the top half, so they overlap in the
    // upper right quarter.
    mask({0.5f, 0}, {100, 200});
    Render();
    ExpectWorld("one mask", {{-0.5f, 0.5f}, {0.5f, -0.5f}}, Color(0.5f, 0, 0));
    // Drawing the sprite once for each mask would blend it twice here and give 0.75 red where 0.5
    // is expected.
    ExpectWorld("both masks", {{0.5f, 0.5f}}, Color(0.5f, 0, 0));
    ExpectWorld("neither", {{-0.5f, -0.5f}}, BLACK);
}

struct FillCase {
    Image::FillMethod method;
    float amount;
    std::vector<Vector2> filled, empty;  // fractions of the image's rectangle, from its lower-left
};

TEST_F(FrameRendererTest, FilledImagesShowOnlyTheirFillAmount) {
    // In the three-quarter radial case only the lower-right quadrant stays empty, and the point at
    // (0.05, 0.95) checks that the fill reaches into the corners and is not cut to a circle. An
    // amount of 0 must leave even the first columns bare.
    const std::vector<FillCase> cases = {
        {Image::FillMethod::Horizontal, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {Image::FillMethod::Vertical, 0.25f, {{0.5f, 0.1f}}, {{0.5f, 0.4f}}},
        // Radial fills go clockwise from the bottom: a quarter is the lower-left quadrant.
        {Image::FillMethod::Radial360, 0.25f, {{0.25f, 0.2f}, {0.1f, 0.4f}}, {{0.75f, 0.25f}, {0.25f, 0.75f}}},
        {Image::FillMethod::Radial360, 0.75f, {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.05f, 0.95f}}, {{0.75f, 0.25f}}},
        {Image::FillMethod::Horizontal, 0, {}, {{0.01f, 0.5f}, {0.5f, 0.5f}}},
    };
    for (const FillCase& c : cases) {
        HeadlessDriver fresh;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* bar = GameObject::CreateUI("bar", canvas);
        // The target is a tenth of the screen, so the bar is about 54 pixels wide and high.
        bar->rectTransform()->SetSizeDelta({540, 540});
        auto* image = bar->AddComponent<Image>();
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        fresh.Step();
        Render();
        const SDL_Rect box = RectOnTarget(target_, *bar);
        // Fractions count up from the bottom but pixel rows count down from the top, so y is
        // turned over. With a box 54 pixels high, 0.1 gives 53 - 5, the row 48 below the top.
        auto at = [&](Vector2 f) {
            return target_.PixelAt(box.x + static_cast<int>(f.x * box.w),
                                   box.y + box.h - 1 - static_cast<int>(f.y * box.h));
        };
        for (Vector2 f : c.filled)
            EXPECT_LT(Difference(at(f), Color::White()), 0.05f)
                << static_cast<int>(c.method) << " " << c.amount << " at " << f.x << "," << f.y;
        for (Vector2 f : c.empty)
            EXPECT_LT(Difference(at(f), BLACK), 0.05f)
                << static_cast<int>(c.method) << " " << c.amount << " at " << f.x << "," << f.y;
    }
}

TEST_F(FrameRendererTest, TheScreenIsLetterboxedIntoTargetsOfOtherShapes) {
    GameObject* cam = GameObject::Create("camera");
    cam->AddComponent<Camera>()->backgroundColor = Color::White();
    struct Shape {
        int width, height;
        SDL_Point bar, view;
    };
    // Both targets show the view at 108 x 192. In the 200-wide one that leaves bars of 46 pixels
    // at the sides, so x = 20 is in a bar and x = 100 in the view. In the 300-high one the bars
    // are 54 pixels at top and bottom. They must stay black although the camera clears to white.
    for (const Shape& s : {Shape{200, 192, {20, 96}, {100, 96}}, Shape{108, 300, {54, 20}, {54, 150}}}) {
        OffscreenTarget wide(s.width, s.height);
        wide.Render(DrawList::Build());
        EXPECT_EQ(wide.PixelAt(s.bar.x, s.bar.y), BLACK) << s.width << " x " << s.height;
        EXPECT_EQ(wide.PixelAt(s.view.x, s.view.y), Color::White()) << s.width << " x " << s.height;
    }
}

TEST_F(FrameRendererTest, LabelsAlignTheirTextAndColouredRunsKeepTheirColour) {
    // The measurer is installed for the whole program and not for this fixture, so it has to be
    // taken out again at the end of the test.
    TextMeasurer::Install(std::make_unique<FontMeasurer>());
    // A target of the full screen size, since text on the small one would be only about 6 pixels
    // high.
    OffscreenTarget big(1080, 1920);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // Builds a label in a box 800 wide, much wider than its text, so that the alignment decides
    // where the free space lies.
    auto label = [&](const char* name, TextAlignment alignment, float y) {
        GameObject* o = GameObject::CreateUI(name, canvas);
        o->rectTransform()->SetSizeDelta({800, 100});
        o->rectTransform()->SetAnchoredPosition({0, y});
        auto* text = o->AddComponent<RichText>();
        text->text = "Vua <color=#ff0000>đỏ</color>";
        text->alignment = alignment;
        text->fontSize = 60;
        return o;
    };
    GameObject* left = label("left", TextAlignment::Left, 300);
    GameObject* right = label("right", TextAlignment::Right, 0);
    GameObject* faded = label("faded", TextAlignment::Center, -300);
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    driver_.Step();
    big.Render(DrawList::Build());
    // Scans the box column by column for bright pixels and turns the first and last hits into
    // margins. In a box without any, the result is -1 and the full width.
    auto inkColumns = [&](GameObject* o) {
        const SDL_Rect r = RectOnTarget(big, *o);
        int first = -1, last = -1;
        for (int x = r.x; x < r.x + r.w; ++x)
            if (CountPixels(big, {x, r.y, 1, r.h}, [](const Color& c) { return Brightness(c) > 0.3f; }) > 0) {
                if (first < 0) first = x - r.x;
                last = x - r.x;
            }
        return std::pair{first, r.w - 1 - last};  // the margins left and right of the ink
    };
    const auto [leftMargin, leftRest] = inkColumns(left);
    EXPECT_LT(leftMargin, 10);
    EXPECT_GT(leftRest, 300);
    // The pair is always left margin first, so for the right-aligned label the large remainder
    // comes first.
    const auto [rightRest, rightMargin] = inkColumns(right);
    EXPECT_LT(rightMargin, 10);
    EXPECT_GT(rightRest, 300);
    // Counts only nearly pure red pixels, which leaves out the white part of the text and the
    // paler edges of the letters.
    auto reds = [&](GameObject* o) {
        return CountPixels(big, RectOnTarget(big, *o),
                           [](const Color& c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; });
    };
    EXPECT_GT(reds(left), 100) << "the coloured run";
    // The colour tag replaces the text's colour but must not replace the alpha of the group, which
    // is 0 here.
    EXPECT_EQ(reds(faded), 0) << "a coloured run fades with its group";
    // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
    // still reached.
    TextMeasurer::Install(nullptr);
}

}  // namespace
