#pragma once
// The day bar: a filled image gliding toward the fill its owner asks for, dropping five times
// faster than it rises.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class FillImageProgressbar : public engine::Component {
public:
    static constexpr float SHRINK_FACTOR = 5.0f;

    float FILL_SPEED = 0.2f;  // per second
    float fillTarget = 0;     // 0 to 1, written by the owner
    engine::Ref<engine::Image> img;
    ENGINE_FIELDS(FillImageProgressbar, FILL_SPEED, fillTarget, img)

    void Start() override;
    void Update() override;
};
