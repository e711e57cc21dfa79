#pragma once
// A value between minValue and maxValue. The fill rectangle, when set, spans the filled part
// (its right anchor follows the value), and the handle rectangle sits at the value.
#include "engine/scene/Event.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // Read it freely; change it with SetValue, which keeps it in range and moves the fill.
    float value = 0;
    ENGINE_DERIVED_FIELDS(Slider, Selectable, minValue, maxValue, wholeNumbers, value, fillRect, handleRect,
                          onValueChanged)

    // Clamped to the range (and rounded with wholeNumbers); onValueChanged runs when it changes.
    void SetValue(float value);
    // Without onValueChanged.
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void Awake() override;

private:
    float Clamp(float value) const;
    void UpdateVisuals();
};

}  // namespace engine
