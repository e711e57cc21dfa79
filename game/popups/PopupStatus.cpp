/*
 * Shows one message with a slide and a fade, and releases the waiting turn when it is dismissed.
 * The message is kept as a LocalizedText and asked for its text on show and again on each language
 * change, so the label can be rewritten without showing the popup again.
 */
#include "game/popups/PopupStatus.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/TurnRelease.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(PopupStatus)

void PopupStatus::OnEnable() { canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject()); }

void PopupStatus::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    ShowStatus(LocalizedText::FromData(instantiateData, 0));
}

void PopupStatus::ShowStatus(LocalizedText message) {
    message_ = std::move(message);
    if (txtMessage) txtMessage->text = message_();
    // The fade needs the group that OnEnable finds; with none, the popup only slides.
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

void PopupStatus::NotifyLanguageChange(const std::string&) {
    if (txtMessage) txtMessage->text = message_();
}

void PopupStatus::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    TurnRelease::From(*this);  // at once, while the message still fades
}
