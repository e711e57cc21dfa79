#pragma once
// The game's one contact with the advertising network: one banner, one interstitial and one
// rewarded advert, loaded and shown on request, with two outcomes handed back to the game
// (the interstitial closed, the reward earned). It lives for the whole run of the app.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldTable.h"
#include "engine/scene/Ref.h"

class AdManager : public engine::Component {
public:
    // The network's unit ids of the three placements, from the settings asset "AdUnits".
    struct AdUnits {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
        ENGINE_FIELDS(AdUnits, banner, interstitial, rewarded)
    };
    static constexpr std::string_view SETTINGS_ASSET = "AdUnits";

    static inline engine::Ref<AdManager> Instance;
    static inline std::string AD_UNIT_ID_BANNER;
    static inline std::string AD_UNIT_ID_INTERSTITIAL;
    static inline std::string AD_UNIT_ID_REWARDED;
    static inline std::shared_ptr<engine::BannerView> bannerView;
    static inline std::function<void()> onIntertistialClosed;
    static inline std::function<void()> onReward;

    std::shared_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedAd> rewardedAd;

    static void LoadInterstitialAds();
    static void LoadRewardedAds();
    static void CreateBannerAds(engine::AdSize size, engine::AdPosition position);
    // Shows the interstitial when one is ready; otherwise starts a load and runs `action` at
    // once, so the caller's next step is never lost.
    static void ShowInterstitialAds(std::function<void()> action);
    // Shows the rewarded advert when one is loaded (the reward runs `action`); otherwise runs
    // `action` at once. Either way the next rewarded advert starts loading. While an advert
    // is on screen it does nothing.
    static void ShowRewardedAds(std::function<void()> action);
    static bool IsInterstitialReady();
    // Whether an advert is on screen (until it closes); no second one starts meanwhile.
    static bool IsShowingAd();
    // Whether a rewarded advert is loaded and ready (the programmer's events ask this).
    static bool IsRewardedAdReady();

    static void HandleOnAdLoaded();
    static void HandleOnAdFailedToLoad(const engine::AdError& error);
    static void HandleOnAdOpened();
    static void HandleOnAdClosed();
    static void HandleOnAdLeavingApplication();
    static void HandleRewardedAdLoaded();
    static void HandleRewardedAdFailedToLoad(const engine::AdError& error);
    static void HandleRewardedAdOpening();
    static void HandleRewardedAdFailedToShow(const engine::AdError& error);
    static void HandleUserEarnedReward(const engine::AdReward& reward);
    static void HandleRewardedAdClosed();

    void Awake() override;

private:
    static void ReadAdUnits();
    // A shown advert that never reached the screen is not on it; the interstitial's follow-up
    // still runs, as when none was ready.
    static void InterstitialFailedToShow(const engine::AdError& error);
    // Adverts on screen, kept alive until they close: the network only holds them weakly,
    // and the rewarded one is replaced by a fresh load the moment it is shown.
    std::shared_ptr<engine::InterstitialAd> showingInterstitial_;
    std::shared_ptr<engine::RewardedAd> showingRewarded_;
};
