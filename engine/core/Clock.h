#pragma once
// Where the length of each frame comes from.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds to advance the game for the frame about to start.
    virtual double NextDelta() = 0;
};

}  // namespace engine
