/*
 * Runs the advert placements through one component that outlives scene changes. Awake claims
 * Instance, reads the unit ids, starts the network and requests the first interstitial and
 * rewarded adverts. A show request copies the ready advert into a showing slot, which makes
 * IsShowingAd true, and stores the caller's action in a static. The closed and failed-to-show
 * handlers empty that slot, and for an interstitial they also run the action; a rewarded action
 * runs from the earned-reward handler instead. The handlers are static and reach the component
 * through Instance.
 */
#include "game/ads/AdManager.h"

#include "engine/ads/Advertising.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"

ENGINE_REGISTER_COMPONENT(AdManager)
// Per game: a fresh engine starts without them.
ENGINE_CONTEXT_STATE(AdManager::onReward);
ENGINE_CONTEXT_STATE(AdManager::onIntertistialClosed);
ENGINE_CONTEXT_STATE(AdManager::bannerView);

void AdManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());  // the first one keeps its loaded adverts
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Must come before the loads, since each advert takes its unit id when it is constructed.
    ReadAdUnits();
    engine::Advertising::Initialize([] {});
    LoadInterstitialAds();
    LoadRewardedAds();
}

void AdManager::ReadAdUnits() {
    auto units = engine::Resources::LoadSettings<AdUnits>(SETTINGS_ASSET);
    if (!units) {
        engine::Log::Error("The settings asset " + std::string(SETTINGS_ASSET) +
                           " is missing; adverts are requested without unit ids");
        return;
    }
    AD_UNIT_ID_BANNER = units->banner;
    AD_UNIT_ID_INTERSTITIAL = units->interstitial;
    AD_UNIT_ID_REWARDED = units->rewarded;
}

void AdManager::LoadInterstitialAds() {
    AdManager* manager = Instance.get();
    if (!manager) return;
    auto ad = std::make_shared<engine::InterstitialAd>(AD_UNIT_ID_INTERSTITIAL);
    ad->OnAdLoaded.AddListener(HandleOnAdLoaded);
    ad->OnAdFailedToLoad.AddListener(HandleOnAdFailedToLoad);
    ad->OnAdOpening.AddListener(HandleOnAdOpened);
    ad->OnAdClosed.AddListener(HandleOnAdClosed);
    ad->OnAdFailedToShow.AddListener(InterstitialFailedToShow);
    // Listeners and pointer are in place before Load, so a result reported at once is not missed.
    manager->interstitial = ad;
    ad->Load();
}

void AdManager::LoadRewardedAds() {
    AdManager* manager = Instance.get();
    if (!manager) return;
    auto ad = std::make_shared<engine::RewardedAd>(AD_UNIT_ID_REWARDED);
    ad->OnAdLoaded.AddListener(HandleRewardedAdLoaded);
    ad->OnAdOpening.AddListener(HandleRewardedAdOpening);
    ad->OnAdFailedToShow.AddListener(HandleRewardedAdFailedToShow);
    ad->OnUserEarnedReward.AddListener(HandleUserEarnedReward);
    ad->OnAdClosed.AddListener(HandleRewardedAdClosed);
    // As with the interstitial, stored before Load starts.
    manager->rewardedAd = ad;
    ad->Load();
}

void AdManager::CreateBannerAds(engine::AdSize size, engine::AdPosition position) {
    if (!Instance) return;
    // The static holds one banner, so a second call lets go of the previous one.
    bannerView = std::make_shared<engine::BannerView>(AD_UNIT_ID_BANNER, size, position);
    bannerView->Load();
    bannerView->Show();
}

void AdManager::ShowInterstitialAds(std::function<void()> action) {
    AdManager* manager = Instance.get();
    if (IsShowingAd()) {  // one advert at a time; the caller's next step still runs
        if (action) action();
        return;
    }
    // Ready implies both a manager and an advert, so the pointers below need no check. Without an
    // Instance the call falls through, loads nothing and just runs the action.
    if (IsInterstitialReady()) {
        // The action and the showing slot are set before Show, so a handler called from inside it
        // finds the action and has the slot to empty.
        onIntertistialClosed = std::move(action);
        manager->showingInterstitial_ = manager->interstitial;
        manager->interstitial->Show();
        return;
    }
    LoadInterstitialAds();
    if (action) action();
}

void AdManager::ShowRewardedAds(std::function<void()> action) {
    AdManager* manager = Instance.get();
    if (IsShowingAd()) return;  // a second tap while one plays: its reward would be lost
    if (IsRewardedAdReady()) {
        onReward = std::move(action);
        manager->showingRewarded_ = manager->rewardedAd;
        manager->rewardedAd->Show();
    } else if (action) {
        action();
    }
    // Must follow Show: it replaces rewardedAd, and done earlier it would swap the ready advert
    // for one that has yet to load.
    LoadRewardedAds();
}

bool AdManager::IsShowingAd() {
    AdManager* manager = Instance.get();
    return manager && (manager->showingInterstitial_ || manager->showingRewarded_);
}

bool AdManager::IsInterstitialReady() {
    AdManager* manager = Instance.get();
    return manager && manager->interstitial && manager->interstitial->IsLoaded();
}

bool AdManager::IsRewardedAdReady() {
    AdManager* manager = Instance.get();
    return manager && manager->rewardedAd && manager->rewardedAd->IsLoaded();
}

void AdManager::HandleOnAdLoaded() {}
void AdManager::HandleOnAdFailedToLoad(const engine::AdError&) {}  // the next show request loads again

void AdManager::HandleOnAdOpened() { engine::Log::Info("ZORVEK - HandleAdOpened event received"); }

void AdManager::HandleOnAdClosed() {
    // Emptied first, so IsShowingAd() is already false while the action runs.
    if (AdManager* manager = Instance.get()) manager->showingInterstitial_.reset();
    if (onIntertistialClosed) onIntertistialClosed();
}

void AdManager::InterstitialFailedToShow(const engine::AdError&) {
    // Same order as on closing: the slot is released, then the caller goes on.
    if (AdManager* manager = Instance.get()) manager->showingInterstitial_.reset();
    if (onIntertistialClosed) onIntertistialClosed();
}

void AdManager::HandleOnAdLeavingApplication() {
    engine::Log::Info("ZORVEK - HandleAdLeavingApplication event received");
}

void AdManager::HandleRewardedAdLoaded() { engine::Log::Info("ZORVEK - HandleRewardedAdLoaded event received"); }

void AdManager::HandleRewardedAdFailedToLoad(const engine::AdError& error) {
    engine::Log::Error("ZORVEK - HandleRewardedAdFailedToLoad event received with message: " + error.message);
}

void AdManager::HandleRewardedAdOpening() { engine::Log::Info("HandleRewardedAdOpening event received"); }

void AdManager::HandleRewardedAdFailedToShow(const engine::AdError& error) {
    // Left set, the slot would keep IsShowingAd() true and turn away later show requests. The
    // reward action isn't run here.
    if (AdManager* manager = Instance.get()) manager->showingRewarded_.reset();
    engine::Log::Error("ZORVEK - HandleRewardedAdFailedToShow event received with message: " + error.message);
}

void AdManager::HandleUserEarnedReward(const engine::AdReward&) {
    // The showing slot is left alone: the advert counts as on screen until its closed event, so a
    // rewarded request made by this action does nothing.
    if (onReward) onReward();
}

void AdManager::HandleRewardedAdClosed() {
    if (AdManager* manager = Instance.get()) manager->showingRewarded_.reset();
    engine::Log::Info("ZORVEK - HandleRewardedAdClosed event received");
}
