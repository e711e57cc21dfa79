// The shipped city: the "City" and "CityProgression" templates, embedded in a small scene like
// the game screen embeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/ui/GraphicRaycaster.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"
#include "game/scene/BackgroundManager.h"
#include "game/scene/CastleLayer.h"
#include "game/scene/CityProgression.h"
#include "common/game/CityShowcase.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;

// Runs on the shipped templates and not on hand-built objects, so a failure here may come from the
// scene data as well as from the code.
class CityTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        s = city_test::LoadShowcase();
        ASSERT_NE(s.root, nullptr);
        std::vector<std::int32_t> order(s.city->houses.size());
        // A fixed scattered order keeps the runs repeatable: with 20 houses it begins 0, 7, 14, 1.
        // It names each house once only while the number of houses is not a multiple of 7; with 21
        // houses just 0, 7 and 14 would turn up.
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>((i * 7) % order.size());
        s.kingdom->randomHouseIndexs = order;
        world.driver().Step();
    }

    // Counts houses by their own active flag, whatever the state of their parents.
    int Standing() const {
        return static_cast<int>(std::count_if(s.city->houses.begin(), s.city->houses.end(),
                                              [](const auto& h) { return h->gameObject().activeSelf(); }));
    }

    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // capture also outlasts the world.
    engine::LogCapture log;  // first: it hears the whole build
    GameTestWorld world;
    city_test::Showcase s;
};

TEST_F(CityTemplateTest, TheCityHasItsHousesBuildingsCastleAndLightAndEveryPictureIsFound) {
    // Any line above Info logged while the scene was built fails the test, and its own text says
    // what went wrong.
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

    EXPECT_GE(s.city->houses.size(), 20u);
    for (const auto& house : s.city->Houses()) {
        EXPECT_TRUE(house->sprNight) << house->name();
        // An ordinary house names no event and depends on the population alone, while each special
        // building below names the event whose Yes raises it.
        EXPECT_TRUE(house->requireYesEvent.empty()) << house->name();
    }
    const std::set<std::pair<std::string, std::string>> raisedBy = {
        {"TraiLinh", "XayTraiLinh"},     {"LauDaiMoi", "XayLauDaiMoi"},
        {"QuanRuou", "XayQuanRuou"},     {"HocVienPhuThuy", "XayHocVienPhuThuy"},
        {"NhaTho", "XayNhaTho"},         {"CangBien", "XayCangBien"},
        {"NhaHatKich", "XayNhaHatKich"}, {"TuongDucVuaViDai", "XayTuongDucVuaViDai"}};
    // Collected into a set and compared whole, so the order in the scene does not matter, but a
    // missing, extra or renamed building fails.
    std::set<std::pair<std::string, std::string>> buildings;
    for (const auto& b : s.city->SpecialBuildings()) {
        buildings.insert({b->name(), b->requireYesEvent});
        EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sprite->name, b->name());
        EXPECT_TRUE(b->sprNight) << b->name();
    }
    EXPECT_EQ(buildings, raisedBy);
    EXPECT_GE(s.city->mapObjects.size(), 20u);
    EXPECT_FALSE(s.city->nightObjs.empty());
    EXPECT_EQ(s.city->castleSprites.size(), 4u);
    ASSERT_TRUE(s.city->dayLight);
    EXPECT_EQ(s.city->dayLight->GetComponent<SpriteRenderer>()->sprite->name, "day_light");
    // The entry hands the city the scene's own interface and foreground.
    EXPECT_EQ(s.city->canvas.get(), s.root->Find("Canvas")->GetComponent<engine::CanvasGroup>());
    ASSERT_EQ(s.city->foreground.size(), 1u);
    EXPECT_EQ(&s.city->foreground[0]->gameObject(), s.root->Find("throneRoom/front"));
    ASSERT_EQ(s.castle->masks.size(), 4u);
}

