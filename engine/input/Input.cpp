/*
 * Collects events in a queue and turns them, in BeginFrame, into the state that the getters read.
 * Down and up flags last until the next BeginFrame, while held keys, pointer position, focus and
 * quit carry over. Pointer events also go on to EventSystem as they are met, and the key handler
 * runs after the whole queue. Everything lives in a slot of the current EngineContext.
 */
#include "engine/input/Input.h"

#include <set>

#include "engine/core/EngineContext.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct InputState {
    std::vector<InputEvent> queued;
    // A key can be in several sets: one pressed and released between two frames is in down and up
    // but not in held.
    std::set<Key> held, down, up;
    bool pointerHeld = false, pointerDown = false, pointerUp = false, quit = false, focused = true;
    Vector2 pointer;
    std::function<void()> keyHandler;
};

InputState& State() { return EngineContext::Current().Slot<InputState>(); }

}  // namespace

bool Input::GetKey(Key key) { return State().held.contains(key); }
bool Input::GetKeyDown(Key key) { return State().down.contains(key); }
bool Input::GetKeyUp(Key key) { return State().up.contains(key); }
// Takes the press, so later GetKeyDown calls this frame return false; held and up stay as they
// are.
void Input::UseKeyDown(Key key) { State().down.erase(key); }
bool Input::GetPointer() { return State().pointerHeld; }
bool Input::GetPointerDown() { return State().pointerDown; }
bool Input::GetPointerUp() { return State().pointerUp; }
Vector2 Input::pointerPosition() { return State().pointer; }
bool Input::quitRequested() { return State().quit; }
bool Input::hasFocus() { return State().focused; }

void Input::Queue(const InputEvent& event) { State().queued.push_back(event); }

void Input::SetKeyHandler(std::function<void()> handler) { State().keyHandler = std::move(handler); }

void Input::BeginFrame() {
    InputState& s = State();
    s.down.clear();
    s.up.clear();
    s.pointerDown = s.pointerUp = false;
    // The loop walks a vector of its own, so an event queued by a handler cannot invalidate its
    // iterators.
    std::vector<InputEvent> events;
    events.swap(s.queued);  // handlers may queue more; those wait for the next frame
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::KeyDown:
                // The insert fails for a key already held, so repeated KeyDown events do not count
                // as new presses.
                if (s.held.insert(e.key).second) s.down.insert(e.key);
                break;
            case InputEvent::Type::KeyUp:
                s.held.erase(e.key);
                s.up.insert(e.key);
                break;
            case InputEvent::Type::Back:  // a press of the back key, released at once
                // Escape never enters held here, so no later KeyUp is needed to clear it.
                s.down.insert(Key::Escape);
                s.up.insert(Key::Escape);
                break;
            case InputEvent::Type::PointerDown:
                // The state is set before EventSystem is told, so code it runs already sees this
                // press and position.
                s.pointerHeld = s.pointerDown = true;
                s.pointer = e.position;
                EventSystem::PointerDown(e.position);
                break;
            case InputEvent::Type::PointerUp:
                s.pointerHeld = false;
                s.pointerUp = true;
                s.pointer = e.position;
                EventSystem::PointerUp(e.position);
                break;
            case InputEvent::Type::PointerMove:
                s.pointer = e.position;
                EventSystem::PointerMove(e.position);
                break;
            // Nothing here clears the flag, so a quit request stays up across frames.
            case InputEvent::Type::Quit: s.quit = true; break;
            case InputEvent::Type::FocusLost: s.focused = false; break;
            case InputEvent::Type::FocusGained: s.focused = true; break;
        }
    }
    // Runs on every frame, with or without events, so the handler has to ask which keys went down.
    // Calling through a copy keeps the function alive if SetKeyHandler replaces it midway.
    if (s.keyHandler) {
        const auto handler = s.keyHandler;  // it may replace itself
        handler();
    }
}

}  // namespace engine
