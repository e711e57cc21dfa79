/*
 * Starts one endless, linear up-and-down glide whose leg time is random, so that several boats do
 * not rock in step.
 */
#include "game/scene/Boat.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

ENGINE_REGISTER_COMPONENT(Boat)

void Boat::Start() {
    engine::Tweens::MoveY(transform(), transform().position().y + MOVE_UP_DOWN_RANGE,
                          engine::Random::Range(0.75f, 1.0f))
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
