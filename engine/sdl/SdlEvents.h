#pragma once
// What an SDL event means to the engine: the left mouse button and its motion act as the
// finger, at the window position mapped through the letterbox into screen pixels; keys become
// the engine's keys (Escape, and Android's back, read as the back key); closing the window is
// a quit. Anything else means nothing.
#include <optional>

#include <SDL_events.h>

#include "engine/input/InputEvent.h"
#include "engine/sdl/Letterbox.h"

namespace engine {

class SdlEvents {
public:
    // `window` maps window coordinates (those of mouse events) to the screen.
    static std::optional<InputEvent> Translate(const SDL_Event& event, const Letterbox& window);
    static Key KeyOf(SDL_Keycode key);
};

}  // namespace engine
