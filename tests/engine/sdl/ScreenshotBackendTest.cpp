// A headless run that writes the frame at a given game time.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/ScreenshotBackend.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/ui/TextMeasurer.h"
#include "common/engine/sdl/FixtureResources.h"

using namespace engine;

namespace {

// Runs the application with a backend that saves one frame as a picture and then ends the run with
// an exit code. Each test starts the app, loads scene 0 and calls Run, which gives 0 when the
// picture was written and 1 when it was not. Engine state outlives an Application object, so the
// fixture resets it before and after each test.
class ScreenshotRun : public ::testing::Test {
protected:
    ScreenshotRun() : resources_({"PanelOverThroneRoom"}) { Application::ResetEngine(); }
    ~ScreenshotRun() override { Application::ResetEngine(); }

    sdl_testing::FixtureResources resources_;
    // Built from resources_, so it must stay declared after it: members are initialised in the
    // order of declaration.
    std::filesystem::path file_ = resources_.root() / "shot.png";  // a folder of this test's own
};

TEST_F(ScreenshotRun, WritesTheFrameAtTheTimeAndEndsTheRun) {
    int code = -1;
    double endedAt = 0;
    {
        Application app(std::make_unique<ScreenshotBackend>(file_, 0.5));
        ASSERT_TRUE(app.Start());
        EXPECT_NE(TextMeasurer::Current().Measure(nullptr, 100, false, "Vua").x,
                  TextMeasurer().Measure(nullptr, 100, false, "Vua").x)
            << "layout uses the real fonts";
        ASSERT_TRUE(SceneManager::LoadSceneNow(0));
        code = app.Run();
        // Read while the app still exists, since the end of this block destroys it.
        endedAt = Time::timeAsDouble();
    }
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(endedAt, 0.5, 1.0 / 60) << "the first frame at 0.5 s is the one written";
    auto libraries = SdlLibraries::Acquire();
    SDL_Surface* picture = IMG_Load(file_.c_str());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    SDL_FreeSurface(picture);
}

TEST_F(ScreenshotRun, ARunThatEndsEarlyOrCannotWriteFails) {
    {
        LogCapture log;
        Application app(std::make_unique<ScreenshotBackend>(file_, 5));
        ASSERT_TRUE(app.Start());
        ASSERT_TRUE(SceneManager::LoadSceneNow(0));
        app.RunFrame();
        Input::Queue(InputEvent::Quit());  // the run is closed before 5 s
        EXPECT_EQ(app.Run(), 1);
        EXPECT_TRUE(log.HasPart("before the screenshot at 5 s"));
        EXPECT_FALSE(std::filesystem::exists(file_));
    }
    // The first app is gone by now, and the reset lets the second run start from a fresh engine.
    Application::ResetEngine();
    LogCapture log;
    // Time 0 is due at once, so the run gets as far as writing and fails on the folder that does
    // not exist.
    Application app(std::make_unique<ScreenshotBackend>(resources_.root() / "no-such-folder" / "x.png", 0));
    ASSERT_TRUE(app.Start());
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(log.HasPart("Cannot write the screenshot"));
}

}  // namespace
