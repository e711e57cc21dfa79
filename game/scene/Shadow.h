#pragma once
// Keeps its object on a target's position.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Shadow : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    ENGINE_FIELDS(Shadow, target)

    void Update() override;
};
