/*
 * Fills the yes/no box from its value list and closes it through UIManager; the callback stored on
 * opening runs only from PressOk.
 */
#include "packages/mini-popup/popup/UIYesNoMessageBoxPopupBase.h"

#include "engine/scene/ComponentRegistry.h"
#include "packages/mini-popup/UIManager.h"

namespace Korvane::MiniPopup::Popup {
namespace {

constexpr std::size_t VALUES = 3;

}  // namespace

void UIYesNoMessageBoxPopupBase::OnCustomShow(const Core::InstantiateData& instantiateData) {
    // A list that is too short leaves the texts and the stored callback unchanged.
    if (instantiateData.size() < VALUES) return;
    _okAction = Core::DataValue<std::function<void()>>(instantiateData, 2);
    Show(Core::DataValue<std::string>(instantiateData, 0), Core::DataValue<std::string>(instantiateData, 1));
}

void UIYesNoMessageBoxPopupBase::PressOk() {
    // Runs before the hide is requested; an empty callback is skipped.
    if (_okAction) _okAction();
    UIManager::HidePopup(this, false);
}

void UIYesNoMessageBoxPopupBase::PressClose() { UIManager::HidePopup(this, false); }

ENGINE_REGISTER_COMPONENT(UIYesNoMessageBoxPopupBase)

}  // namespace Korvane::MiniPopup::Popup
