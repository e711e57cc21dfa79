// The reward bar with its offers, and the offer popup with and without an advertisement.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/SimulatedAdProvider.h"
#include "engine/preferences/Preferences.h"
#include "game/ads/PopupWatchAds.h"
#include "game/ads/RewardManager.h"
#include "common/game/GameScreen.h"
#include "game/kingdom/EventManager.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "packages/mini-popup/UIManager.h"

namespace {

using Korvane::MiniPopup::UIManager;

// Tests vary the type and amount; fields not set here, such as id and price, keep the defaults of
// RewardAdData.
RewardAdData Offer(RewardAdType type, std::int32_t amount) {
    RewardAdData offer;
    offer.rewardAdType = type;
    offer.displayText = "quà";
    offer.imagePrefabPath = "icon gold new";
    offer.amount = amount;
    return offer;
}

// The screen is constructed with the fixture but opened only in Open, so each test can choose the
// fill rate before the scene starts loading adverts.
class RewardTest : public ::testing::Test {
protected:
    // An advertising network that fills as told, before the game scene asks it.
    void Open(float fillRate) {
        auto simulated =
            std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{fillRate, 0.5f, 3, 5});
        // Taken before the move, which hands ownership to AdProvider; the fixture only borrows the
        // object.
        provider = simulated.get();
        engine::AdProvider::Install(std::move(simulated));
        screen.Open();
        screen.driver().StepSeconds(1);  // the first loads have answered
    }
    // The offer travels as the popup's instantiate data, and the step gives the popup time to come
    // up. The result is null if the popup is not a PopupWatchAds.
    PopupWatchAds* ShowOffer(const RewardAdData& offer) {
        auto* popup = dynamic_cast<PopupWatchAds*>(UIManager::ShowPopup("popupWatchAds", {offer}));
        screen.driver().StepSeconds(1.1);
        return popup;
    }

    GameScreen screen{GameScreen::Tables::Shipped};
    engine::SimulatedAdProvider* provider = nullptr;
};

TEST_F(RewardTest, TheOffersArePetsThenStatsAndEachDrawKeepsToItsKind) {
    Open(1);
    RewardManager& rewards = *RewardManager::Instance;
    ASSERT_EQ(rewards.rewardAdDatas.size(), 8u);
    // The order matters: indices 0 to 4 hold pets, and the 500 offer checked below comes right
    // after them at index 5.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(rewards.rewardAdDatas[i].rewardAdType, RewardAdType::Pet) << i;
    EXPECT_EQ(rewards.rewardAdDatas[5].amount, 500);
    // The draws are random, so a single one could be right by luck; fifty of each make a stray
    // kind likely to show.
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(rewards.RandomRewardPet().rewardAdType, RewardAdType::Pet);
        EXPECT_NE(rewards.RandomRewardNormal().rewardAdType, RewardAdType::Pet);
    }

    // A copy, not a reference, so the old text survives the language change and can be compared
    // afterwards.
    const std::string kitten = rewards.rewardAdDatas[0].displayText;
    // The preference is stored before the listeners are told, so one that reads it back finds the
    // new language.
    engine::Preferences::SetString("language", "en");
    ILanguageChangeListerner::NotifyAll("en");
    EXPECT_EQ(rewards.rewardAdDatas[0].displayText, "Kitten");
    EXPECT_NE(kitten, "Kitten");
}

TEST_F(RewardTest, TheBarCanRewardOnlyWhenFullAndAfterFadingOutItKeepsWhatItHad) {
    Open(1);
    RewardManager& rewards = *RewardManager::Instance;
    // Just short of full, which must not count as full.
    rewards.slider->SetValue(0.99f);
    EXPECT_FALSE(rewards.CanGetReward());
    // Ten questions fill the bar, but UpdateDisplay only sets the target; the bar reaches it as
    // time is stepped.
    screen.kingdom().questionForRewardCount = 10;
    rewards.UpdateDisplay();
    screen.driver().StepSeconds(0.2);
    EXPECT_TRUE(rewards.CanGetReward());  // the bar snaps to its target
    rewards.FadeOut();
    screen.driver().StepSeconds(2.1);
    EXPECT_FALSE(rewards.gameObject().activeSelf());
    // The count drops while the bar is inactive. The bar must not follow yet, so it can still
    // reward; only after FadeIn does it move to the new count.
    screen.kingdom().questionForRewardCount = 0;
    rewards.UpdateDisplay();
    screen.driver().StepSeconds(1);
    EXPECT_TRUE(rewards.CanGetReward());
    rewards.FadeIn();
    screen.driver().StepSeconds(1);
    EXPECT_FALSE(rewards.CanGetReward());
}

