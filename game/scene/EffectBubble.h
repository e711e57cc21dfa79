#pragma once
// A soft breathing of its object's scale, paused while the object is hidden.
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class EffectBubble : public engine::Component {
public:
    static constexpr float SMALLEST = 0.95f, LARGEST = 1.0f, BREATH_TIME = 1.0f;

    engine::Tween descr;  // the one looping tween, made at the first enabling

    void OnEnable() override;
    void OnDisable() override;
};
