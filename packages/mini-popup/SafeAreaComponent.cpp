/*
 * Converts the safe area the UI manager holds into anchors, which are fractions of the parent, by
 * dividing by the screen size.
 */
#include "packages/mini-popup/SafeAreaComponent.h"

#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "packages/mini-popup/UIManager.h"

namespace Korvane::MiniPopup {

// Browsers too: the page reads the screen's insets (env(safe-area-inset-*)) into the safe area.
void SafeAreaComponent::UpdateSafeArea() {
    if (!rectTransform) rectTransform = gameObject().rectTransform();
    if (!rectTransform) return;
    const engine::Rect area = UIManager::SafeArea();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // On a screen 2000 high, an area with y 50 and height 1900 gives anchors from 0.025 to 0.975.
    rectTransform->SetAnchorMin({area.x / width, area.y / height});
    rectTransform->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

ENGINE_REGISTER_COMPONENT(SafeAreaComponent)

}  // namespace Korvane::MiniPopup
