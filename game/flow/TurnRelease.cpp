/*
 * Passes the closing popup on to Gameplay, sparing callers its header.
 */
#include "game/flow/TurnRelease.h"

#include "game/flow/Gameplay.h"

namespace TurnRelease {

void From(const engine::Component& popup) { Gameplay::ReleaseTurn(popup); }

}  // namespace TurnRelease
