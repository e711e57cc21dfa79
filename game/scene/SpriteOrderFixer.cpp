/*
 * Sets the order at start, 100 below what GameSystem gives for the transform; moving the object
 * later does not update it.
 */
#include "game/scene/SpriteOrderFixer.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/kingdom/GameSystem.h"

ENGINE_REGISTER_COMPONENT(SpriteOrderFixer)

void SpriteOrderFixer::Start() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->sortingOrder = GameSystem::GetSortingOrder(transform()) + ORDER_OFFSET;
}
