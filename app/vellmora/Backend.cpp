#include "Backend.h"

#include "engine/platform/HeadlessBackend.h"
#include "engine/sdl/ScreenshotBackend.h"
#include "engine/sdl/SdlWindowBackend.h"
#ifdef __EMSCRIPTEN__
#include "web/BrowserBackend.h"
#endif

std::unique_ptr<engine::PlatformBackend> CreateBackend(const Flags& flags) {
    // A screenshot is taken headless, on the fixed clock, whether or not --headless is given.
    if (flags.screenshot) return std::make_unique<engine::ScreenshotBackend>(*flags.screenshot, flags.at.value_or(0));
    if (flags.headless) return std::make_unique<engine::HeadlessBackend>();
#ifdef __EMSCRIPTEN__
    // In a page the bot runs in one go, with nothing shown until it ends: headless, as the
    // desktop's --headless bot, line for line.
    if (flags.autoplay) return std::make_unique<engine::HeadlessBackend>();
    return std::make_unique<web::BrowserBackend>();
#endif
    return std::make_unique<engine::SdlWindowBackend>();
}
