#pragma once
// What a popup that a turn may wait on needs of the game screen, and no more: to hand the turn
// back as it closes. Only the popup the turn waits on releases it (Gameplay::ReleaseTurn).
namespace engine {
class Component;
}

namespace TurnRelease {

void From(const engine::Component& popup);

}  // namespace TurnRelease
