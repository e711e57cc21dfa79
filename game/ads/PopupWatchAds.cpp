#include "game/ads/PopupWatchAds.h"

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdManager.h"
#include "game/ads/RewardManager.h"
#include "game/ads/PetCatalogue.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupWatchAds)

void PopupWatchAds::OnEnable() {
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    txtReward = Utils::GetChildComponent<engine::RichText>(gameObject(), "txtReward");
    imgDemo = Utils::GetChildComponent<engine::Image>(gameObject(), "imgDemo");
}

void PopupWatchAds::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    ++showSerial_;
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
    rewardAdData = Korvane::MiniPopup::Core::DataValue<RewardAdData>(instantiateData, 0);
    if (txtReward) txtReward->text = rewardAdData.displayText;
    if (imgDemo) imgDemo->sprite = engine::Resources::LoadSprite(rewardAdData.imagePrefabPath);
}

void PopupWatchAds::NotifyLanguageChange(const std::string&) {
    rewardAdData.displayText = RewardManager::OfferText(rewardAdData);
    if (txtReward) txtReward->text = rewardAdData.displayText;
}

void PopupWatchAds::WatchAds() {
    if (AdManager::IsShowingAd()) return;  // the advert already playing grants this offer
    if (!AdManager::IsRewardedAdReady()) {
        TryShowInstertistialAds();
        return;
    }
    // A reward belongs to the showing that asked for it: one arriving once this offer has
    // closed (or the popup shows another offer) grants nothing and releases nothing.
    AdManager::ShowRewardedAds([self = engine::Ref<PopupWatchAds>(this), serial = showSerial_] {
        if (self && self->showSerial_ == serial && self->gameObject().activeInHierarchy()) self->Grant(true);
    });
}

void PopupWatchAds::TryShowInstertistialAds() {
    // Diamonds come only from a rewarded advert: the interstitial could not grant them, so the
    // offer stays open and says there is no advertisement.
    if (!AdManager::IsInterstitialReady() || rewardAdData.rewardAdType == RewardAdType::Diamond) {
        AdManager::LoadInterstitialAds();
        if (Gameplay* gameplay = Gameplay::Instance.get()) gameplay->ShowMessage(LocalizedText::Key("UICode19"));
        return;
    }
    AdManager::ShowInterstitialAds(nullptr);
    Grant(false);  // while the advertisement is on screen
}

void PopupWatchAds::Grant(bool rewarded) {
    const RewardAdData& offer = rewardAdData;
    Gameplay* gameplay = Gameplay::Instance.get();
    switch (offer.rewardAdType) {
        case RewardAdType::Pet:
            // A pet won is owned as if bought and is the one in the throne room, after a restart too.
            if (const PetCatalogue::Pet* pet = PetCatalogue::ByImage(offer.imagePrefabPath)) {
                UserData& user = GameSystem::userdata;
                PetCatalogue::AddOwned(user, pet->id);
                user.currentPet = std::string(pet->id);
                GameSystem::SaveUserDataToLocal();
            }
            if (gameplay) gameplay->CreatePet(engine::Resources::LoadSprite(offer.imagePrefabPath));
            break;
        case RewardAdType::Gold:
            if (gameplay) gameplay->ChangeStat(offer.amount, 0, 0);
            break;
        case RewardAdType::People:
            if (gameplay) gameplay->ChangeStat(0, offer.amount, 0);
            break;
        case RewardAdType::Happy:
            if (gameplay) gameplay->ChangeStat(0, 0, offer.amount);
            break;
        case RewardAdType::Diamond:
            if (rewarded) GameSystem::AddDiamond(offer.amount);
            break;
        case RewardAdType::KinhLup: break;
    }
    HidePopup();
}

void PopupWatchAds::HidePopup() {
    ++showSerial_;  // the offer has gone
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    Gameplay::ReleaseTurn(*this);
}
