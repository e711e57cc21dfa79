/*
 * Adds a pop effect to the popup's show and close events and hands the player's answer to a
 * callback. Yes, No and a forced close go through Report, which empties the callback before
 * calling it; ClosePopup and a plain hide report nothing and leave it set. The callback runs
 * before the popup starts to shrink.
 */
#include "game/popups/PopupWithCallbackFunction.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(PopupWithCallbackFunction)

void PopupWithCallbackFunction::PopIn() { GameSystem::DoEffectAppear(gameObject(), 0, 1, POP_STEP, POP_OVERSHOOT); }

void PopupWithCallbackFunction::PopOut() { GameSystem::DoEffectDisappear(gameObject(), 1, 0, POP_STEP, POP_OVERSHOOT); }

void PopupWithCallbackFunction::Report(PopupButtonSelected selected) {
    // Cleared before the call, so a callback that closes the popup again reports nothing.
    Callback callback = std::move(popupCallback);
    // A moved-from std::function may still hold something, so it is emptied explicitly.
    popupCallback = nullptr;
    // Empty when none was set or an answer was already given; calling it then would throw.
    if (callback) callback(selected);
}

void PopupWithCallbackFunction::SetCallBack(Callback callback) { popupCallback = std::move(callback); }

void PopupWithCallbackFunction::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    PopIn();
}

void PopupWithCallbackFunction::OnCustomHide() {
    UIPopupBase::OnCustomHide();
    PopOut();
}

void PopupWithCallbackFunction::OnCustomForceClose() {
    Report(PopupButtonSelected::Cancel);
    UIPopupBase::OnCustomForceClose();
    // The shrink here is the appear effect with its ends swapped, from 1 to 0, and not PopOut.
    GameSystem::DoEffectAppear(gameObject(), 1, 0, POP_STEP, POP_OVERSHOOT);
}

void PopupWithCallbackFunction::ClosePopup() { PopOut(); }

void PopupWithCallbackFunction::OnSelectYes() {
    Report(PopupButtonSelected::Yes);
    PopOut();
    // The base version is called by name, because this class's own OnCustomHide would run PopOut a
    // second time.
    UIPopupBase::OnCustomHide();
}

void PopupWithCallbackFunction::OnSelectNo() {
    Report(PopupButtonSelected::No);
    PopOut();
    UIPopupBase::OnCustomHide();
}
