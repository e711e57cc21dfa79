/*
 * Drives the simulated advert provider through the advert classes, with time moved by hand. Each
 * test installs a provider with its own settings, loads an advert and then steps the driver,
 * because the answers to loading and closing come from the frame loop and not from inside the
 * call. The tests also read the provider directly for its countdowns and banners, and tap its
 * close control.
 */
#include <gtest/gtest.h>

#include <algorithm>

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
    // Ownership goes to AdProvider, so the bare pointer has to be taken before the move. A later
    // call replaces it, which lets a test run several cases, each against a new provider.
    void Use(SimulatedAdSettings settings) {
        auto made = std::make_unique<SimulatedAdProvider>(settings);
        provider = made.get();
        AdProvider::Install(std::move(made));
    }
    HeadlessDriver driver;
    SimulatedAdProvider* provider = nullptr;
};

TEST_F(Adverts, LoadsAnswerAfterTheLatencyFromTheFrameLoop) {
    Use({1, 0.5f, 3, 5});
    auto ad = std::make_shared<InterstitialAd>("unit");
    int loaded = 0;
    ad->OnAdLoaded.AddListener([&] { ++loaded; });
    ad->Load();
    EXPECT_FALSE(ad->IsLoaded());  // never from inside the request
    // A step is 1/60 s, so the latency of 0.5 s is 30 steps: after 29 the answer is still pending,
    // and the next one brings it.
    driver.Step(29);
    EXPECT_FALSE(ad->IsLoaded());
    driver.Step();
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(loaded, 1);
}

TEST_F(Adverts, TheFillRateSpreadsFillsEvenly) {
    Use({0.5f, 0, 3, 5});
    std::vector<bool> outcomes;
    for (int i = 0; i < 4; ++i) {
        auto ad = std::make_shared<RewardedAd>("unit");
        ad->OnAdLoaded.AddListener([&] { outcomes.push_back(true); });
        ad->OnAdFailedToLoad.AddListener([&](const AdError& e) {
            EXPECT_EQ(e.message, "No fill");
            outcomes.push_back(false);
        });
        ad->Load();
        // Even with a latency of 0 the answer needs a step, so each advert is settled before the
        // next one asks.
        driver.Step();
    }
    // A fill rate of 0.5 fills every second request, beginning with a failure. The order is fixed
    // and not drawn at random, so the whole list can be compared.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false, true}));
}