TEST_F(RewardTest, WithNoAdvertisementAcceptingSaysSoAndKeepsTheOfferWhileDecliningReleasesTheTurn) {
    // Nothing fills at rate 0, so neither a rewarded advert nor an interstitial can stand in.
    Open(0);
    ShowOffer(Offer(RewardAdType::Gold, 500));
    Gameplay::nextButtonClicked = false;
    ASSERT_TRUE(screen.driver().Click("/CanvasPopup/popupWatchAds/btnWatch"));
    EXPECT_TRUE(screen.PopupShown("popupStatus"));
    EXPECT_EQ(screen.driver().LabelText("/CanvasPopup/popupStatus/txtMessage"),
              EventManager::Instance->GetLocalizeText("UICode19"));
    EXPECT_TRUE(screen.PopupShown("popupWatchAds"));
    // 200 is the starting gold; the 500 on offer must not have been added.
    EXPECT_EQ(screen.kingdom().gold, 200);
    screen.Close("popupStatus");
    // Cleared again so that a true value at the end can only come from closing the offer.
    Gameplay::nextButtonClicked = false;
    Gameplay::awaitedPopup = "popupWatchAds";  // as the turn that opened it
    screen.Close("popupWatchAds");
    EXPECT_TRUE(Gameplay::nextButtonClicked);
}

// The network's rewarded advert earns after 5 s; its interstitial can be closed after 3 s.
TEST(RewardGrant, AWatchedAdvertGrantsItsRewardAndDiamondsOnlyForARewardedOneOrTheOfferStaysOpen) {
    // One way of taking the offer and what must be left afterwards. Gold and diamonds are final
    // totals, not gains: 700 is the starting 200 plus the 500 offered.
    struct Case {
        RewardAdType type;
        bool rewardedReady;
        double watched;  // seconds before the player taps the advert's close control
        std::int32_t gold;
        float diamonds;
        bool offerOpen;
    };
    // The times lie on either side of the limits: 5.5 s passes the 5 s of a rewarded advert, 4.5 s
    // and 2 s do not, and 3.5 s passes the 3 s of an interstitial. A time of 0 means no advert is
    // expected at all.
    for (const Case& c :
         {Case{RewardAdType::Gold, true, 5.5, 700, 0, false},
          Case{RewardAdType::Gold, true, 2, 200, 0, true},  // closed early: nothing
          Case{RewardAdType::Gold, false, 3.5, 700, 0, false}, Case{RewardAdType::Diamond, true, 5.5, 200, 10, false},
          Case{RewardAdType::Diamond, true, 4.5, 200, 0, true}, Case{RewardAdType::Diamond, false, 0, 200, 0, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.rewardedReady << " " << c.watched);
        GameScreen fresh{GameScreen::Tables::Shipped};
        auto simulated = std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{1, 0.5f, 3, 5});
        // Bound before the pointer is moved into AdProvider; the object stays where it is, so the
        // reference remains valid while it is installed.
        engine::SimulatedAdProvider& network = *simulated;
        engine::AdProvider::Install(std::move(simulated));
        fresh.Open();
        fresh.driver().StepSeconds(1);
        if (!c.rewardedReady) {  // spent, and nothing fills any more: only the interstitial is left
            // The rate drops to 0 before the loaded advert is spent, otherwise the next request
            // could fill and a rewarded advert would be ready again. The interstitial loaded
            // during the first second is kept.
            network.SetSettings({0, 0.5f, 3, 5});
            AdManager::ShowRewardedAds({});
            fresh.CloseAdvert();
        }
        // 500 gold or 10 diamonds, matching the totals in the cases.
        UIManager::ShowPopup("popupWatchAds", {Offer(c.type, c.type == RewardAdType::Gold ? 500 : 10)});
        fresh.driver().StepSeconds(1.1);
        // Confirms the set-up before the tap, since the wrong advert would make the totals below
        // meaningless.
        ASSERT_EQ(AdManager::IsRewardedAdReady(), c.rewardedReady);
        ASSERT_TRUE(fresh.driver().Click("/CanvasPopup/popupWatchAds/btnWatch"));
        EXPECT_FALSE(fresh.driver().Click("/CanvasPopup/popupWatchAds/btnWatch"));  // the advert takes the taps
        if (c.watched > 0) {
            ASSERT_TRUE(fresh.AdvertShown());
            fresh.driver().StepSeconds(c.watched);
            fresh.CloseAdvert();
        }
        // Stepped in every case, so an offer that should stay open is also given time to close
        // wrongly.
        fresh.driver().StepSeconds(1);  // a granted offer slides away
        EXPECT_FALSE(fresh.AdvertShown());
        EXPECT_EQ(fresh.kingdom().gold, c.gold);
        EXPECT_FLOAT_EQ(GameSystem::userdata.diamond, c.diamonds);
        EXPECT_EQ(fresh.PopupShown("popupWatchAds"), c.offerOpen);
        // Diamonds without a rewarded advert cannot be granted: the offer stays open and says so.
        if (c.type == RewardAdType::Diamond && !c.rewardedReady) {
            EXPECT_EQ(fresh.driver().LabelText("/CanvasPopup/popupStatus/txtMessage"),
                      EventManager::Instance->GetLocalizeText("UICode19"));
        }
    }
}

}  // namespace
