#pragma once
// The frame loop handed to the browser: one frame per animation frame of the page, so the
// page stays responsive and the game pauses with a hidden tab. Also the page's own figures:
// when the title is first drawn, and with ?frameStats=1 the time the frames take.
#include <memory>

#include "engine/platform/Application.h"

namespace web {

// Takes the application for the rest of the page's life; does not return to the caller (the
// browser calls the frames from now on).
[[noreturn]] void RunInBrowser(std::unique_ptr<engine::Application> application, bool frameStats);

}  // namespace web
