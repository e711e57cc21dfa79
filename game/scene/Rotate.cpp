/*
 * Scales the turn by frame length, keeping its pace at any frame rate.
 */
#include "game/scene/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Rotate)

void Rotate::Update() { transform().Rotate(speed * engine::Time::deltaTime()); }
