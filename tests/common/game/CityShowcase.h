#pragma once
// The showcase scene of tests/fixtures/city: the shipped City and CityProgression templates
// embedded as the game screen embeds them, with a camera, a game screen, the tables, a throne
// room and a canvas. Built as one object tree; call with the engine already set up.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/preferences/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "game/flow/Gameplay.h"
#include "game/scene/BackgroundManager.h"
#include "game/scene/CastleLayer.h"
#include "game/scene/CityProgression.h"

namespace city_test {

struct Showcase {
    engine::GameObject* root = nullptr;
    BackgroundManager* city = nullptr;
    CastleLayer* castle = nullptr;
    CityProgression* progression = nullptr;
    KingdomStat* kingdom = nullptr;

    // Sets the people and refreshes the three displays as the game screen does.
    void Refresh(int people) const {
        kingdom->people = people;
        progression->UpdateProgression();
        castle->UpdateDisplay();
        city->UpdateDisplay();
    }
};

inline Showcase LoadShowcase() {
    // A language already chosen, so the game screen opens no language popup over the city.
    engine::Preferences::SetString("language", "vi");
    std::ifstream in(std::string(VELLMORA_FIXTURES_DIR) + "/city/CityShowcase.json");
    engine::Resources::AddTemplate(
        std::make_shared<engine::TemplateAsset>("CityShowcase", "city/CityShowcase.json", engine::Json::parse(in)));
    Showcase s;
    s.root = engine::Instantiate(engine::Resources::LoadTemplate("CityShowcase"));
    if (!s.root) return s;
    s.city = s.root->Find("city")->GetComponent<BackgroundManager>();
    s.castle = s.root->Find("city/castle")->GetComponent<CastleLayer>();
    s.progression = s.root->Find("Canvas/cityProgression")->GetComponent<CityProgression>();
    s.kingdom = Gameplay::Instance->kingdomStat.get();
    return s;
}

}  // namespace city_test
