/*
 * Publishes the scene's tables and judges events against the kingdom in play. Awake sets Instance
 * and fills the tables from text assets in the stored language; the static members then reach them
 * through Instance. The judges and answer effects keep no state here: they take the kingdom from
 * KingdomInPlay when called and pass the work to EventConditions and AnswerEffects.
 */
#include "game/kingdom/EventManager.h"

#include <functional>

#include "engine/preferences/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/AnswerEffects.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventConditions.h"
#include "game/kingdom/GameLanguage.h"
#include "game/kingdom/GameSystem.h"
#include "game/kingdom/KingdomInPlay.h"
#include "game/kingdom/AnswerEffects.h"

ENGINE_REGISTER_COMPONENT(EventManager)

namespace {

std::optional<std::string> TextAsset(std::string_view name) {
    // Asked first, so that a missing table is reported once, by the tables.
    if (!engine::Resources::Exists(engine::ResourceKind::Text, name)) return std::nullopt;
    engine::TextAsset asset = engine::Resources::LoadText(name);
    return asset ? std::optional<std::string>(asset->text) : std::nullopt;
}

// Gathered afresh for each judgement. The sprint pointer looks into the manager's own tables, so
// the inputs must not be kept across a reload; it is null without a manager or without sprints.
EventConditions::Inputs JudgeInputs() {
    const EventManager* manager = EventManager::Instance.get();
    return {KingdomInPlay::Kingdom(),
            manager && manager->tables.eventSprints ? &*manager->tables.eventSprints : nullptr,
            &KingdomInPlay::RewardedReady()};
}

}  // namespace

void EventManager::Awake() {
    Instance = this;
    LoadAllData();
}

// The fallback is one static object, so anything written through the returned reference is still
// there for the next caller without a manager.
KingdomTables& EventManager::Tables() {
    static KingdomTables none;
    EventManager* manager = Instance.get();
    return manager ? manager->tables : none;
}

void EventManager::LoadAllData() { tables.Load(GameLanguage::Current(), TextAsset); }

// The argument only decides whether to reload. What is read comes from the preferences, so the new
// code must be stored there before this call.
void EventManager::NotifyLanguageChange(const std::string& language) {
    if (language != tables.Language()) LoadAllData();
}

std::shared_ptr<SpecialEvent> EventManager::GetRandomSpecialEvent() {
    const KingdomStat* running = KingdomInPlay::Kingdom();
    // With no kingdom running, the saved one gives the day; with neither, the draw is made for day
    // 0.
    const KingdomStat* kingdom = running ? running : GameSystem::userdata.kingdomStat.get();
    return tables.GetRandomSpecialEvent(kingdom ? kingdom->dayCount : 0);
}

engine::Routine EventManager::PostEffectYes(std::string eventId) {
    return AnswerEffects::PostEffectYes(std::move(eventId), {.kingdom = [] { return KingdomInPlay::Kingdom(); },
                                                             .save = [] { GameSystem::SaveUserDataToLocal(); },
                                                             .showMessageAndWait = KingdomInPlay::ShowMessageAndWait});
}

engine::Routine EventManager::PostEffectNo(std::string eventId) {
    return AnswerEffects::PostEffectNo(std::move(eventId));
}

bool EventManager::CheckCanHappen(const KingdomEvent& event) {
    return EventConditions::CheckCanHappen(event, JudgeInputs());
}

bool EventManager::CheckHappenImediately(const KingdomEvent& event) {
    return EventConditions::CheckHappenImediately(event, JudgeInputs());
}
