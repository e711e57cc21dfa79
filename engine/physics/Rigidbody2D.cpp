/*
 * Moves the enabled bodies by their velocities, with gravity applied to the velocity before the
 * position so that each step uses the new speed. OnEnable and OnDisable keep the list that Step
 * walks.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

struct EnabledBodies {
    std::vector<Rigidbody2D*> bodies;
};

std::vector<Rigidbody2D*>& Enabled() { return EngineContext::Current().Slot<EnabledBodies>().bodies; }

}  // namespace

void Rigidbody2D::Step(float dt) {
    // A copy, so a change to the enabled list cannot invalidate this loop.
    std::vector<Rigidbody2D*> bodies = Enabled();
    for (Rigidbody2D* body : bodies) {
        if (body->bodyType == BodyType::Static || !body->isActiveAndEnabled()) continue;
        // From rest with scale 1 and dt 0.1, velocity y becomes -0.981 and the body drops 0.0981
        // in this same step.
        if (body->bodyType == BodyType::Dynamic) body->velocity += GRAVITY * (body->gravityScale * dt);
        Transform& t = body->transform();
        t.SetPosition(t.position() + Vector3(body->velocity * dt));
        t.SetRotation(t.rotation() + body->angularVelocity * dt);
    }
}

void Rigidbody2D::OnEnable() { Enabled().push_back(this); }
void Rigidbody2D::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine
