/*
 * Checks the popup that shows what Yes and No would each do to people, happiness and gold. The
 * popup takes its numbers from the current event held by Gameplay, so a test puts a question there
 * before showing it. The rest follows its movement: it comes down while fading in, frees a waiting
 * turn at the close tap, and goes inactive only once it has slid out.
 */
#include "game/popups/PopupKinhLup.h"

#include <gtest/gtest.h>

#include "common/game/PopupScene.h"

namespace {

const std::string POPUP = "popupKinhLup";

// Builds an event from two triples, Yes first and then No, each in the order people, happiness,
// gold. Question(10, -5, 0, -20, 3, -120) gives Yes +10 people, -5 happiness and no gold change.
std::shared_ptr<KingdomEvent> Question(int yesPeople, int yesHappy, int yesGold, int noPeople, int noHappy,
                                       int noGold) {
    auto event = std::make_shared<KingdomEvent>();
    auto set = [](Selection& s, int people, int happy, int gold) {
        s.changePeople = people;
        s.changeHappiness = happy;
        s.changeGold = gold;
    };
    set(event->selectionYes, yesPeople, yesHappy, yesGold);
    set(event->selectionNo, noPeople, noHappy, noGold);
    return event;
}

std::string Label(PopupScene& scene, const char* name) {
    return scene.driver().LabelText(PopupScene::PathIn(POPUP, name)).value_or("(none)");
}

TEST(PopupKinhLup, ShowsWhatEachAnswerOfTheQuestionLastAskedWouldDo) {
    PopupScene scene;
    Gameplay::Instance->eventSelection.currentEvent = Question(10, -5, 0, -20, 3, -120);
    scene.Show<PopupKinhLup>(POPUP);
    EXPECT_EQ(Label(scene, "txtYesDan"), "10");
    EXPECT_EQ(Label(scene, "txtYesHappy"), "-5");
    EXPECT_EQ(Label(scene, "txtYesVang"), "0");
    EXPECT_EQ(Label(scene, "txtNoDan"), "-20");
    EXPECT_EQ(Label(scene, "txtNoHappy"), "3");
    EXPECT_EQ(Label(scene, "txtNoVang"), "-120");
}

TEST(PopupKinhLup, SlidesDownAsItFadesInAndReleasesTheTurnAsSoonAsItIsClosed) {
    PopupScene scene;
    PopupKinhLup& popup = scene.Show<PopupKinhLup>(POPUP);  // nothing asked yet: the labels stay
    EXPECT_EQ(Label(scene, "txtYesDan"), "0");
    EXPECT_FLOAT_EQ(popup.transform().position().y, 2);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0);
    // A little over the one second the slide takes, so both position and alpha have reached their
    // end values.
    scene.driver().StepSeconds(1.05);
    EXPECT_FLOAT_EQ(popup.transform().position().y, 1);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);

    Gameplay::nextButtonClicked = false;
    Gameplay::awaitedPopup = popup.gameObject().name();  // as a turn waiting on it
    ASSERT_TRUE(scene.driver().Click(PopupScene::PathIn(POPUP, "btnClose")));
    EXPECT_TRUE(Gameplay::nextButtonClicked);
    // The turn goes on while the popup is still sliding out: the flag is already set, yet the
    // object stays active until the slide ends.
    EXPECT_TRUE(popup.gameObject().activeSelf());
    scene.driver().StepSeconds(1.05);
    EXPECT_FALSE(popup.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().position().y, 0);

    EXPECT_EQ(&scene.Show<PopupKinhLup>(POPUP), &popup);  // opened again: the same popup, from the top
    EXPECT_FLOAT_EQ(popup.transform().position().y, 2);
    popup.HidePopup();
    scene.driver().StepSeconds(0.5);
    // Reopened half a second into the hide. The next check comes 1.55 seconds after that hide
    // began, past the moment it would have switched the popup off.
    scene.Show<PopupKinhLup>(POPUP);  // while it is still going: the old hide must not close it
    scene.driver().StepSeconds(1.05);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(popup.transform().position().y, 1);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);
}

}  // namespace
