#pragma once
// A label that shows a text of the game's text table and follows the language.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ILanguageChangeListerner.h"

class LocalizeText : public engine::Component, public ILanguageChangeListerner {
public:
    std::string key;
    engine::Ref<engine::RichText> txtUI;     // found on this object at every refresh
    engine::Ref<engine::RichText> txtWorld;  // carried for the scene; not written
    ENGINE_FIELDS(LocalizeText, key, txtWorld)

    // Writes the key's text into the label on this object; without a label or an event
    // manager the label keeps what it shows.
    void UpdateDisplay();
    void NotifyLanguageChange(const std::string& language) override;

    void OnEnable() override;
};
