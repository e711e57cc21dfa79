// One frame of the game screen as the window shows it at 60 fps, while the autoplay bot plays
// through questions, answers, notices, coins, popups, day and night in a city of 600 people:
// the frame's update (input, components, routines, tweens) alone, with the list of what to
// draw, and with its drawing by the SDL backend's software renderer, offscreen, at the
// window's default 540 x 960 and at the 1080 x 1920 of a screenshot; and the title of a first
// start, with its language popup, at both sizes. The goal is at most 2 ms of CPU per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/FrameRenderer.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/storage/DataFolder.h"
#include "game/flow/Autoplay.h"
#include "game/flow/Gameplay.h"

namespace {

constexpr int WARM_UP_FRAMES = 600;  // into play, the first pictures rasterised

// The game scene at `width` x 16:9, in play by the wise bot, with a fresh save.
class Playing {
public:
    explicit Playing(int width, bool play = true) : width_(width) {
        engine::Log::SetEcho(false);
        folder_ = (std::filesystem::temp_directory_path() / "vellmora-bench-XXXXXX").string();
        if (!mkdtemp(folder_.data())) return;
        engine::DataFolder::Set(folder_);
        engine::Preferences::Load();
        engine::Random::Seed(1);
        driver_ = std::make_unique<engine::HeadlessDriver>(
            engine::HeadlessDriver::Options{std::string(VELLMORA_SOURCE_DIR) + "/resources", width, height()});
        engine::TextMeasurer::Install(std::make_unique<engine::FontMeasurer>());
        driver_->LoadScene(0);
        driver_->Step(2);
        if (!play) return;
        Gameplay::Instance->kingdomStat->people = 600;  // a city with most of its houses
        Gameplay::Instance->kingdomStat->gold = 1800;
        bot_ = std::make_unique<Autoplay>(
            *driver_, Autoplay::Options{.policy = AutoplayPolicy::Kind::Wise, .days = 1000}, lines_);
        for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) bot_->Step();
    }
    ~Playing() {
        bot_.reset();
        driver_.reset();
        engine::TextMeasurer::Install(nullptr);
        std::filesystem::remove_all(folder_);
    }

    bool ready() const { return bot_ != nullptr || (driver_ && Gameplay::Instance); }
    int height() const { return width_ * 16 / 9; }
    bool Step() {
        if (!bot_) {  // at the title, nobody taps
            driver_->Step(1);
            return true;
        }
        return bot_->Step();
    }

private:
    int width_;
    std::string folder_;
    std::ostringstream lines_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::unique_ptr<Autoplay> bot_;
};

void BM_GameFrameUpdate(benchmark::State& state) {
    Playing game(540);
    if (!game.ready()) return state.SkipWithError("no scratch folder for the save");
    for (auto _ : state)
        if (!game.Step()) state.SkipWithError("the bot stopped playing");
}
BENCHMARK(BM_GameFrameUpdate)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// What the CPU does for a frame when a graphics card draws it: the update and the list of
// what to draw, in order, with its texts laid out.
void BM_GameFrameUpdateAndDrawList(benchmark::State& state) {
    Playing game(540);
    if (!game.ready()) return state.SkipWithError("no scratch folder for the save");
    for (auto _ : state) {
        if (!game.Step()) state.SkipWithError("the bot stopped playing");
        benchmark::DoNotOptimize(engine::DrawList::Build());
    }
}
BENCHMARK(BM_GameFrameUpdateAndDrawList)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_GameFrame(benchmark::State& state) {
    Playing game(static_cast<int>(state.range(0)));
    if (!game.ready()) return state.SkipWithError("no scratch folder for the save");
    engine::OffscreenTarget target(static_cast<int>(state.range(0)), game.height());
    target.Render(engine::DrawList::Build());
    for (auto _ : state) {
        if (!game.Step()) state.SkipWithError("the bot stopped playing");
        target.Render(engine::DrawList::Build());
    }
    state.counters["rasterisations"] = target.frameRenderer().sprites().rasterisations();
    state.counters["text renders"] = target.frameRenderer().texts().renders();
    state.counters["preparations"] = target.frameRenderer().prepared().preparations();
    state.counters["drawn"] = benchmark::Counter(target.frameRenderer().drawn(), benchmark::Counter::kAvgIterations);
    state.counters["in part"] =
        benchmark::Counter(target.frameRenderer().partial(), benchmark::Counter::kAvgIterations);
}
// Long enough to take in a whole day: a day's frames, its night's and its popups'.
BENCHMARK(BM_GameFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(8);

// The title of a first start, the language popup over it, drawn as the window draws it.
void BM_TitleFrame(benchmark::State& state) {
    Playing game(static_cast<int>(state.range(0)), false);
    if (!game.ready()) return state.SkipWithError("no scratch folder for the save");
    engine::OffscreenTarget target(static_cast<int>(state.range(0)), game.height());
    for (int frame = 0; frame < 120; ++frame) {  // the popup's entrance
        game.Step();
        target.Render(engine::DrawList::Build());
    }
    for (auto _ : state) {
        game.Step();
        target.Render(engine::DrawList::Build());
    }
    state.counters["drawn"] = benchmark::Counter(target.frameRenderer().drawn(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TitleFrame)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
