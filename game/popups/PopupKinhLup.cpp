/*
 * Slides in a popup with the stat changes of both answers to the current event, and releases the
 * turn when it is closed. The figures are read once per showing, straight from the event's two
 * selections.
 */
#include "game/kingdom/KingdomInPlay.h"
#include "game/popups/PopupKinhLup.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/TurnRelease.h"
#include "game/foundation/NumberText.h"

ENGINE_REGISTER_COMPONENT(PopupKinhLup)

namespace {

void Write(const engine::Ref<engine::RichText>& label, int value) {
    if (label) label->text = NumberText::Plain(value);
}

}  // namespace

void PopupKinhLup::OnEnable() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void PopupKinhLup::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    // The slide starts before the event is looked up, so the popup also opens without one; its
    // labels then keep the text they had.
    slide_.Show(gameObject(), canvasGroup, 2, 1);
    const std::shared_ptr<const KingdomEvent> event = KingdomInPlay::CurrentEvent();
    if (!event) return;  // nothing asked yet this session: there is nothing to reveal
    Write(txtNoDan, event->selectionNo.changePeople);
    Write(txtNoHappy, event->selectionNo.changeHappiness);
    Write(txtNoVang, event->selectionNo.changeGold);
    Write(txtYesDan, event->selectionYes.changePeople);
    Write(txtYesHappy, event->selectionYes.changeHappiness);
    Write(txtYesVang, event->selectionYes.changeGold);
}

void PopupKinhLup::HidePopup() {
    slide_.Hide(gameObject(), canvasGroup, 0);
    // Needed on every close through here, because a turn may be waiting for this popup.
    TurnRelease::From(*this);
}
