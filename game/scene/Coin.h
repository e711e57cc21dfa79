#pragma once
// A coin of the treasure pile: dropped from above when gold grows, it lands, bounces twice
// and rests.
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"

class Coin : public engine::Component {
public:
    static constexpr float MAX_HEIGHT = 7.0f;
    static constexpr float MAX_FALL_TIME = 1.4f;  // for the whole MAX_HEIGHT
    static constexpr float BOUNCE_RATIO = 0.25f;
    static constexpr int BOUNCES = 2;
    static constexpr float MAX_TILT = 45.0f;

    // Drops the coin; a coin still falling starts over.
    void Fall();
    engine::Routine IEFall();

private:
    engine::RoutineHandle falling_;
};
