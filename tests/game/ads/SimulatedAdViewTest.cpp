// The simulated network's screens as the player meets them on the game scene: the banner strip,
// and full-screen adverts that cover everything, take every tap and the back key, and close
// only through their own control.
#include "game/ads/SimulatedAdView.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/game/GameScreen.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/scene/RectTransform.h"
#include "game/ads/AdManager.h"
#include "game/localization/KitLanguage.h"

namespace {

constexpr const char* FULL_SCREEN = "/AdManager/fullScreen";
constexpr const char* COUNTDOWN = "/AdManager/fullScreen/txtCountdown";

class SimulatedAdViewTest : public ::testing::Test {
protected:
    // Interstitials close from 3 s on; rewarded adverts earn at 5 s.
    void SetUp() override {
        engine::AdProvider::Install(
            std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{1, 0.5f, 3, 5}));
        screen.Open();
        screen.PassTitle();
    }
    std::string Countdown() { return screen.driver().LabelText(COUNTDOWN).value_or("(none)"); }

    GameScreen screen{GameScreen::Tables::Shipped};
    int followUps = 0;
    std::function<void()> count = [this] { ++followUps; };
};

TEST_F(SimulatedAdViewTest, TheBannerIsAStripAcrossTheTopOfTheGameScreen) {
    ASSERT_TRUE(screen.driver().IsActive("/AdManager/banner"));
    engine::GameObject& banner = *screen.driver().Find("/AdManager/banner");
    EXPECT_EQ(banner.rectTransform()->sizeDelta(), (engine::Vector2{960, 150}));  // 320 x 50 points
    const engine::Vector2 centre = screen.driver().ScreenPointOf(banner);
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 1920 - 75, 1);
    EXPECT_EQ(screen.driver().LabelText("/AdManager/banner/txtAd/txtLabel"), "Quảng cáo");
    EXPECT_FALSE(screen.AdvertShown());
}

TEST_F(SimulatedAdViewTest, AnInterstitialTakesEveryTapAndTheBackKeyAndClosesOnlyByItsControlAfterTheDelay) {
    AdManager::ShowInterstitialAds(count);
    screen.driver().Step();
    ASSERT_TRUE(screen.AdvertShown());
    EXPECT_FALSE(screen.driver().IsActive(GameScreen::ADVERT_CLOSE));
    EXPECT_EQ(Countdown(), "Đóng sau 3");
    EXPECT_FALSE(screen.driver().Click("/Canvas/btnShop"));  // covered
    screen.driver().PressBack();
    screen.driver().StepSeconds(2);
    EXPECT_EQ(Countdown(), "Đóng sau 1");
    EXPECT_TRUE(screen.AdvertShown());
    EXPECT_FALSE(screen.PopupShown("popupShop"));

    screen.driver().StepSeconds(1);
    EXPECT_EQ(Countdown(), "");
    ASSERT_TRUE(screen.driver().Click(GameScreen::ADVERT_CLOSE));
    EXPECT_FALSE(screen.AdvertShown());
    screen.driver().Step();
    EXPECT_EQ(followUps, 1);
    EXPECT_TRUE(screen.driver().Click("/Canvas/btnShop"));  // the game has its taps back
}

TEST_F(SimulatedAdViewTest, ARewardedAdvertCountsDownInThePlayersLanguageAndStaysUntilClosed) {
    AdManager::ShowRewardedAds(count);
    screen.driver().Step();
    ASSERT_TRUE(screen.AdvertShown());
    EXPECT_TRUE(screen.driver().IsActive(GameScreen::ADVERT_CLOSE));  // closing early is the player's choice
    EXPECT_EQ(Countdown(), "Phần thưởng sau 5");
    screen.driver().StepSeconds(2);
    KitLanguage::Follow("en");
    screen.driver().Step();
    EXPECT_EQ(Countdown(), "Reward in 3");
    EXPECT_EQ(screen.driver().LabelText("/AdManager/fullScreen/txtAd/txtLabel"), "Ad");
    EXPECT_EQ(followUps, 0);

    screen.driver().StepSeconds(3);
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(Countdown(), "Reward earned");
    screen.driver().StepSeconds(10);
    EXPECT_TRUE(screen.AdvertShown());
    screen.driver().PressBack();  // the back key closes it as the control does
    EXPECT_FALSE(screen.AdvertShown());
    EXPECT_EQ(followUps, 1);
}

TEST_F(SimulatedAdViewTest, WhileAnAdvertShowsNoSecondOneStartsAndTheNextVisitorWaits) {
    const auto* shown = AdManager::Instance->rewardedAd.get();
    AdManager::ShowInterstitialAds(nullptr);
    AdManager::ShowRewardedAds(count);  // a second tap: nothing
    EXPECT_EQ(AdManager::Instance->rewardedAd.get(), shown);
    screen.Answer(true);  // given before the advert came up
    screen.driver().StepSeconds(20);
    // The next visitor waits for the close: no name, no question, no answers behind the advert.
    EXPECT_EQ(screen.driver().LabelText(std::string(GameScreen::DIALOG) + "txtCharacterName"), "");
    EXPECT_FALSE(screen.Ready(std::string(GameScreen::DIALOG) + "btnYes"));
    screen.CloseAdvert();
    EXPECT_TRUE(screen.WaitForAnswers());
    EXPECT_EQ(followUps, 0);
}

}  // namespace
