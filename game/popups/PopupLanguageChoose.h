#pragma once
// The language choice: one button per language, each calling ChooseLanguage with its code.
// The whole game follows the choice at once: the tables, every listening label and manager,
// and the pending challenge, drawn again so that its texts are in the new language.
#include <string>

#include "packages/mini-popup/core/UIPopupBase.h"

class PopupLanguageChoose : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void ChooseLanguage(const std::string& lang);
    ENGINE_ACTIONS(PopupLanguageChoose, ChooseLanguage)
};
