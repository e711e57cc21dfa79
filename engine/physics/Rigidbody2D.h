#pragma once
// A minimal 2D body: dynamic bodies fall with gravity and move with their velocity, kinematic
// bodies only move with their velocity, static ones stay. Bodies move right after the Update
// step of each frame. There are no collisions.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumNames.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    static constexpr Vector2 GRAVITY{0, -9.81f};

    BodyType bodyType = BodyType::Dynamic;
    Vector2 velocity;
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    ENGINE_FIELDS(Rigidbody2D, bodyType, velocity, angularVelocity, gravityScale)

    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) { bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic; }

    // Moves every body of the active objects by one step.
    static void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BodyType, Dynamic, Kinematic, Static)
