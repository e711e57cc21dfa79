#include "game/scene/Pet.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

ENGINE_REGISTER_COMPONENT(Pet)

void Pet::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void Pet::Update() {
    const float now = engine::Time::time();
    if (now <= nextMove) return;
    nextMove = now + engine::Random::Range(MIN_PAUSE, MAX_PAUSE);
    Move();
}

void Pet::Move() {
    const int coin = engine::Random::Range(0, 2);
    const engine::Vector3 at = transform().position();
    // Past the left end it must come back; past the right end, or on a 0, it goes left.
    const float direction = at.x < LEFT ? 1.0f : (at.x > RIGHT || coin == 0 ? -1.0f : 1.0f);
    const float step = engine::Random::Range(DISTANCE * 0.5f, DISTANCE * 1.5f);
    // The picture faces left: mirrored to walk right.
    if (spriteRenderer) spriteRenderer->flipX = direction > 0;
    engine::Tweens::Move(transform(), {at.x + step * direction, at.y, at.z}, MOVE_TIME);
}
