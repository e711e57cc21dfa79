#include "game/ads/AdManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ads/SimulatedAdProvider.h"
#include "common/game/GameTestWorld.h"

namespace {

using engine::AdFormat;

class AdManagerTest : public ::testing::Test {
protected:
    // A network that answers every load after 0.5 s; its interstitial closes from 3 s on, its
    // rewarded advert earns at 5 s.
    void SetUp() override {
        auto simulated = std::make_unique<engine::SimulatedAdProvider>(engine::SimulatedAdSettings{1, 0.5f, 3, 5});
        provider = simulated.get();
        engine::AdProvider::Install(std::move(simulated));
    }
    AdManager& Start() {
        AdManager& ads = GameTestWorld::Make<AdManager>("AdManager");
        EXPECT_TRUE(world.driver().RunUntil([] { return AdManager::IsRewardedAdReady(); }, 2));
        return ads;
    }

    // The network's close control (the view that draws it is the game scene's).
    void CloseAdvert() {
        provider->Close();
        world.driver().Step();
    }

    GameTestWorld world;
    engine::SimulatedAdProvider* provider = nullptr;
    engine::LogCapture log;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(AdManagerTest, LoadsBothFullScreenAdvertsAtStartWithTheUnitsOfTheSettings) {
    AdManager& ads = Start();
    EXPECT_EQ(AdManager::Instance.get(), &ads);
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    EXPECT_EQ(ads.interstitial->unitId(), "vellmora-interstitial-day-end");
    EXPECT_EQ(ads.rewardedAd->unitId(), "vellmora-rewarded-offer");
    EXPECT_EQ(log.Count("ZORVEK - HandleRewardedAdLoaded event received"), 1);

    AdManager::CreateBannerAds(engine::AdSize::Banner(), engine::AdPosition::Top);
    world.driver().StepSeconds(0.6);
    ASSERT_TRUE(AdManager::bannerView);
    EXPECT_EQ(AdManager::bannerView->unitId(), "vellmora-banner-top");
    EXPECT_TRUE(AdManager::bannerView->IsShowing());
}

TEST_F(AdManagerTest, AnInterstitialShowsWhenReadyAndItsCloseRunsTheFollowUp) {
    Start();
    AdManager::ShowInterstitialAds(count);
    EXPECT_EQ(provider->shownCount(AdFormat::Interstitial), 1);
    world.driver().Step();
    EXPECT_TRUE(log.Has("ZORVEK - HandleAdOpened event received"));
    world.driver().StepSeconds(3.1);
    EXPECT_EQ(calls, 0);  // until the player closes it
    EXPECT_TRUE(AdManager::IsShowingAd());
    CloseAdvert();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AdManager::IsShowingAd());

    // Spent: the next request finds none ready, starts a load and goes on at once.
    AdManager::ShowInterstitialAds(count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(provider->shownCount(AdFormat::Interstitial), 1);
    EXPECT_FALSE(AdManager::IsInterstitialReady());
    world.driver().StepSeconds(0.6);
    EXPECT_TRUE(AdManager::IsInterstitialReady());
    AdManager::ShowInterstitialAds(nullptr);  // without a follow-up
    world.driver().StepSeconds(3.1);
    CloseAdvert();
    EXPECT_EQ(calls, 2);
}

TEST_F(AdManagerTest, TheRewardArrivesFromTheShownAdvertWhileTheNextOneLoads) {
    AdManager& ads = Start();
    const engine::RewardedAd* shown = ads.rewardedAd.get();  // not held: the service must keep it
    AdManager::ShowRewardedAds(count);
    EXPECT_NE(ads.rewardedAd.get(), shown);  // a fresh one is loading already
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
    world.driver().Step();
    EXPECT_TRUE(log.Has("HandleRewardedAdOpening event received"));
    world.driver().StepSeconds(5.1);
    EXPECT_EQ(calls, 1);  // at the end of the countdown, while the advert still shows
    EXPECT_TRUE(AdManager::IsShowingAd());
    CloseAdvert();
    EXPECT_TRUE(log.Has("ZORVEK - HandleRewardedAdClosed event received"));
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

// The network refuses to put an advert on screen (here: another one is up, shown past the
// service): nothing is left showing, and the interstitial's follow-up still runs.
TEST_F(AdManagerTest, AnAdvertTheNetworkCannotShowIsNotLeftShowing) {
    AdManager& ads = Start();
    auto other = std::make_shared<engine::RewardedAd>("elsewhere");
    other->Load();
    world.driver().StepSeconds(0.6);
    other->Show();
    AdManager::ShowInterstitialAds(count);
    world.driver().Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(AdManager::IsShowingAd());
    ASSERT_TRUE(AdManager::IsRewardedAdReady());
    AdManager::ShowRewardedAds(count);
    world.driver().Step();
    EXPECT_FALSE(AdManager::IsShowingAd());
    EXPECT_TRUE(
        log.Has("ZORVEK - HandleRewardedAdFailedToShow event received with message: Another advert is showing"));
    EXPECT_NE(ads.rewardedAd, nullptr);
}

TEST_F(AdManagerTest, WithNothingReadyTheRewardIsGrantedAtOnce) {
    provider->SetSettings({0, 0.5f, 3, 5});  // no advert ever fills
    GameTestWorld::Make<AdManager>("AdManager");
    world.driver().StepSeconds(1);
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
    EXPECT_TRUE(log.Errors().empty());  // a failed load is silent

    AdManager::ShowRewardedAds(count);
    EXPECT_EQ(calls, 1);
    AdManager::ShowInterstitialAds(count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(provider->shownCount(AdFormat::Rewarded) + provider->shownCount(AdFormat::Interstitial), 0);
}

TEST_F(AdManagerTest, WithoutTheServiceFollowUpsStillRun) {
    AdManager::ShowInterstitialAds(count);
    AdManager::ShowRewardedAds(count);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(AdManager::IsRewardedAdReady());
}

TEST_F(AdManagerTest, ASecondServiceRemovesItselfAndTheFirstKeepsItsAdverts) {
    AdManager& first = Start();
    const auto loaded = first.rewardedAd;
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("AdManager");
    second->AddComponent<AdManager>();
    world.driver().Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::Instance.get(), &first);
    EXPECT_EQ(first.rewardedAd, loaded);
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

}  // namespace
