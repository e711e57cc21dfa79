#pragma once
// The SDL2 window inside a page: the canvas follows the page's viewport (a phone's whole
// screen), the screen takes the viewport's shape when it is taller than the reference frame
// and is letterboxed otherwise, and the safe area comes from the page's insets. The browser
// paces the frames, so the backend never waits.
#include "engine/platform/PortraitFit.h"
#include "engine/sdl/SdlWindowBackend.h"

namespace web {

class BrowserBackend : public engine::SdlWindowBackend {
public:
    bool Start() override;
    void PollEvents() override;
    void SetTargetFrameRate(int) override { SdlWindowBackend::SetTargetFrameRate(0); }

private:
    void FitViewport();

    engine::Vector2 viewport_;
    engine::ViewportInsets insets_;
};

}  // namespace web
