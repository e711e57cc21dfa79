#pragma once
// A boat rocking gently up and down on the sea.
#include "engine/scene/Component.h"

class Boat : public engine::Component {
public:
    float MOVE_UP_DOWN_RANGE = 0.04f;
    ENGINE_FIELDS(Boat, MOVE_UP_DOWN_RANGE)

    void Start() override;
};
