#pragma once
// The offer of a reward for watching an advertisement: accepting shows the advertisement and
// grants the reward, declining lets the turn go on.
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/ads/RewardAdData.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupWatchAds : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float SHOW_FROM = 2, SHOW_AT = 1, HIDE_TO = 0;

    RewardAdData rewardAdData;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RichText> txtReward;
    engine::Ref<engine::Image> imgDemo;

    // Element 0 is the offer.
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // Accept.
    void WatchAds();
    // Decline; also the end of every granted offer.
    void HidePopup();
    ENGINE_ACTIONS(PopupWatchAds, WatchAds, HidePopup)
    // The same offer, named in the new language.
    void NotifyLanguageChange(const std::string& language) override;

    void OnEnable() override;

private:
    // The reward once the advertisement has been watched; diamonds only for a rewarded one.
    void Grant(bool rewarded);
    void TryShowInstertistialAds();

    SlideFade slide_;
    int showSerial_ = 0;  // one per showing of an offer, so a late reward finds it gone
};
