/*
 * Turns one SDL event into at most one engine event and keeps no state between calls. Translate
 * picks the case by event type, sends pointer positions through the letterbox and looks keys up
 * with KeyOf. An empty result means that the event is to be passed over.
 */
#include "engine/sdl/SdlEvents.h"

namespace engine {
namespace {

Vector2 At(int x, int y, const Letterbox& window) {
    return window.ToScreen({static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

Key SdlEvents::KeyOf(SDL_Keycode key) {
    // Letters, digits and function keys are mapped by offset, so each group must stay consecutive
    // and in order in Key: SDLK_c is 2 past SDLK_a and becomes the key 2 past Key::A.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        default: return Key::Unknown;
    }
}

std::optional<InputEvent> SdlEvents::Translate(const SDL_Event& event, const Letterbox& window) {
    switch (event.type) {
        case SDL_QUIT: return InputEvent::Quit();
        case SDL_MOUSEBUTTONDOWN:
            // Other buttons are dropped on press and on release alike, so the engine sees no
            // release without its press.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent::PointerDown(At(event.button.x, event.button.y, window));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent::PointerUp(At(event.button.x, event.button.y, window));
        case SDL_MOUSEMOTION: return InputEvent::PointerMove(At(event.motion.x, event.motion.y, window));
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Minimizing can bring both events, so FocusLost may arrive twice in a row.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: return InputEvent::FocusLost();
                case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent::FocusGained();
                default: return std::nullopt;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return std::nullopt;  // a held key is one press
            const Key key = KeyOf(event.key.keysym.sym);
            if (key == Key::Unknown) return std::nullopt;
            return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key);
        }
        default: return std::nullopt;
    }
}

}  // namespace engine
