#pragma once
// Turns its object steadily about the view axis.
#include "engine/scene/Component.h"

class Rotate : public engine::Component {
public:
    float speed = 1.0f;  // degrees per second
    ENGINE_FIELDS(Rotate, speed)

    void Update() override;
};
