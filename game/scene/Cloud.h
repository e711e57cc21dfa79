#pragma once
// A cloud drifting left across the sky, coming back from the right at its own pace.
#include "engine/scene/Component.h"

class Cloud : public engine::Component {
public:
    static constexpr float LEFT_EDGE = -4.0f, RIGHT_EDGE = 4.0f;

    float DEFAULT_SPEED = 0.04f;
    float speed = 0.02f;  // units per second
    ENGINE_FIELDS(Cloud, DEFAULT_SPEED, speed)

    void Start() override;
    void Update() override;

private:
    void NewSpeed();
};
