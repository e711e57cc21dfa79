// The city behind the throne room drawn offscreen at four sizes of the kingdom, by day and by
// night: probed, and written out as pictures when asked (VELLMORA_SCREENSHOT_DIR=folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "common/engine/sdl/FixtureResources.h"
#include "common/engine/sdl/Probe.h"
#include "engine/tweens/Tweens.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/EventSelection.h"
#include "common/game/CityShowcase.h"

using namespace engine;
using namespace sdl_testing;

namespace {

// The buildings the king has said Yes to by each size of the kingdom, so that the pictures
// show them too.
const std::vector<std::string>& RaisedBy(int people) {
    static const std::vector<std::string> none,
        few = {"XayTraiLinh"}, some = {"XayTraiLinh", "XayQuanRuou", "XayNhaTho"},
        all = {"XayTraiLinh", "XayLauDaiMoi", "XayQuanRuou",   "XayHocVienPhuThuy",
               "XayNhaTho",   "XayCangBien",  "XayNhaHatKich", "XayTuongDucVuaViDai"};
    return people >= 2000 ? all : people >= 600 ? some : people >= 300 ? few : none;
}

class CityRender : public ::testing::Test {
protected:
    void SetUp() override { TextMeasurer::Install(std::make_unique<FontMeasurer>()); }
    void TearDown() override { TextMeasurer::Install(nullptr); }

    // The screen once the city has settled: the masks have glided and the light has turned.
    std::unique_ptr<OffscreenTarget> Picture(int people, bool night) {
        FixtureResources resources({});
        GameTestWorld world(resources.root().string());
        Random::Seed(7);
        city_test::Showcase s = city_test::LoadShowcase();
        EXPECT_NE(s.root, nullptr);
        if (!s.root) return nullptr;
        DrawHouseOrder(s);
        for (const std::string& event : RaisedBy(people)) s.kingdom->selectYes->Set(event, true);
        world.driver().Step();
        s.Refresh(people);
        if (night) {
            s.city->ChangeToNight();
            // What the game screen does with its own day layers.
            Tweens::Fade(*s.root->Find("city/sky/sky_day")->GetComponent<SpriteRenderer>(), 0, 2);
            for (const char* layer : {"throneRoom/backNight", "throneRoom/frontNight"})
                Tweens::Fade(*s.root->Find(layer)->GetComponent<SpriteRenderer>(), 1, 2);
        } else {
            s.city->ChangeToDay();
        }
        world.driver().StepSeconds(2.5);
        auto target = std::make_unique<OffscreenTarget>(1080, 1920);
        EXPECT_TRUE(target->valid());
        target->Render(DrawList::Build());
        if (const char* dir = std::getenv("VELLMORA_SCREENSHOT_DIR"))
            target->SavePng(std::filesystem::path(dir) /
                            ("city_" + std::to_string(people) + (night ? "_night" : "_day") + ".png"));
        return target;
    }

    // The kingdom's random house order, drawn as the game draws it.
    static void DrawHouseOrder(const city_test::Showcase& s) {
        const int houses = static_cast<int>(s.city->Houses().size());
        EventSelection selection({.userData = []() -> UserData& { return GameSystem::userdata; },
                                  .kingdom = [&s]() -> KingdomStat& { return *s.kingdom; },
                                  .tables = []() -> KingdomTables& { return EventManager::Tables(); },
                                  .save = [] {},
                                  .houseCount = [houses] { return houses; },
                                  .rewardedReady = {}});
        selection.RandomHouseIndexIfNeeded();
    }

    // Pixels of the city's part of the screen (above the balustrade) that differ between frames.
    static int CityPixelsChanged(const OffscreenTarget& a, const OffscreenTarget& b) {
        const SDL_Point top = WorldOnTarget(a, {-3, 3.3f, 0}), bottom = WorldOnTarget(a, {3, -0.3f, 0});
        const SDL_Rect city{top.x, top.y, bottom.x - top.x, bottom.y - top.y};
        int changed = 0;
        for (int y = city.y; y < city.y + city.h; y += 2)
            for (int x = city.x; x < city.x + city.w; x += 2)
                if (Difference(a.PixelAt(x, y), b.PixelAt(x, y)) > 0.3f) ++changed;
        return changed;
    }
};

TEST_F(CityRender, EachSizeOfTheKingdomShowsALargerCityAndNightDarkensIt) {
    std::unique_ptr<OffscreenTarget> previousDay, previousNight;
    for (int people : {100, 300, 600, 2000}) {
        std::unique_ptr<OffscreenTarget> day = Picture(people, false), night = Picture(people, true);
        ASSERT_TRUE(day && night);
        if (previousDay) {
            EXPECT_GT(CityPixelsChanged(*previousDay, *day), 3000) << people << " people by day";
            EXPECT_GT(CityPixelsChanged(*previousNight, *night), 3000) << people << " people by night";
        }
        const SDL_Point a = WorldOnTarget(*day, {-3, 4.5f, 0}), b = WorldOnTarget(*day, {3, -0.3f, 0});
        const SDL_Rect upper{a.x, a.y, b.x - a.x, b.y - a.y};
        EXPECT_LT(MeanBrightness(*night, upper), MeanBrightness(*day, upper) - 0.15f) << people << " people";
        previousDay = std::move(day);
        previousNight = std::move(night);
    }
}

TEST_F(CityRender, TheCastleStandsOnceThePeoplePassAHundred) {
    const auto small = Picture(100, false), grown = Picture(600, false);
    ASSERT_TRUE(small && grown);
    const SDL_Point gate = WorldOnTarget(*grown, {0, -0.2f, 0}), tower = WorldOnTarget(*grown, {-1.05f, 1.4f, 0});
    for (const SDL_Point p : {gate, tower})
        EXPECT_GT(Difference(small->PixelAt(p.x, p.y), grown->PixelAt(p.x, p.y)), 0.2f) << p.x << "," << p.y;
}

}  // namespace
