/*
 * Keeps a number within its limits and shows it through the horizontal anchors of the fill and
 * handle. Both setters clamp, store and redraw; SetValue also notifies, and stops early when
 * nothing changed.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // std::clamp needs ordered limits, while minValue may be the larger: from 10 to 0, a value of
    // 2.5 is kept and normalizes to 0.75.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float clamped = Clamp(v);
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    UpdateVisuals();
}

// Equal limits would divide by zero.
float Slider::normalizedValue() const { return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue); }

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::Awake() {
    Selectable::Awake();
    SetValueWithoutNotify(value);
}

}  // namespace engine
