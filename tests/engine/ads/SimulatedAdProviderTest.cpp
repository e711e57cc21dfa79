#include <gtest/gtest.h>

#include "engine/ads/Advertising.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/driver/HeadlessDriver.h"

using namespace engine;

namespace {

class Adverts : public ::testing::Test {
protected:
    void Use(SimulatedAdSettings settings) {
        auto made = std::make_unique<SimulatedAdProvider>(settings);
        provider = made.get();
        AdProvider::Install(std::move(made));
    }
    HeadlessDriver driver;
    SimulatedAdProvider* provider = nullptr;
};

TEST_F(Adverts, LoadsAnswerAfterTheLatencyFromTheFrameLoop) {
    Use({1, 0.5f, 2});
    auto ad = std::make_shared<InterstitialAd>("unit");
    int loaded = 0;
    ad->OnAdLoaded.AddListener([&] { ++loaded; });
    ad->Load();
    EXPECT_FALSE(ad->IsLoaded());  // never from inside the request
    driver.Step(29);
    EXPECT_FALSE(ad->IsLoaded());
    driver.Step();
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(loaded, 1);
}

TEST_F(Adverts, TheFillRateSpreadsFillsEvenly) {
    Use({0.5f, 0, 2});
    std::vector<bool> outcomes;
    for (int i = 0; i < 4; ++i) {
        auto ad = std::make_shared<RewardedAd>("unit");
        ad->OnAdLoaded.AddListener([&] { outcomes.push_back(true); });
        ad->OnAdFailedToLoad.AddListener([&](const AdError& e) {
            EXPECT_EQ(e.message, "No fill");
            outcomes.push_back(false);
        });
        ad->Load();
        driver.Step();
    }
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false, true}));
}

TEST_F(Adverts, ARewardedShowOpensRewardsClosesAndIsSpent) {
    Use({1, 0, 2});
    auto ad = std::make_shared<RewardedAd>("unit");
    std::vector<std::string> events;
    ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
    ad->OnUserEarnedReward.AddListener([&](const AdReward&) { events.push_back("reward"); });
    ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
    ad->OnAdFailedToShow.AddListener([&](const AdError&) { events.push_back("failed"); });
    ad->Load();
    driver.Step();
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
    driver.Step();
    EXPECT_EQ(events, std::vector<std::string>{"opening"});
    driver.StepSeconds(2);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "reward", "closed"}));
    ad->Show();  // spent: shows nothing
    EXPECT_EQ(events.back(), "failed");
    EXPECT_EQ(provider->shownCount(AdFormat::Rewarded), 1);
}

TEST_F(Adverts, ADestroyedAdvertHearsNothingMore) {
    Use({1, 0.5f, 2});
    auto ad = std::make_shared<InterstitialAd>("unit");
    bool loaded = false;
    ad->OnAdLoaded.AddListener([&] { loaded = true; });
    ad->Load();
    ad->Destroy();
    driver.StepSeconds(1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(Adverts, BannersShowOnceLoadedAndInitialisationAnswersLater) {
    Use({1, 0, 2});
    bool ready = false;
    Advertising::Initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    auto banner = std::make_shared<BannerView>("banner", AdSize::Banner(), AdPosition::Top);
    banner->Load();
    driver.Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(banner->IsShowing());
    banner->Hide();
    EXPECT_FALSE(banner->IsShowing());
}

}  // namespace
