/*
 * Moves the cloud left at a steady speed and, once it passes LEFT_EDGE, puts it back at RIGHT_EDGE
 * at the same height with a newly drawn speed.
 */
#include "game/scene/Cloud.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Cloud)

void Cloud::NewSpeed() { speed = DEFAULT_SPEED * engine::Random::Range(0.75f, 1.25f); }

void Cloud::Start() { NewSpeed(); }

void Cloud::Update() {
    transform().Translate({-speed * engine::Time::deltaTime(), 0, 0});
    const engine::Vector3 at = transform().position();
    if (at.x < LEFT_EDGE) {
        NewSpeed();
        transform().SetPosition({RIGHT_EDGE, at.y, 0});
    }
}
