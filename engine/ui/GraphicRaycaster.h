#pragma once
// Lets a canvas take touches. A canvas without an enabled raycaster ignores them, which is how
// the game switches touch detection off.
#include "engine/scene/Component.h"

namespace engine {

class GraphicRaycaster : public Component {};

}  // namespace engine
