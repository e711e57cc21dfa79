#include "game/popups/PopupLanguageChoose.h"

#include "engine/preferences/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/foundation/ILanguageChangeListerner.h"

ENGINE_REGISTER_COMPONENT(PopupLanguageChoose)

void PopupLanguageChoose::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    GameSystem::DoEffectAppear(gameObject(), 0.8f, 1);
}

void PopupLanguageChoose::ChooseLanguage(const std::string& lang) {
    engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, lang);
    GameSystem::DoEffectDisappear(gameObject(), 1, 0.8f);
    EventManager* events = EventManager::Instance.get();
    if (events) events->LoadAllData();
    ILanguageChangeListerner::NotifyAll(lang);
    // Even the same language draws again: the challenge's texts come from the reloaded tables.
    if (events) GameSystem::userdata.specialEvent = events->GetRandomSpecialEvent();
    GameSystem::SaveUserDataToLocal();
}
