/*
 * Checks the popup that offers places to visit. Whether a special event is set in the user data
 * decides how it opens: without one it stays as laid out, with one it names its buttons after the
 * places and slides in. Tapping a place frees the turn waiting on the popup and slides it out.
 */
#include "game/popups/PopupWeekend.h"

#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "common/game/PopupScene.h"

namespace {

const std::string POPUP = "popupWeekend";

// Goes by the order of the children under content, where button i belongs to place i.
std::string PlaceLabel(const PopupWeekend& popup, int i) {
    return popup.content->gameObject().GetChild(i)->GetComponentInChildren<engine::RichText>(true)->text;
}

TEST(PopupWeekend, WithoutAChallengeItOpensUntouched) {
    PopupScene scene;
    PopupWeekend& popup = scene.Show<PopupWeekend>(POPUP);
    EXPECT_EQ(PlaceLabel(popup, 0), "");
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);
    scene.driver().Step();
    EXPECT_FLOAT_EQ(popup.transform().position().y, 0);
}

TEST(PopupWeekend, NamesAButtonPerPlaceLeavesTheRestAndAnyPlaceClosesIt) {
    PopupScene scene;
    GameSystem::userdata.specialEvent = scene.events->GetRandomSpecialEvent();
    const auto& places = scene.events->VisitPlaceDatas();
    // The test taps btnPlace2 later on, so a second place is needed.
    ASSERT_GE(places.size(), 2u);
    // Opened once just to reach its buttons, then hidden for long enough to finish before the
    // layout is changed.
    PopupWeekend& made = scene.Show<PopupWeekend>(POPUP);
    made.HidePopup();
    scene.driver().StepSeconds(1.1);
    // One button more than there are places.
    engine::GameObject* extra =
        engine::Instantiate(*made.content->gameObject().GetChild(0), &made.content->gameObject());
    extra->GetComponentInChildren<engine::RichText>(true)->text = "as laid out";
    const int last = made.content->gameObject().childCount() - 1;
    // At least one button must lie beyond the places: with 5 places, indices 0 to 4 are named and
    // last has to be 5 or more.
    ASSERT_GT(last, static_cast<int>(places.size()) - 1);

    PopupWeekend& popup = scene.Show<PopupWeekend>(POPUP);
    ASSERT_EQ(&popup, &made);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(PlaceLabel(popup, static_cast<int>(i)), *places[i].name);
    EXPECT_EQ(PlaceLabel(popup, last), "as laid out");
    EXPECT_FLOAT_EQ(popup.transform().position().y, 1);
    scene.driver().StepSeconds(1.05);
    EXPECT_FLOAT_EQ(popup.transform().position().y, 0);

    Gameplay::nextButtonClicked = false;
    Gameplay::awaitedPopup = popup.gameObject().name();  // as a turn waiting on it
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "Scroll View/Viewport/Content/btnPlace2")));
    EXPECT_TRUE(scene.log.Has("visit place"));
    EXPECT_TRUE(Gameplay::nextButtonClicked);
    scene.driver().StepSeconds(1.05);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // It enters from y = 1, rests at 0 and leaves to -1, so it moves the same way in and out.
    EXPECT_FLOAT_EQ(popup.transform().position().y, -1);
}

}  // namespace
