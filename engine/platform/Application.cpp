#include "engine/platform/Application.h"

#include "engine/ads/AdProvider.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The running application and its backend's kind: they belong to the Application object and
// outlive a reset of the engine under it.
struct AppState {
    Application* current = nullptr;
    bool headless = true;
};

AppState& State() {
    static AppState state;
    return state;
}

// What the game asked of this run; a reset forgets it.
struct RunState {
    bool quitting = false;
    int exitCode = 0;
    int targetFrameRate = 60;
};

RunState& ThisRun() { return EngineContext::Current().Slot<RunState>(); }

}  // namespace

Application::Application(std::unique_ptr<PlatformBackend> backend) : backend_(std::move(backend)) {
    State().current = this;
    State().headless = backend_->headless();
}

Application::~Application() {
    if (clock_) backend_->Stop();
    if (State().current == this) State().current = nullptr;
}

bool Application::Start() {
    if (!backend_->Start()) return false;
    clock_ = backend_->MakeClock();
    if (auto audio = backend_->MakeAudio()) AudioBackend::Install(std::move(audio));
    if (auto measurer = backend_->MakeTextMeasurer()) TextMeasurer::Install(std::move(measurer));
    backend_->SetTargetFrameRate(ThisRun().targetFrameRate);
    return true;
}

void Application::RunFrame() {
    if (!clock_ && !Start()) return;
    const double delta = clock_->NextDelta();  // read even out of focus: no jump when it returns
    Time::BeginFrame(Input::hasFocus() ? delta : 0);
    const float dt = Time::deltaTime();
    backend_->PollEvents();
    Canvas::UpdateAllLayouts();
    const bool hadFocus = Input::hasFocus();
    Input::BeginFrame();
    if (Input::hasFocus() != hadFocus) AudioBackend::Current().SetPaused(!Input::hasFocus());
    if (Input::quitRequested()) Quit(0);
    AdProvider::Current().Update(dt);
    World& world = World::Get();
    world.RunStarts();
    world.RunUpdates();
    Rigidbody2D::Step(dt);
    RoutineScheduler::ResumeDue();
    Tweens::Tick(dt);
    RoutineScheduler::ResumeEndOfFrame();
    world.ProcessDestroyQueue();
    SceneManager::ProcessPendingLoad();
    world.ProcessDestroyQueue();  // what the new scene's Awake destroyed goes before it can start
    AudioBackend::Current().Update(dt);
    backend_->Present();
}

int Application::Run(double quitAfterSeconds) {
    if (!clock_ && !Start()) return 1;
    while (!isQuitting()) {
        RunFrame();
        if (quitAfterSeconds >= 0 && Time::timeAsDouble() + 1e-9 >= quitAfterSeconds) break;
    }
    return exitCode();
}

Application* Application::current() { return State().current; }
void Application::Quit(int exitCode) {
    ThisRun().quitting = true;
    ThisRun().exitCode = exitCode;
}
bool Application::isQuitting() { return ThisRun().quitting; }
int Application::exitCode() { return ThisRun().exitCode; }
bool Application::isHeadless() { return State().headless; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    ThisRun().targetFrameRate = framesPerSecond;
    if (Application* app = current()) app->backend().SetTargetFrameRate(framesPerSecond);
}

int Application::targetFrameRate() { return ThisRun().targetFrameRate; }

void Application::ResetEngine() {
    EngineContext::Rebuild();
    // The backend's sound outlives the context; what it still plays belonged to the old one.
    AudioBackend::Current().StopAll();
}

}  // namespace engine
