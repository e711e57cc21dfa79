#pragma once
// Where the window was when the game last closed, kept in the preferences so the next run
// opens it there. A stored place is used only when it is large enough to play in and its
// top-left corner lies on a display that is there now; otherwise the window opens centred at
// its default size.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct WindowPlace {
    static constexpr int MIN_SIZE = 200;  // smaller would be a window no one can play in
    static constexpr const char* KEY_X = "windowX";
    static constexpr const char* KEY_Y = "windowY";
    static constexpr const char* KEY_WIDTH = "windowWidth";
    static constexpr const char* KEY_HEIGHT = "windowHeight";

    int x = 0, y = 0, width = 0, height = 0;

    // The stored place, if there is one fit for these displays (their bounds in the desktop's
    // coordinates).
    static std::optional<WindowPlace> Stored(const std::vector<Rect>& displays);
    void Store() const;

    bool operator==(const WindowPlace&) const = default;
};

}  // namespace engine
