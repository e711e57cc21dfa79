/*
 * Reads the window's place from four preference numbers and writes it back to them.
 */
#include "engine/sdl/WindowPlace.h"

#include "engine/preferences/Preferences.h"

namespace engine {

std::optional<WindowPlace> WindowPlace::Stored(const std::vector<Rect>& displays) {
    // All four numbers must be there; a partly stored place is ignored.
    for (const char* key : {KEY_X, KEY_Y, KEY_WIDTH, KEY_HEIGHT})
        if (!Preferences::HasKey(key)) return std::nullopt;
    const WindowPlace place{Preferences::GetInt(KEY_X), Preferences::GetInt(KEY_Y), Preferences::GetInt(KEY_WIDTH),
                            Preferences::GetInt(KEY_HEIGHT)};
    if (place.width < MIN_SIZE || place.height < MIN_SIZE) return std::nullopt;
    const Vector2 corner{static_cast<float>(place.x), static_cast<float>(place.y)};
    // Only the top-left corner is tested, so the window may reach beyond the display's other
    // edges.
    for (const Rect& display : displays)
        if (display.Contains(corner)) return place;
    return std::nullopt;  // the display it was on has gone
}

void WindowPlace::Store() const {
    Preferences::SetInt(KEY_X, x);
    Preferences::SetInt(KEY_Y, y);
    Preferences::SetInt(KEY_WIDTH, width);
    Preferences::SetInt(KEY_HEIGHT, height);
}

}  // namespace engine
