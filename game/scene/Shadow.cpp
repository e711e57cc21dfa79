/*
 * Copies the target's position every frame; without a target the object stays put.
 */
#include "game/scene/Shadow.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Shadow)

void Shadow::Update() {
    if (target) transform().SetPosition(target->position());
}
