#pragma once
// A short message for the player; dismissing it lets a waiting turn go on at once.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/localization/LocalizedText.h"

class PopupStatus : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr float MOVE_TIME = SlideFade::MOVE_TIME;
    static constexpr float SHOW_FROM = 2, SHOW_AT = 1, HIDE_TO = 0;

    engine::Ref<engine::RichText> txtMessage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ENGINE_DERIVED_FIELDS(PopupStatus, UIPopupBase, txtMessage)

    // Element 0 is the message (a LocalizedText follows the language; a string stays).
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void ShowStatus(LocalizedText message);
    void NotifyLanguageChange(const std::string& language) override;
    void HidePopup();
    ENGINE_ACTIONS(PopupStatus, HidePopup)

    void OnEnable() override;

private:
    SlideFade slide_;
    LocalizedText message_;
};
