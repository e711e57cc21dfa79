#pragma once
// The message that announces a side effect (a building's yield, a storyteller's page) before
// the stats change.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/popups/PopupWithCallbackFunction.h"
#include "game/popups/SlideFade.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/localization/LocalizedText.h"

class PopupSideEffect : public PopupWithCallbackFunction, public ILanguageChangeListerner {
public:
    static constexpr float SHOW_FROM = 1, SHOW_AT = 0, HIDE_TO = -1;

    engine::Ref<engine::RichText> txtMessage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ENGINE_DERIVED_FIELDS(PopupSideEffect, PopupWithCallbackFunction, txtMessage)

    // Element 0 is the message (a LocalizedText follows the language; a string stays).
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void ShowStatus(LocalizedText message);
    void NotifyLanguageChange(const std::string& language) override;
    void HidePopup();
    // The back key closes it like its own control: a turn waits for it.
    void OnCustomForceClose() override;
    ENGINE_DERIVED_ACTIONS(PopupSideEffect, PopupWithCallbackFunction, HidePopup)

    void OnEnable() override;

private:
    SlideFade slide_;
    LocalizedText message_;
};
