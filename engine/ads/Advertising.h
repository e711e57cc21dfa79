#pragma once
// Start-up of the advertising interface.
#include <functional>

namespace engine {

class Advertising {
public:
    // Initialises the current provider; `done` runs when it is ready (from the frame loop).
    static void Initialize(std::function<void()> done = {});
    static bool initialized();
};

}  // namespace engine
