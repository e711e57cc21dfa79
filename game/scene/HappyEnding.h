#pragma once
// The happy-ending caption: each time it is shown it rises into view, stays long enough to be
// read, rises away fading, and puts itself back in the pool. The game screen shows it on a layer
// of its own above the popups and their dimming.
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"

class HappyEnding : public engine::Component {
public:
    static constexpr float MOVE_TIME = 2.0f;
    static constexpr float SHOWN_TIME = 5.0f;  // from the start until it begins to leave
    static constexpr float START_Y = 2.0f, SHOWN_Y = 3.0f, END_Y = 4.0f;

    engine::Ref<engine::RichText> txt;

    void OnEnable() override;

private:
    engine::Routine IEPlay();
};
