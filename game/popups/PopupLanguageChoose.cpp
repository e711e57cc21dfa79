#include "game/popups/PopupLanguageChoose.h"

#include "engine/preferences/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/localization/KitLanguage.h"

ENGINE_REGISTER_COMPONENT(PopupLanguageChoose)

void PopupLanguageChoose::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    GameSystem::DoEffectAppear(gameObject(), 0.8f, 1);
}

void PopupLanguageChoose::ChooseLanguage(const std::string& lang) {
    engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, lang);
    GameSystem::DoEffectDisappear(gameObject(), 1, 0.8f);
    EventManager* events = EventManager::Instance.get();
    // Loaded before anyone is told, so that every listener reads the new tables; the event
    // manager, told as well, sees them in the language already.
    if (events) events->LoadAllData();
    // The pending challenge stays the same challenge, due the same day; only its texts change.
    std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent;
    if (events && challenge)
        if (std::shared_ptr<SpecialEvent> relabelled = events->tables.Relabel(*challenge)) challenge = relabelled;
    KitLanguage::Follow(lang);
    ILanguageChangeListerner::NotifyAll(lang);
    GameSystem::SaveUserDataToLocal();
}
