#pragma once
// A follower that chases a target through its physics body once it is farther than
// `maxDistance`, and stops when it is near.
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float maxDistance = 4.0f;
    float speed = 25.0f;
    ENGINE_FIELDS(DCamera, target, maxDistance, speed)

    engine::Vector3 vectorToTarget;  // the last velocity set
    engine::Ref<engine::Rigidbody2D> rb;

    // Jumps to the target's x and y, keeping its own depth.
    void MoveTo(const engine::GameObject& target);

    void Start() override;
    void Update() override;
};
