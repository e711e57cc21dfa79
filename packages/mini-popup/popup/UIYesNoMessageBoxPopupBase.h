#pragma once
// The yes/no box: a title, a text, an OK control that runs the caller's callback and closes the
// box, and a close control (and the back key) that only closes it. Opened as the popup
// "UIYesNoMessageBoxPopup" with [title, content, okAction].
#include <functional>
#include <string>

#include "packages/mini-popup/core/UIPopupBase.h"

namespace Korvane::MiniPopup::Popup {

class UIYesNoMessageBoxPopupBase : public Core::UIPopupBase {
public:
    virtual void Show(const std::string& /*title*/, const std::string& /*content*/) {}

    void OnCustomShow(const Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override { PressClose(); }

    void PressOk();
    void PressClose();
    ENGINE_ACTIONS(UIYesNoMessageBoxPopupBase, PressOk, PressClose)

protected:
    // Kept after a click; the next show replaces it.
    std::function<void()> _okAction;
};

}  // namespace Korvane::MiniPopup::Popup
