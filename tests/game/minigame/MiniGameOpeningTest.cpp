// The speech button of the game screen: the speech opens from the third day, or earlier once
// the scholar has unlocked it.
#include <gtest/gtest.h>

#include "common/game/PopupScene.h"
#include "game/flow/Gameplay.h"
#include "game/minigame/MiniGameManager.h"
#include "game/minigame/PopupMiniGame.h"

namespace {

// One press of the button: the day, whether the unlock has happened, and whether the speech should
// open.
struct Opening {
    const char* name;
    int dayCount;
    bool unlockFlag;
    bool opens;
};

class SpeechButton : public ::testing::TestWithParam<Opening> {};

TEST_P(SpeechButton, OpensTheSpeechOrSaysWhenItWillOpen) {
    const Opening& c = GetParam();
    PopupScene scene;
    KingdomStat& kingdom = *Gameplay::Instance->kingdomStat;
    kingdom.dayCount = c.dayCount;
    // Without the unlock the flag is left unset instead of being set to false, so those rows cover
    // a kingdom in which it was never recorded.
    if (c.unlockFlag) kingdom.happens->Set("UnlockMiniGame", true);
    Gameplay::Instance->miniGameManager->ShowMiniGame();
    auto* speech = Korvane::MiniPopup::UIManager::GetPopup<PopupMiniGame>("popupMiniGame");
    if (c.opens) {
        ASSERT_NE(speech, nullptr);
        EXPECT_TRUE(speech->gameObject().activeInHierarchy());
        EXPECT_TRUE(scene.Messages().empty());
    } else {
        // Null shows that the popup was not opened at all, rather than opened and hidden again.
        EXPECT_EQ(speech, nullptr);
        EXPECT_EQ(scene.Messages(), std::vector<std::string>{scene.events->GetLocalizeText("UICode14")});
    }
}

// Day three is enough by itself, day two is not, and day two with the flag is. The row names
// become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Days, SpeechButton,
                         ::testing::Values(Opening{"DayThreeWithoutTheFlag", 3, false, true},
                                           Opening{"DayTwoWithoutTheFlag", 2, false, false},
                                           Opening{"DayTwoUnlocked", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