// Settings {fill, latency 0, close after 3 s, reward after 5 s}.
TEST_F(Adverts, ARewardedAdvertEarnsAtTheEndOfItsCountdownAndNothingWhenClosedEarly) {
    struct Case {
        double watched;  // seconds before the close control is tapped
        std::vector<std::string> events;
    };
    // 4.9 and 5.1 lie on either side of the 5 s reward mark, each about six frames away, so
    // rounding to whole frames cannot move a case across it.
    for (const Case& c : {Case{2, {"opening", "closed"}}, Case{4.9, {"opening", "closed"}},
                          Case{5.1, {"opening", "reward", "closed"}}, Case{30, {"opening", "reward", "closed"}}}) {
        SCOPED_TRACE(c.watched);
        Use({1, 0, 3, 5});
        auto ad = std::make_shared<RewardedAd>("unit");
        std::vector<std::string> events;
        ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
        ad->OnUserEarnedReward.AddListener([&](const AdReward&) { events.push_back("reward"); });
        ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
        ad->Load();
        driver.Step();
        ad->Show();
        // Showing spends the loaded advert at once, before any frame has run.
        EXPECT_FALSE(ad->IsLoaded());
        driver.Step();
        EXPECT_EQ(provider->showing(), AdFormat::Rewarded);
        EXPECT_TRUE(provider->CanClose());  // at any time: early costs the reward
        // The step after Show already counted as one frame of watching, so that frame is taken off
        // here.
        driver.StepSeconds(c.watched - 1.0 / 60);
        EXPECT_EQ(provider->rewardEarned(), c.watched > 5);
        // The countdown stops at zero: 2 s watched leaves 3, and 30 s leaves 0, not -25. The
        // tolerance is a little over one frame.
        EXPECT_NEAR(provider->RewardRemaining(), std::max(0.0, 5 - c.watched), 0.02);
        provider->Close();
        EXPECT_FALSE(provider->showing());
        // The advert has already left the screen, but its closed event is delivered only by this
        // step.
        driver.Step();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Adverts, AnInterstitialStaysUntilItsCloseControlIsTappedWhichAnswersOnlyAfterTheDelay) {
    Use({1, 0, 3, 5});
    auto ad = std::make_shared<InterstitialAd>("unit");
    int closed = 0;
    ad->OnAdClosed.AddListener([&] { ++closed; });
    ad->Load();
    driver.Step();
    ad->Show();
    driver.StepSeconds(2.9);
    EXPECT_FALSE(provider->CanClose());
    EXPECT_NEAR(provider->CloseRemaining(), 0.1, 0.02);
    provider->Close();  // too soon: nothing
    // The refused tap is not kept for later: if it were, the advert would close by itself during
    // this minute.
    driver.StepSeconds(60);
    EXPECT_EQ(provider->showing(), AdFormat::Interstitial);  // it never closes by itself
    EXPECT_EQ(closed, 0);
    provider->Close();
    EXPECT_EQ(closed, 0);  // from the frame loop, not from inside the tap
    driver.Step();
    EXPECT_EQ(closed, 1);
    ad->Show();  // spent: shows nothing
    EXPECT_FALSE(provider->showing());
    // The second Show of the spent advert is not counted.
    EXPECT_EQ(provider->shownCount(AdFormat::Interstitial), 1);
}

TEST_F(Adverts, OneFullScreenAdvertAtATime) {
    Use({1, 0, 3, 5});
    auto first = std::make_shared<InterstitialAd>("first");
    auto second = std::make_shared<RewardedAd>("second");
    std::string failure;
    second->OnAdFailedToShow.AddListener([&](const AdError& e) { failure = e.message; });
    first->Load();
    second->Load();
    driver.Step();
    first->Show();
    // Two adverts may be loaded together, and only showing is exclusive. The refused one hears of
    // it through OnAdFailedToShow, while the first stays on the screen.
    second->Show();
    driver.Step();
    EXPECT_EQ(failure, "Another advert is showing");
    EXPECT_EQ(provider->showing(), AdFormat::Interstitial);
    EXPECT_EQ(provider->shownCount(AdFormat::Rewarded), 0);
}

TEST_F(Adverts, ADestroyedAdvertHearsNothingMore) {
    Use({1, 0.5f, 3, 5});
    auto ad = std::make_shared<InterstitialAd>("unit");
    bool loaded = false;
    ad->OnAdLoaded.AddListener([&] { loaded = true; });
    ad->Load();
    ad->Destroy();
    // The advert was destroyed with its load still pending. One second is twice the latency, so an
    // answer would have arrived by now.
    driver.StepSeconds(1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(Adverts, BannersShowOnceLoadedAndInitialisationAnswersLater) {
    Use({1, 0, 3, 5});
    bool ready = false;
    Advertising::Initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    auto banner = std::make_shared<BannerView>("banner", AdSize::Banner(), AdPosition::Top);
    banner->Load();
    driver.Step();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(banner->IsShowing());
    ASSERT_EQ(provider->banners().size(), 1u);
    EXPECT_EQ(provider->banners()[0].position, AdPosition::Top);
    EXPECT_EQ(provider->banners()[0].size.height, 50);
    // Hiding takes the banner off the provider's list but keeps it loaded, so Show brings it back
    // without another Load or step.
    banner->Hide();
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_TRUE(provider->banners().empty());
    banner->Show();
    EXPECT_EQ(provider->banners().size(), 1u);
    // A second banner of the unit takes the first one's place; destroyed, it goes.
    auto again = std::make_shared<BannerView>("banner", AdSize::Banner(), AdPosition::Bottom);
    again->Load();
    driver.Step();
    ASSERT_EQ(provider->banners().size(), 1u);
    EXPECT_EQ(provider->banners()[0].position, AdPosition::Bottom);
    again->Destroy();
    // The banner that was replaced does not return when its successor goes, although its own
    // object is still alive.
    EXPECT_TRUE(provider->banners().empty());
}

}  // namespace
