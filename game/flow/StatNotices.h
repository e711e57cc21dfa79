#pragma once
// The notices of a stat change beside the counters: "+10" in green or "-30" in red slides in
// from the left at its height, stays two seconds and slides on as it fades. A notice shown
// again starts over. In the sign form (a comfort setting) the text carries an arrow and the
// sign in the panel's ink, legible without colour. The routines run on the host, the game screen.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/core/Color.h"
#include "engine/scene/Ref.h"

class StatNotices {
public:
    // Shown a little inside the left edge, so that its frame, icon and sign are whole.
    static constexpr float START_X = -4.37f, SHOWN_X = -2.9f, LEAVE_X = -2.0f;
    static constexpr float MOVE_TIME = 0.5f, SHOWN_TIME = 2.0f;
    static constexpr engine::Color SIGN_COLOR = engine::Color::FromBytes(59, 40, 32);  // the panel's ink

    explicit StatNotices(engine::Component& host) : host_(host) {}

    // Starts showing `value` on `notice` at `positionY`, without waiting; a showing of the
    // same notice still under way is stopped first, so it cannot pull the new one away.
    void Start(const engine::Ref<engine::GameObject>& notice, float positionY, std::int32_t value);
    // One showing, to its end.
    static engine::Routine Show(engine::Ref<engine::GameObject> notice, float positionY, std::int32_t value);
    // "+10" / "-30", or "↑ +10" / "↓ −30" in the sign form.
    static std::string Text(std::int32_t value, bool signs);
    // Fully transparent, as before any change.
    static void Hide(const engine::Ref<engine::GameObject>& notice);

private:
    engine::Component& host_;
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::RoutineHandle>> shown_;
};
