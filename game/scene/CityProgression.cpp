/*
 * Finds the highest rank whose threshold the people exceed and shows its name, the count against a
 * threshold and the way to the next rank. Init builds the ladder in the current language;
 * UpdateProgression reads it, and builds it first if it is still empty. The step shown last is
 * kept between refreshes, so that a climb can be told from a first display.
 */
#include "game/kingdom/KingdomInPlay.h"
#include "game/scene/CityProgression.h"

#include <array>
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/scene/AudioSystem.h"

ENGINE_REGISTER_COMPONENT(CityProgression)

namespace {

struct Rank {
    std::string_view nameKey;
    int minPeople;
};

// The last two steps share a name: past the top threshold the city keeps its highest title.
constexpr std::array<Rank, 12> LADDER = {{
    {"CityName1", 0},
    {"CityName2", 200},
    {"CityName3", 500},
    {"CityName4", 1000},
    {"CityName5", 2000},
    {"CityName6", 3250},
    {"CityName7", 5250},
    {"CityName8", 10250},
    {"CityName9", 22250},
    {"CityName10", 55250},
    {"CityName11", 105250},
    {"CityName11", 205250},
}};

}  // namespace

void CityProgression::Awake() { Instance = this; }

void CityProgression::Start() { Init(); }

void CityProgression::Init() {
    const KingdomTables& tables = EventManager::Tables();
    cityDatas.clear();
    for (const Rank& rank : LADDER) cityDatas.push_back({tables.GetLocalizeText(rank.nameKey), rank.minPeople, ""});
}

void CityProgression::UpdateProgression() {
    const KingdomStat* kingdom = KingdomInPlay::Kingdom();
    if (!kingdom) return;
    if (cityDatas.empty()) Init();  // a refresh before this component has started
    const int people = kingdom->people;

    // The search runs from the top, so the first hit is the highest rank. The test is strict: 200
    // people are still on step 0, 201 reach step 1. With 0 people nothing matches and the index
    // stays 0.
    currentCityIndex = 0;
    for (int i = static_cast<int>(cityDatas.size()) - 1; i >= 0; --i)
        if (cityDatas[static_cast<std::size_t>(i)].minPeople < people) {
            currentCityIndex = i;
            break;
        }

    const auto current = static_cast<std::size_t>(currentCityIndex);
    // Step 11 counts as step 10 here because both carry the same name, so passing 205250 people
    // does not celebrate.
    const int shown = current + 1 == cityDatas.size() && current > 0 ? currentCityIndex - 1 : currentCityIndex;
    if (shownRank_ >= 0 && shown > shownRank_) Celebrate();
    // Stored after a fall too, so climbing back to a lost name celebrates again.
    shownRank_ = shown;
    std::string name;
    std::string status;
    float progress = 1;
    if (current + 1 == cityDatas.size()) {
        name = cityDatas[current > 0 ? current - 1 : current].cityName;
        status = StatusLine(people, cityDatas[current].minPeople);
    } else {
        const CityProgressionData& next = cityDatas[current + 1];
        name = cityDatas[current].cityName;
        status = StatusLine(people, next.minPeople);
        // With 350 people this is (350 - 200) / (500 - 200) = 0.5. At exactly 200 the slider is
        // full, though the rank changes only at 201.
        progress = static_cast<float>(people - cityDatas[current].minPeople) /
                   static_cast<float>(next.minPeople - cityDatas[current].minPeople);
    }
    if (txtCurrentCity) txtCurrentCity->text = name;
    if (txtStatus) txtStatus->text = status;
    if (slider) slider->SetValue(progress);
}

void CityProgression::Celebrate() {
    ++celebrations_;
    GameSystem::DoEffectCakeAppear(celebrationPosition);
    // A rise while the last one still swells starts the swell again from rest.
    pulse_.Kill();
    transform().SetLocalScale({1, 1, 1});
    pulse_ =
        engine::Tweens::Scale(transform(), CELEBRATION_SCALE, CELEBRATION_TIME).SetLoops(2, engine::LoopType::Yoyo);
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->PlayOneShot(rankUpSound);
}

void CityProgression::NotifyLanguageChange(const std::string&) {
    // The names must be rebuilt before they are shown. The step itself does not depend on the
    // language, so the change alone sets off no celebration.
    Init();
    UpdateProgression();
}

std::string CityProgression::StatusLine(int people, int threshold) {
    return LocalizedFormat::Text("UI_People", "Dân") + " " + std::to_string(people) + " / " + std::to_string(threshold);
}
