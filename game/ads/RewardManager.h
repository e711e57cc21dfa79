#pragma once
// The reward bar on the game screen: it fills by one tenth per question asked since the last
// pet offer, and holds the table of offers that watching an advertisement can bring.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/ads/RewardAdData.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/scene/FillSliderProgressbar.h"

class RewardManager : public engine::Component, public ILanguageChangeListerner {
public:
    static constexpr float FADE_TIME = 2.0f;

    static inline engine::Ref<RewardManager> Instance;

    std::vector<RewardAdData> rewardAdDatas;
    engine::Ref<engine::Slider> slider;
    engine::Ref<FillSliderProgressbar> fillProgressbar;

    // Rebuilds the table of offers (pet names in the current language).
    void LoadAllAdData();
    void NotifyLanguageChange(const std::string& language) override;
    // What an offer or a shop item reads as in the current language, from its kind, picture
    // and amount.
    static std::string OfferText(const RewardAdData& offer);
    RewardAdData RandomRewardPet() const;
    // Gold, people or happiness.
    RewardAdData RandomRewardNormal() const;
    // True only once the bar has filled up exactly.
    bool CanGetReward() const;
    void UpdateDisplay();
    void FadeOut();
    void FadeIn();

    void Awake() override;

private:
    engine::CanvasGroup& Group();
};
