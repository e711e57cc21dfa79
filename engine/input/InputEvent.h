#pragma once
// One thing the player did, as the platform backend (or the headless driver) reports it.
// Pointer positions are screen pixels with the origin at the lower-left corner.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Back, Quit, FocusLost, FocusGained };

    Type type = Type::PointerMove;
    Vector2 position;
    Key key = Key::Unknown;

    static InputEvent PointerDown(Vector2 p) { return {Type::PointerDown, p, Key::Unknown}; }
    static InputEvent PointerUp(Vector2 p) { return {Type::PointerUp, p, Key::Unknown}; }
    static InputEvent PointerMove(Vector2 p) { return {Type::PointerMove, p, Key::Unknown}; }
    static InputEvent KeyDown(Key k) { return {Type::KeyDown, {}, k}; }
    static InputEvent KeyUp(Key k) { return {Type::KeyUp, {}, k}; }
    static InputEvent Back() { return {Type::Back, {}, Key::Escape}; }
    static InputEvent Quit() { return {Type::Quit, {}, Key::Unknown}; }
    // The window went behind another or was minimised, and came back.
    static InputEvent FocusLost() { return {Type::FocusLost, {}, Key::Unknown}; }
    static InputEvent FocusGained() { return {Type::FocusGained, {}, Key::Unknown}; }
};

}  // namespace engine
