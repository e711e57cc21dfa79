// Keyboard play on the real game scene: the keys a player presses, through the headless driver.
#include "game/flow/KeyboardPlay.h"

#include <gtest/gtest.h>

#include "common/game/GameScreen.h"
#include "game/foundation/ComfortSettings.h"
#include "game/foundation/Utils.h"
#include "game/popups/CanvasStart.h"
#include "engine/ui/TextLabel.h"
#include "packages/mini-popup/UIManager.h"

namespace {

using engine::Key;

// Gives each test a freshly opened scene on the shipped tables, still at the title, with helpers
// that press keys as a player would. PassTitleByKeys builds on the other two: TabTo finds the
// button and TypeOnByKeys brings the first question to its answers.
class KeyboardPlayTest : public ::testing::Test {
protected:
    void SetUp() override { screen.Open(); }

    engine::HeadlessDriver& driver() { return screen.driver(); }
    // Instance belongs to the loaded scene, so this may be called only after SetUp has opened it.
    KeyboardPlay& keyboard() { return *KeyboardPlay::Instance; }
    std::string FocusedName() {
        engine::Button* button = keyboard().focused();
        // No focus gives an empty name, which matches no button, so TabTo simply keeps pressing.
        return button ? button->gameObject().name() : "";
    }
    // Tabs until the button of that name has the focus; false when it never comes.
    bool TabTo(const std::string& name) {
        // The name is tested before each press, so a button that already has the focus keeps it.
        // Thirty presses bound the search if the button is not in the focus order.
        for (int i = 0; i < 30 && FocusedName() != name; ++i) driver().PressKey(Key::Tab);
        return FocusedName() == name;
    }
    // Enter (and Next) until the question's answers wait for the king.
    bool TypeOnByKeys() {
        // The condition also acts: each poll that finds the answers not ready presses Enter. The
        // check comes first, so no Enter is sent once the answers are up.
        return driver().RunUntil([&] {
            // Waits on Yes and not No, because a question may offer Yes alone.
            if (DialogManager::runAllTextDone && screen.Ready(std::string(GameScreen::DIALOG) + "btnYes")) return true;
            driver().PressKey(Key::Return);
            return false;
        });
    }
    void PassTitleByKeys() {
        ASSERT_TRUE(driver().RunUntil([&] { return screen.Ready("/CanvasStart/btnContinue"); }));
        ASSERT_TRUE(TabTo("btnContinue"));
        driver().PressKey(Key::Return);
        // Confirms that Enter reached the focused title button before the typing helper starts
        // sending more of them.
        ASSERT_TRUE(screen.gameplay().canvasStart->GetComponent<CanvasStart>()->buttonClick);
        ASSERT_TRUE(TypeOnByKeys());
    }
    bool Answered(const std::string& id, bool yes) {
        return Utils::Value(yes ? screen.kingdom().selectYes : screen.kingdom().selectNo, id);
    }

    GameScreen screen{GameScreen::Tables::Shipped};
};

TEST_F(KeyboardPlayTest, EachAnswerKeyAnswersTheQuestionOnScreen) {
    struct Case {
        Key key;
        bool yes;
    };
    const Case cases[] = {{Key::Y, true}, {Key::N, false}, {Key::LeftArrow, true}, {Key::RightArrow, false}};
    PassTitleByKeys();
    for (const Case& c : cases) {
        // A question of Yes only (the prophet's) takes no No: Y passes it.
        while (!screen.Ready(std::string(GameScreen::DIALOG) + "btnNo")) {
            // Passes the announcement without using up the key under test, which needs a question
            // that offers both answers.
            driver().PressKey(Key::Y);
            ASSERT_TRUE(TypeOnByKeys());
        }
        // Copied, because the current event changes once the answer has been taken, while the
        // record is looked up under the old id.
        const std::string id = screen.gameplay().currentEvent()->eventId;
        SCOPED_TRACE(id);
        driver().PressKey(c.key);
        EXPECT_FALSE(Gameplay::questionAwaitingAnswer);
        // The record may be written some frames after the key, so it is polled; the opposite side
        // is then checked to have stayed unset.
        ASSERT_TRUE(driver().RunUntil([&] { return Answered(id, c.yes); }));
        EXPECT_FALSE(Answered(id, !c.yes));
        ASSERT_TRUE(TypeOnByKeys());
    }
}

TEST_F(KeyboardPlayTest, EnterFinishesTheSentenceBeingTypedAndThenGoesOn) {
    ASSERT_TRUE(driver().Click("/CanvasStart/btnContinue"));
    DialogManager& dialog = *DialogManager::Instance;
    // Waits until at least one letter is out, so the key arrives in the middle of a sentence and
    // not before it starts.
    ASSERT_TRUE(driver().RunUntil([&] { return dialog.typing() && !dialog.txtQuestion->text.empty(); }));
    const std::string sentence = dialog.sentences.at(static_cast<std::size_t>(dialog.currentSentense));
    // Without this, a sentence already complete would let the comparison below pass with the key
    // doing nothing.
    ASSERT_LT(dialog.txtQuestion->text.size(), sentence.size());
    // Space is used here, while TypeOnByKeys presses Return afterwards, so both keys are exercised
    // on the dialog.
    driver().PressKey(Key::Space);
    driver().Step();
    EXPECT_EQ(dialog.txtQuestion->text, sentence);
    EXPECT_FALSE(dialog.typing());
    EXPECT_TRUE(TypeOnByKeys());
}

TEST_F(KeyboardPlayTest, AnswerKeysDoNothingBehindAPopup) {
    PassTitleByKeys();
    ASSERT_TRUE(driver().Click("/Canvas/btnSetting"));
    // Gives the popup time to open, so the keys are pressed with it fully in front.
    driver().StepSeconds(1);
    driver().PressKey(Key::Y);
    driver().PressKey(Key::N);
    EXPECT_TRUE(Gameplay::questionAwaitingAnswer);
}

TEST_F(KeyboardPlayTest, TabMovesAVisibleFocusThroughThePopupAndEnterPressesIt) {
    PassTitleByKeys();
    ASSERT_TRUE(driver().Click("/Canvas/btnSetting"));
    driver().StepSeconds(1);
    ASSERT_TRUE(TabTo("btnTextSpeed"));
    // The frame is a child of the focused button. The pointer is kept to check at the end that it
    // went out of sight together with the popup.
    engine::GameObject* frame = keyboard().focused()->gameObject().Find(KeyboardPlay::FOCUS_FRAME);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->activeInHierarchy());
    driver().PressKey(Key::Return);
    EXPECT_EQ(ComfortSettings::textSpeed(), ComfortSettings::TextSpeed::Fast);
    EXPECT_EQ(driver().LabelText(std::string(GameScreen::POPUPS) + "popupSetting/btnTextSpeed/txtValue"), "Nhanh");

