/*
 * Reads the key's text again whenever the label is enabled or the language changes, so nothing
 * shown depends on an earlier lookup.
 */
#include "game/localization/LocalizeText.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/EventManager.h"

ENGINE_REGISTER_COMPONENT(LocalizeText)

void LocalizeText::OnEnable() { UpdateDisplay(); }

void LocalizeText::UpdateDisplay() {
    txtUI = GetComponent<engine::RichText>();
    if (txtUI && EventManager::Instance) txtUI->text = EventManager::Instance->GetLocalizeText(key);
}

void LocalizeText::NotifyLanguageChange(const std::string&) { UpdateDisplay(); }
