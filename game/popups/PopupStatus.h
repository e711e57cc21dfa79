#pragma once
// A short message for the player; dismissing it lets a waiting turn go on at once.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/popups/SlideFade.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupStatus : public Korvane::MiniPopup::Core::UIPopupBase {
public:
    static constexpr float MOVE_TIME = SlideFade::MOVE_TIME;
    static constexpr float SHOW_FROM = 2, SHOW_AT = 1, HIDE_TO = 0;

    engine::Ref<engine::RichText> txtMessage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    ENGINE_DERIVED_FIELDS(PopupStatus, UIPopupBase, txtMessage)

    // Element 0 is the message.
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    void ShowStatus(const std::string& message);
    void HidePopup();
    ENGINE_ACTIONS(PopupStatus, HidePopup)

    void OnEnable() override;

private:
    SlideFade slide_;
};
