#include "web/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "web/BrowserPage.h"

namespace web {
namespace {

constexpr int GAME_SCENE_INDEX = 1;
constexpr std::size_t FRAMES_PER_REPORT = 120;

struct Loop {
    std::unique_ptr<engine::Application> application;
    bool frameStats = false;
    bool titleReported = false;
    std::vector<double> frameMs;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

// Median, 95th percentile and worst of the frames since the last report, on standard error
// (the console), so the bot's lines on standard output stay alone there.
void ReportFrames(std::vector<double>& frames) {
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) { return frames[static_cast<std::size_t>(share * (frames.size() - 1))]; };
    std::fprintf(stderr, "[vellmora] frame ms over %zu frames: median %.2f, p95 %.2f, max %.2f\n", frames.size(),
                 at(0.5), at(0.95), frames.back());
    frames.clear();
}

void Frame() {
    Loop& loop = TheLoop();
    const double begin = PageTimeMs();
    loop.application->RunFrame();
    const double end = PageTimeMs();
    if (!loop.titleReported && engine::SceneManager::GetActiveScene().buildIndex() == GAME_SCENE_INDEX) {
        loop.titleReported = true;
        std::fprintf(stderr, "[vellmora] title drawn %.0f ms after the page began to load\n", end);
    }
    if (loop.frameStats) {
        loop.frameMs.push_back(end - begin);
        if (loop.frameMs.size() >= FRAMES_PER_REPORT) ReportFrames(loop.frameMs);
    }
    if (engine::Application::isQuitting()) {
        emscripten_cancel_main_loop();
        std::fprintf(stderr, "[vellmora] exit %d\n", engine::Application::exitCode());
        engine::Application::ResetEngine();
        loop.application.reset();
    }
}

}  // namespace

void RunInBrowser(std::unique_ptr<engine::Application> application, bool frameStats) {
    Loop& loop = TheLoop();
    loop.application = std::move(application);
    loop.frameStats = frameStats;
    // 0: at the page's own refresh rate; true: main() ends here, the frames run on.
    emscripten_set_main_loop(Frame, 0, true);
    __builtin_unreachable();
}

}  // namespace web
