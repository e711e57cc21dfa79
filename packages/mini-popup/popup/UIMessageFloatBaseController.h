#pragma once
// A banner that shows a short message for a while and goes away by itself. A show while it is
// up replaces the message and restarts the time.
#include <string>

#include "engine/scene/Component.h"

namespace Korvane::MiniPopup::Popup {

class UIMessageFloatBaseController : public engine::Component {
public:
    static constexpr float DEFAULT_TIMER = 1.5f;

    // The game time at which the banner goes away.
    float timeOut = 0;

    virtual void Show(const std::string& msg, float timer = DEFAULT_TIMER);
    void Hide();
    ENGINE_ACTIONS(UIMessageFloatBaseController, Hide)

    void Update() override;
};

}  // namespace Korvane::MiniPopup::Popup
