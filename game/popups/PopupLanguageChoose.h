#pragma once
// The language choice: one button per language, each calling ChooseLanguage with its code.
// The whole game follows the choice at once: the tables (loaded once), the interface kit's
// table, every listening label and manager, and the pending challenge's texts; the challenge
// itself, its due day and whether the king was told stay as they were.
#include <string>

#include "packages/mini-popup/core/UIPopupBase.h"

class PopupLanguageChoose : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void ChooseLanguage(const std::string& lang);
    ENGINE_ACTIONS(PopupLanguageChoose, ChooseLanguage)
};
