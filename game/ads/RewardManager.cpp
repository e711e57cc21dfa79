#include "game/ads/RewardManager.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/KingdomInPlay.h"

ENGINE_REGISTER_COMPONENT(RewardManager)

namespace {

RewardAdData Offer(RewardAdType type, std::string image, std::string text, std::int32_t amount) {
    RewardAdData offer;
    offer.rewardAdType = type;
    offer.imagePrefabPath = std::move(image);
    offer.displayText = std::move(text);
    offer.amount = amount;
    return offer;
}

RewardAdData RandomOf(const std::vector<RewardAdData>& offers, bool pets) {
    std::vector<const RewardAdData*> matching;
    for (const RewardAdData& offer : offers)
        if ((offer.rewardAdType == RewardAdType::Pet) == pets) matching.push_back(&offer);
    const RewardAdData* chosen = Utils::RandomElement(matching);
    return chosen ? *chosen : RewardAdData{};
}

}  // namespace

void RewardManager::Awake() {
    Instance = this;
    slider = GetComponent<engine::Slider>();
    fillProgressbar = GetComponent<FillSliderProgressbar>();
    LoadAllAdData();
}

void RewardManager::LoadAllAdData() {
    const KingdomTables& tables = EventManager::Tables();
    rewardAdDatas = {
        Offer(RewardAdType::Pet, "MeoCon", tables.GetLocalizeText("PetName1"), 1),
        Offer(RewardAdType::Pet, "Hamster", tables.GetLocalizeText("PetName2"), 1),
        Offer(RewardAdType::Pet, "PetCho", tables.GetLocalizeText("PetName3"), 1),
        Offer(RewardAdType::Pet, "PetDragon", tables.GetLocalizeText("PetName4"), 1),
        Offer(RewardAdType::Pet, "AcQuy3", tables.GetLocalizeText("PetName5"), 1),
        Offer(RewardAdType::Gold, "icon gold new", LocalizedFormat::Text("UI_RewardGold", "{0} vàng", "500"), 500),
        Offer(RewardAdType::People, "icon people new", LocalizedFormat::Text("UI_RewardPeople", "{0} dân", "50"), 50),
        Offer(RewardAdType::Happy, "icon heart new", LocalizedFormat::Text("UI_RewardHappy", "{0} hạnh phúc", "30"),
              30),
    };
}

void RewardManager::NotifyLanguageChange(const std::string&) { LoadAllAdData(); }

RewardAdData RewardManager::RandomRewardPet() const { return RandomOf(rewardAdDatas, true); }

RewardAdData RewardManager::RandomRewardNormal() const { return RandomOf(rewardAdDatas, false); }

bool RewardManager::CanGetReward() const { return slider && slider->value == 1.0f; }

void RewardManager::UpdateDisplay() {
    const KingdomStat* kingdom = KingdomInPlay::Kingdom();
    if (!fillProgressbar || !kingdom) return;
    const float asked = static_cast<float>(kingdom->questionForRewardCount);
    fillProgressbar->fillTarget = std::min(asked / Constants::QUESTION_NUMBER_FOR_REWARD, 1.0f);
}

engine::CanvasGroup& RewardManager::Group() { return *Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void RewardManager::FadeOut() {
    engine::CanvasGroup& group = Group();
    engine::Tweens::Kill(group);
    group.alpha = 1;
    engine::Tweens::Fade(group, 0, FADE_TIME).OnComplete([bar = engine::Ref<engine::GameObject>(gameObject())] {
        if (bar) bar->SetActive(false);
    });
}

void RewardManager::FadeIn() {
    gameObject().SetActive(true);
    engine::CanvasGroup& group = Group();
    engine::Tweens::Kill(group);  // a fade-out still playing would hide the bar again
    group.alpha = 0;
    engine::Tweens::Fade(group, 1, FADE_TIME);
}
