/*
 * Sends a message to the engine log first, then appends it to the on-screen text if one is
 * attached.
 */
#include "game/foundation/Debug1.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(Debug1)

void Debug1::Awake() { Instance = this; }

void Debug1::Log(std::string_view message) {
    engine::Log::Info(message);
    if (Debug1* debug = Instance.get(); debug && debug->txtDebug) debug->txtDebug->text += "\n" + std::string(message);
}
