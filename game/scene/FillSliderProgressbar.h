#pragma once
// The reward bar: a slider gliding toward the value its owner asks for, dropping fifteen
// times faster than it rises.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"

class FillSliderProgressbar : public engine::Component {
public:
    static constexpr float SHRINK_FACTOR = 15.0f;

    float FILL_SPEED = 0.2f;  // per second
    float fillTarget = 0;
    engine::Ref<engine::Slider> slider;
    ENGINE_FIELDS(FillSliderProgressbar, FILL_SPEED, fillTarget, slider)

    void Start() override;
    void Update() override;
};
