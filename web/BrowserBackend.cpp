#include "web/BrowserBackend.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "web/BrowserPage.h"

namespace web {

bool BrowserBackend::Start() {
    SetKeepsPlace(false);  // the page places the canvas
    if (!SdlWindowBackend::Start()) return false;
    SdlWindowBackend::SetTargetFrameRate(0);
    FitViewport();
    return true;
}

void BrowserBackend::PollEvents() {
    FitViewport();
    SdlWindowBackend::PollEvents();
}

// Checked every frame: a phone turned, a window resized or the address bar hidden changes the
// viewport without a word to the game.
void BrowserBackend::FitViewport() {
    const engine::Vector2 viewport = ViewportSize();
    const Insets page = SafeAreaInsets();
    const engine::ViewportInsets insets{page.top, page.right, page.bottom, page.left};
    if (viewport == viewport_ && insets.top == insets_.top && insets.right == insets_.right &&
        insets.bottom == insets_.bottom && insets.left == insets_.left)
        return;
    viewport_ = viewport;
    insets_ = insets;
    SDL_SetWindowSize(window(), static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)));
    const auto fit =
        engine::PortraitFit::Of(viewport, insets, {engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT});
    engine::Screen::SetSize(fit.width, fit.height);
    engine::Screen::SetSafeArea(fit.safeArea);
}

}  // namespace web