    // The arrows move it too, both ways, and it leaves with its popup.
    driver().PressKey(Key::DownArrow);
    // The neighbour's name is left open; the test only needs Down to leave the button and Up to
    // come back to it.
    const std::string next = FocusedName();
    EXPECT_NE(next, "btnTextSpeed");
    driver().PressKey(Key::UpArrow);
    EXPECT_EQ(FocusedName(), "btnTextSpeed");
    driver().PressKey(Key::Escape);
    driver().StepSeconds(1);
    EXPECT_FALSE(screen.PopupShown("popupSetting"));
    EXPECT_FALSE(frame->activeInHierarchy());
}

TEST_F(KeyboardPlayTest, EscapeClosesEachPopupByItsCloseControl) {
    PassTitleByKeys();
    for (const char* popup : {"popupSetting", "popupShop", "popupSpecialEventStatus"}) {
        SCOPED_TRACE(popup);
        Korvane::MiniPopup::UIManager::ShowPopup(popup);
        driver().StepSeconds(1);
        ASSERT_TRUE(screen.PopupShown(popup));
        driver().PressKey(Key::Escape);
        driver().StepSeconds(1.5);
        const engine::GameObject* shown = driver().Find(std::string(GameScreen::POPUPS) + popup);
        // A closed popup may be switched off or merely shrunk to nothing, so either state counts
        // as closed.
        EXPECT_TRUE(!shown->activeInHierarchy() || shown->transform().localScale().x < 0.01f);
    }
    EXPECT_TRUE(Gameplay::questionAwaitingAnswer);  // nothing of the turn moved
}

TEST_F(KeyboardPlayTest, EscapeInTheThroneRoomAsksWhetherToQuitAndQuitsOnlyOnYes) {
    const std::string box = std::string(GameScreen::POPUPS) + "UIYesNoMessageBoxPopup";
    PassTitleByKeys();
    driver().PressKey(Key::Escape);
    driver().StepSeconds(1);
    ASSERT_TRUE(driver().IsActive(box));
    EXPECT_EQ(driver().LabelText(box + "/panel/txtTitle"), "Rời cung điện");
    // Escape takes the box away again and counts as No, so the game must not be quitting
    // afterwards; the second round below answers Yes through the focus.
    driver().PressKey(Key::Escape);  // no
    driver().StepSeconds(1);
    EXPECT_FALSE(driver().IsActive(box));
    EXPECT_FALSE(engine::Application::isQuitting());

    driver().PressKey(Key::Escape);
    driver().StepSeconds(1);
    ASSERT_TRUE(TabTo("btnOk"));
    driver().PressKey(Key::Return);
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(KeyboardPlayTest, TheKeysAreHintedOnceOnTheFirstQuestionOfAFirstGame) {
    const std::string banner = std::string(GameScreen::POPUPS) + "UIManager/TMP_UIMessageTopFloat/txtMessage";
    // The hint depends on this stored key, so the test is only valid if nothing has set it yet.
    EXPECT_FALSE(engine::Preferences::HasKey("keyboardHintShown"));
    PassTitleByKeys();
    driver().Step();
    EXPECT_EQ(engine::Preferences::GetInt("keyboardHintShown"), 1);
    const std::string hint = driver().LabelText(banner).value_or("");
    // rfind with position 0 can match only at the start, so this tests for a prefix and leaves the
    // rest of the hint free to change.
    EXPECT_EQ(hint.rfind("Phím: Y", 0), 0u) << hint;

    // Never again, not even at the first question of the next first game.
    driver().StepSeconds(30);  // scrolled away
    // Empties the label by hand, so any text found at the end must come from a second hint.
    driver().Find(banner)->GetComponent<engine::TextLabel>()->text.clear();
    // A default kingdom looks like a first game again, which leaves the stored key as the one
    // thing that can hold the hint back.
    screen.kingdom() = KingdomStat();
    driver().Step(3);
    EXPECT_EQ(driver().LabelText(banner), "");
}

}  // namespace
