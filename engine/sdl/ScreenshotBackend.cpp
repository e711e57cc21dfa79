/*
 * Runs without a window and saves a single frame as a PNG once the game time reaches at_. Start
 * makes the target and gives the screen its size, and must succeed before Present draws. Present
 * lets earlier frames pass undrawn, then renders, writes and quits with 0 or 1 as the exit code;
 * done_ keeps that from happening twice.
 */
#include "engine/sdl/ScreenshotBackend.h"

#include <cstdio>

#include "engine/core/FixedClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/FontMeasurer.h"
#include "engine/sdl/OffscreenTarget.h"

namespace engine {
namespace {

// The frame clock adds up steps of 1/60 s, which never land exactly on a given time.
constexpr double TIME_TOLERANCE = 1e-9;

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s);
    return text;
}

}  // namespace

ScreenshotBackend::ScreenshotBackend(std::filesystem::path file, double atSeconds, int width, int height)
    : file_(std::move(file)), at_(atSeconds), width_(width), height_(height) {}

ScreenshotBackend::~ScreenshotBackend() = default;

bool ScreenshotBackend::Start() {
    target_ = std::make_unique<OffscreenTarget>(width_, height_);
    if (!target_->valid()) return false;
    Screen::SetSize(width_, height_);
    return true;
}

void ScreenshotBackend::Stop() {
    // Uninstalls only the measurer made here, leaving another that has since taken its place.
    if (measurer_ == &TextMeasurer::Current()) TextMeasurer::Install(nullptr);
    target_.reset();
}

std::unique_ptr<Clock> ScreenshotBackend::MakeClock() { return std::make_unique<FixedClock>(); }

std::unique_ptr<TextMeasurer> ScreenshotBackend::MakeTextMeasurer() {
    auto measurer = std::make_unique<FontMeasurer>();
    // Not owned: the caller gets the measurer, and Stop only compares its address.
    measurer_ = measurer.get();
    return measurer;
}

void ScreenshotBackend::Present() {
    if (done_) return;
    // Sixty steps may add up to just under 1, and without the tolerance a shot at 1 s would come a
    // frame late.
    if (Time::timeAsDouble() + TIME_TOLERANCE < at_) {
        // Reached only before the time is due, so a run that quits in the due frame still gets its
        // picture.
        if (Application::isQuitting()) {
            done_ = true;
            Log::Error("The run ended at " + Seconds(Time::timeAsDouble()) + ", before the screenshot at " +
                       Seconds(at_) + ": nothing written");
            Application::Quit(1);
        }
        return;
    }
    done_ = true;
    target_->Render(DrawList::Build());
    written_ = target_->SavePng(file_);
    if (written_) Log::Info("Screenshot at " + Seconds(Time::timeAsDouble()) + " written to " + file_.string());
    Application::Quit(written_ ? 0 : 1);
}

}  // namespace engine
