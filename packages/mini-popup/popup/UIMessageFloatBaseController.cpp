/*
 * Show activates the object and sets a deadline, and the first Update past that deadline
 * deactivates it again.
 */
#include "packages/mini-popup/popup/UIMessageFloatBaseController.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace Korvane::MiniPopup::Popup {

void UIMessageFloatBaseController::Show(const std::string&, float timer) {
    gameObject().SetActive(true);
    // Shown at 10 s with a timer of 1.5, the banner hides on the first update after 11.5.
    timeOut = engine::Time::time() + timer;
}

void UIMessageFloatBaseController::Hide() { gameObject().SetActive(false); }

void UIMessageFloatBaseController::Update() {
    if (timeOut < engine::Time::time()) Hide();
}

ENGINE_REGISTER_COMPONENT(UIMessageFloatBaseController)

}  // namespace Korvane::MiniPopup::Popup
