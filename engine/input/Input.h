#pragma once
// Per-frame input queries. Events queued before a frame are applied at its start, in order:
// key and pointer state change, pointer presses and releases go through the hit test to the
// interface (button clicks run then), and the "down"/"up" queries answer true for that frame.
// The back key (Android back, Escape on desktop) reads as Key::Escape.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool BackKeyDown() { return GetKeyDown(Key::Escape); }
    // Takes this frame's press of the key: what reads it later in the frame sees none (a screen
    // over the game answers the back key before the game's own handlers).
    static void UseKeyDown(Key key);

    // The main pointer (mouse button or first finger).
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static Vector2 pointerPosition();

    // Adds an event for the next frame (backends, the headless driver, tests).
    static void Queue(const InputEvent& event);
    // Whether a Quit event arrived (the window was closed).
    static bool quitRequested();
    // Whether the window has the player's attention (true until a FocusLost arrives).
    static bool hasFocus();

    // Engine use: applies the queued events at the start of a frame.
    static void BeginFrame();
    // Runs at the end of that input step, after the clicks, so that a key acts on the frame
    // and at the moment a tap would; an empty one removes it.
    static void SetKeyHandler(std::function<void()> handler);
};

}  // namespace engine
