/*
 * Builds a table of pet and stat offers, picks from it at random and drives the bar that leads up
 * to a reward. Awake comes first: it publishes Instance, finds the slider and its filler and loads
 * the table. UpdateDisplay only sets where the bar should go, while CanGetReward reads where the
 * slider stands. OfferText is static and also names offers built elsewhere, such as the shop's
 * items.
 */
#include "game/ads/RewardManager.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/ads/PetCatalogue.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/KingdomInPlay.h"

ENGINE_REGISTER_COMPONENT(RewardManager)

namespace {

RewardAdData Offer(RewardAdType type, std::string image, std::int32_t amount) {
    RewardAdData offer;
    offer.rewardAdType = type;
    offer.imagePrefabPath = std::move(image);
    offer.amount = amount;
    offer.displayText = RewardManager::OfferText(offer);
    return offer;
}

// The shop's magnifier is named like a pet, by its picture.
constexpr std::string_view MAGNIFIER_IMAGE = "kinh lup", MAGNIFIER_NAME = "PetName6";

// With pets true the pick is among the pets, otherwise among all other kinds. When nothing is
// chosen, the result is a default offer with an empty picture and amount 0.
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
    // Clearing first lets NotifyLanguageChange load again for new texts without doubling the
    // table.
    rewardAdDatas.clear();
    for (const PetCatalogue::Pet& pet : PetCatalogue::PETS)
        rewardAdDatas.push_back(Offer(RewardAdType::Pet, std::string(pet.image), 1));
    const RewardAdData stats[] = {
        Offer(RewardAdType::Gold, "icon gold new", 500),
        Offer(RewardAdType::People, "icon people new", 50),
        Offer(RewardAdType::Happy, "icon heart new", 30),
    };
    rewardAdDatas.insert(rewardAdDatas.end(), std::begin(stats), std::end(stats));
}

// Gold, people, happiness and diamonds put the amount into a pattern; other kinds are named by
// their picture. If the picture is neither the magnifier's nor a pet's, the text already in the
// offer comes back unchanged.
std::string RewardManager::OfferText(const RewardAdData& offer) {
    const std::string amount = std::to_string(offer.amount);
    switch (offer.rewardAdType) {
        case RewardAdType::Gold: return LocalizedFormat::Text("UI_RewardGold", "{0} vàng", amount);
        case RewardAdType::People: return LocalizedFormat::Text("UI_RewardPeople", "{0} dân", amount);
        case RewardAdType::Happy: return LocalizedFormat::Text("UI_RewardHappy", "{0} hạnh phúc", amount);
        case RewardAdType::Diamond: return LocalizedFormat::Text("UI_RewardDiamonds", "{0} kim cương", amount);
        default: break;
    }
    if (offer.imagePrefabPath == MAGNIFIER_IMAGE) return EventManager::Tables().GetLocalizeText(MAGNIFIER_NAME);
    if (const PetCatalogue::Pet* pet = PetCatalogue::ByImage(offer.imagePrefabPath))
        return EventManager::Tables().GetLocalizeText(pet->nameKey);
    return offer.displayText;
}

void RewardManager::NotifyLanguageChange(const std::string&) { LoadAllAdData(); }

RewardAdData RewardManager::RandomRewardPet() const { return RandomOf(rewardAdDatas, true); }

RewardAdData RewardManager::RandomRewardNormal() const { return RandomOf(rewardAdDatas, false); }

bool RewardManager::CanGetReward() const { return slider && slider->value == 1.0f; }

void RewardManager::UpdateDisplay() {
    const KingdomStat* kingdom = KingdomInPlay::Kingdom();
    if (!fillProgressbar || !kingdom) return;
    const float asked = static_cast<float>(kingdom->questionForRewardCount);
    // The cap keeps the target at exactly 1, the one value CanGetReward accepts: with a constant
    // of 10, 3 questions give 0.3 and 12 give 1 rather than 1.2.
    fillProgressbar->fillTarget = std::min(asked / Constants::QUESTION_NUMBER_FOR_REWARD, 1.0f);
}

engine::CanvasGroup& RewardManager::Group() { return *Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void RewardManager::FadeOut() {
    engine::CanvasGroup& group = Group();
    // An earlier fade still running would change alpha against this one.
    engine::Tweens::Kill(group);
    group.alpha = 1;
    engine::Tweens::Fade(group, 0, FADE_TIME).OnComplete([bar = engine::Ref<engine::GameObject>(gameObject())] {
        if (bar) bar->SetActive(false);
    });
}

void RewardManager::FadeIn() {
    // FadeOut leaves the object inactive when it ends, so it is activated again before fading in.
    gameObject().SetActive(true);
    engine::CanvasGroup& group = Group();
    engine::Tweens::Kill(group);  // a fade-out still playing would hide the bar again
    group.alpha = 0;
    engine::Tweens::Fade(group, 1, FADE_TIME);
}
