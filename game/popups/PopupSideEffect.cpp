/*
 * Shows one message, in a popup that slides in and releases the turn when closed. OnCustomShow
 * takes the message from the popup data and passes it to ShowStatus, which can also be called
 * directly.
 */
#include "game/popups/PopupSideEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/TurnRelease.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(PopupSideEffect)

void PopupSideEffect::OnEnable() { canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void PopupSideEffect::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    PopupWithCallbackFunction::OnCustomShow(instantiateData);
    ShowStatus(LocalizedText::FromData(instantiateData, 0));
}

void PopupSideEffect::ShowStatus(LocalizedText message) {
    // Kept as a member so that a language change can produce the text again.
    message_ = std::move(message);
    gameObject().SetActive(true);
    if (txtMessage) txtMessage->text = message_();
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

void PopupSideEffect::NotifyLanguageChange(const std::string&) {
    if (txtMessage) txtMessage->text = message_();
}

void PopupSideEffect::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    // Reached from the back key too, since OnCustomForceClose goes through HidePopup.
    TurnRelease::From(*this);
}

void PopupSideEffect::OnCustomForceClose() {
    // The stack keeps popups that closed themselves; only a message still shown answers.
    if (gameObject().activeSelf()) HidePopup();
}
