/*
 * Keeps the screen size and an optional safe area in the engine context, so a rebuilt context
 * starts again from the defaults.
 */
#include "engine/platform/Screen.h"

#include <optional>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
};

ScreenState& State() { return EngineContext::Current().Slot<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

Rect Screen::safeArea() {
    // Without a set area the result follows the current size; a set one stays unchanged when
    // SetSize runs later.
    const ScreenState& s = State();
    return s.safeArea ? *s.safeArea : Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // At least 1, so that code dividing by the size, as Camera does, never meets zero.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }

}  // namespace engine
