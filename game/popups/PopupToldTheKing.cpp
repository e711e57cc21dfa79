/*
 * Slides in a card with the pending challenge's description and releases the waiting turn when it
 * is closed. Awake wires the close button, each show finds the card's parts again and fills them,
 * and a language change refills the card without moving it.
 */
#include "game/popups/PopupToldTheKing.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/TurnRelease.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupToldTheKing)

void PopupToldTheKing::OnCustomAwake() {
    auto* close = Utils::GetChildComponent<engine::Button>(gameObject(), "btnClose");
    // Wired at awake and not on show, because a listener added at each show would hide the card
    // and release the turn several times per click.
    if (close)
        close->onClick.AddListener([self = engine::Ref<PopupToldTheKing>(this)] {
            if (self) self->HidePopup();
        });
}

void PopupToldTheKing::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    card.Find(gameObject());
    canvasGroup = Utils::GetOrCreateComponent<engine::CanvasGroup>(gameObject());
    const std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent;
    // With no pending challenge the labels keep their text and the slide does not start.
    if (!challenge) return;
    card.Fill(*challenge, challenge->description);
    slide_.Show(gameObject(), canvasGroup, SHOW_FROM, SHOW_AT);
}

void PopupToldTheKing::NotifyLanguageChange(const std::string&) {
    if (const std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent)
        card.Fill(*challenge, challenge->description);
}

void PopupToldTheKing::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, HIDE_TO);
    // Called as soon as the slide begins, not when it ends.
    TurnRelease::From(*this);
}