TEST_F(CityTemplateTest, EachCastleLayerIsCutByItsOwnMaskOnly) {
    // The layers are numbered from 1 in the scene and the masks from 0 in the list, hence the
    // layer - 1 below.
    for (int layer = 1; layer <= 4; ++layer) {
        const std::string n = std::to_string(layer);
        auto* sprite = s.root->Find("city/castle/castle_layer_" + n)->GetComponent<SpriteRenderer>();
        auto* mask = s.castle->masks[static_cast<std::size_t>(layer - 1)]
                         ->gameObject()
                         .GetComponentInChildren<engine::SpriteMask>();
        ASSERT_TRUE(sprite && mask) << layer;
        EXPECT_EQ(sprite->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
        EXPECT_TRUE(mask->Affects(sprite->sortingOrder)) << layer;
        // This list holds the layer's own sprite too, which is let through; for the other three
        // the sorting order has to lie outside what this mask affects, or one layer's mask would
        // cut another layer.
        for (const auto& other : s.city->castleSprites) {
            const auto* otherSprite = other->GetComponent<SpriteRenderer>();
            EXPECT_TRUE(otherSprite == sprite || !mask->Affects(otherSprite->sortingOrder)) << layer;
        }
        // The mask's top edge is the mask's own height, so a mask at a layer's top shows it whole.
        const engine::Rect shape = mask->worldBounds();
        EXPECT_NEAR(shape.y + shape.height, s.castle->masks[static_cast<std::size_t>(layer - 1)]->position().y, 1e-4);
    }
}

struct GrowthCase {
    int people;
    int houses;
    float topMask;  // the height of the highest mask that has risen
    const char* rankKey;
};

TEST_F(CityTemplateTest, TheCityLooksDifferentAtEachSize) {
    const int count = static_cast<int>(s.city->houses.size());
    // Houses grow in proportion up to 2000 people, with the fraction cut off: 20 houses would give
    // 1 at 100 people, 3 at 300, 6 at 600 and all 20 at 2000. The last row keeps the fourth name
    // because 2000 is not above the 2000 threshold.
    const GrowthCase cases[] = {
        {100, 100 * count / 2000, CastleLayer::BOTTOM, "CityName1"},
        {300, 300 * count / 2000, 1.0f, "CityName2"},
        {600, 600 * count / 2000, 1.7f, "CityName3"},
        {2000, count, 1.7f, "CityName4"},
    };
    for (const GrowthCase& c : cases) {
        s.Refresh(c.people);
        // The wait lets the masks finish moving before their heights are compared to within 1e-4.
        world.driver().StepSeconds(1.05);
        EXPECT_EQ(Standing(), c.houses) << c.people;
        // The search starts from BOTTOM, so the first case, where no layer has risen, yields
        // BOTTOM itself.
        float top = CastleLayer::BOTTOM;
        for (const auto& mask : s.castle->masks) top = std::max(top, mask->position().y);
        EXPECT_NEAR(top, c.topMask, 1e-4) << c.people;
        EXPECT_EQ(s.progression->txtCurrentCity->text, EventManager::Instance->GetLocalizeText(c.rankKey)) << c.people;
    }
    // With the cut-off division this needs at least 20 houses: 100 * 19 / 2000 is 0.
    EXPECT_GT(100 * count / 2000, 0);  // the first house stands from the start
}

TEST_F(CityTemplateTest, ABuildingRisesAfterAYesToItsEventWithItsNightLook) {
    auto* church = s.root->Find("city/buildings/NhaTho")->GetComponent<DayNightObject>();
    // Night falls while the church is still hidden, so that it has to appear later in a look it
    // never showed before.
    s.city->ChangeToNight();
    s.Refresh(500);
    world.driver().StepSeconds(2.05);
    EXPECT_FALSE(church->clone->activeInHierarchy());
    s.kingdom->selectYes->Set("XayNhaTho", true);
    // The people are the same as before, so only the Yes can raise the church. No time is stepped
    // afterwards: the night alphas must already be final when it appears, without a fade.
    s.Refresh(500);
    EXPECT_TRUE(church->clone->activeInHierarchy());
    EXPECT_EQ(church->rendererNight->sprite->name, "NhaTho_night");
    EXPECT_EQ(church->rendererNight->color.a, 1);
    EXPECT_EQ(church->rendererMorning->color.a, 0);
}

TEST_F(CityTemplateTest, SceneryStaysBehindTheTownAndNightCopiesStayOnTheirSprites) {
    // A lower sorting order is drawn further back, so the smallest order in both lists marks the
    // back of the town, and the scenery has to lie below it.
    int townBack = 0;  // the back-most house or building
    for (const auto& list : {s.city->houses, s.city->specialBuildings})
        for (const auto& o : list) townBack = std::min(townBack, o->GetComponent<SpriteRenderer>()->sortingOrder);
    for (const char* far : {"mountains", "sea", "land_far", "land_city", "cloud_1/sprite", "boat_2/sprite"}) {
        auto* sprite = s.root->Find(std::string("city/scenery/") + far)->GetComponent<SpriteRenderer>();
        EXPECT_LT(sprite->sortingOrder, townBack) << far;
    }
    // Moving things carry their motion on a parent: a copy of the motion would drift the copy away.
    world.driver().StepSeconds(3);
    for (const auto& o : s.city->mapObjects) {
        ASSERT_TRUE(o->clone) << o->name();
        EXPECT_EQ(o->clone->transform().localPosition(), (engine::Vector3{})) << o->gameObject().Path();
        EXPECT_EQ(o->clone->transform().localRotation(), 0) << o->gameObject().Path();
    }
}

TEST_F(CityTemplateTest, ShowingTheCityWholeClearsTheScenesInterfaceAndFront) {
    auto* front = s.root->Find("throneRoom/front")->GetComponent<SpriteRenderer>();
    // The same call hides and brings back: the first one fades the interface and the front out,
    // the second fades them in again.
    s.city->ShowHideBackground();
    world.driver().StepSeconds(1.05);
    EXPECT_EQ(s.city->canvas->alpha, 0);
    // The alpha decides only what is seen. The raycaster is what offers the interface to taps, so
    // it is checked on its own.
    EXPECT_FALSE(s.root->Find("Canvas")->GetComponent<engine::GraphicRaycaster>()->enabled());
    EXPECT_EQ(front->color.a, 0);
    s.city->ShowHideBackground();
    world.driver().StepSeconds(1.05);
    EXPECT_EQ(s.city->canvas->alpha, 1);
    EXPECT_EQ(front->color.a, 1);
}

}  // namespace
