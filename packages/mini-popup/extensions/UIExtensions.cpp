/*
 * Moves one edge of a rectangle by rewriting one coordinate of a corner offset and reading the
 * other back unchanged. A null rectangle is logged as an error and otherwise ignored.
 */
#include "packages/mini-popup/extensions/UIExtensions.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"

namespace Korvane::MiniPopup::Extensions {
namespace {

bool Present(const engine::RectTransform* rectTransform) {
    if (!rectTransform) engine::Log::Error("[UIManager] RectTransform null");
    return rectTransform != nullptr;
}

}  // namespace

void UIExtensions::SetLeft(engine::RectTransform* rectTransform, float left) {
    if (Present(rectTransform)) rectTransform->SetOffsetMin({left, rectTransform->offsetMin().y});
}

// The offset grows rightwards while the inset grows inwards, hence the sign: a right inset of 10
// is stored as x = -10. SetTop negates for the same reason.
void UIExtensions::SetRight(engine::RectTransform* rectTransform, float right) {
    if (Present(rectTransform)) rectTransform->SetOffsetMax({-right, rectTransform->offsetMax().y});
}

void UIExtensions::SetTop(engine::RectTransform* rectTransform, float top) {
    if (Present(rectTransform)) rectTransform->SetOffsetMax({rectTransform->offsetMax().x, -top});
}

void UIExtensions::SetBottom(engine::RectTransform* rectTransform, float bottom) {
    if (Present(rectTransform)) rectTransform->SetOffsetMin({rectTransform->offsetMin().x, bottom});
}

}  // namespace Korvane::MiniPopup::Extensions
