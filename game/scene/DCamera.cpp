/*
 * Chases the target by setting the velocity of a kinematic body, which Start finds or creates.
 * Update does nothing while either is absent, and clears the velocity within maxDistance, as the
 * body would otherwise keep moving.
 */
#include "game/scene/DCamera.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/Utils.h"

ENGINE_REGISTER_COMPONENT(DCamera)

void DCamera::Start() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
    rb = Utils::GetOrCreateComponent<engine::Rigidbody2D>(gameObject());
    rb->SetKinematic(true);
    rb->gravityScale = 0;
}

void DCamera::Update() {
    if (!target || !rb) return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = target->transform().position();
    const float distance = engine::Vector3::Distance(here, there);
    if (distance <= maxDistance) {
        rb->velocity = {};
        return;
    }
    // Dividing by the distance gives the vector the length `speed` however far away the target is.
    vectorToTarget = (there - here) * speed / distance;
    rb->velocity = vectorToTarget.xy();
}

void DCamera::MoveTo(const engine::GameObject& to) {
    const engine::Vector3 at = to.transform().position();
    transform().SetPosition({at.x, at.y, transform().position().z});
}
