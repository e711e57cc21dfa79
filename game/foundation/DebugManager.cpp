/*
 * Registers the marker component with the engine and adds no behaviour.
 */
#include "game/foundation/DebugManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(DebugManager)
