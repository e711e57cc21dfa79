#include "game/flow/Gameplay.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdManager.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(Gameplay)

EventSelection::Needs Gameplay::SelectionNeeds() {
    return {
        .userData = []() -> UserData& { return GameSystem::userdata; },
        .kingdom = [this]() -> KingdomStat& { return *kingdomStat; },
        .tables = []() -> KingdomTables& { return EventManager::Tables(); },
        .save = [] { GameSystem::SaveUserDataToLocal(); },
        .houseCount = {},  // the city background supplies it
        .rewardedReady = [] { return AdManager::IsRewardedAdReady(); },
    };
}

void Gameplay::Awake() {
    engine::Log::Info("This is Awake");
    engine::Log::Info("Try load userdata");
    Instance = this;
    GameSystem::LoadUserData();
    kingdomStat = GameSystem::userdata.kingdomStat;
}

// Until the answer sequence exists, a choice is only noted.
void Gameplay::Choose(int index) { engine::Log::Info("Choose " + std::to_string(index)); }

// Until the animated stat change exists, the kingdom changes at once.
void Gameplay::ChangeStat(std::int32_t gold, std::int32_t people, std::int32_t happiness) {
    kingdomStat->gold += gold;
    kingdomStat->people += people;
    kingdomStat->happiness += happiness;
    GameSystem::SaveUserDataToLocal();
}

// Until the popup manager exists, a notice goes to the log.
void Gameplay::ShowMessage(std::string_view message) { engine::Log::Info("Message: " + std::string(message)); }
