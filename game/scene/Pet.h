#pragma once
// The king's pet: every few seconds it wanders a little to the left or the right, turning
// back at the ends of its stretch of floor.
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Pet : public engine::Component {
public:
    static constexpr float MIN_PAUSE = 2.0f, MAX_PAUSE = 4.0f;  // seconds between moves
    static constexpr float MOVE_TIME = 1.0f;

    float LEFT = -1.5f;
    float RIGHT = 0.64f;
    float DISTANCE = 1.0f;
    float nextMove = 0;  // game time of the next move
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    ENGINE_FIELDS(Pet, LEFT, RIGHT, DISTANCE, spriteRenderer)

    // One wander step.
    void Move();

    void Awake() override;
    void Update() override;
};
