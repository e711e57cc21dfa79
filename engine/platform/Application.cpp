#include "engine/platform/Application.h"

#include "engine/ads/AdProvider.h"
#include "engine/ads/Advertising.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct AppState {
    Application* current = nullptr;
    bool quitting = false;
    int exitCode = 0;
    int targetFrameRate = 60;
    bool headless = true;
};

AppState& State() {
    static AppState state;
    return state;
}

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
    backend_->SetTargetFrameRate(State().targetFrameRate);
    return true;
}

void Application::RunFrame() {
    if (!clock_ && !Start()) return;
    Time::BeginFrame(clock_->NextDelta());
    const float dt = Time::deltaTime();
    backend_->PollEvents();
    Canvas::UpdateAllLayouts();
    Input::BeginFrame();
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
    State().quitting = true;
    State().exitCode = exitCode;
}
bool Application::isQuitting() { return State().quitting; }
int Application::exitCode() { return State().exitCode; }
bool Application::isHeadless() { return State().headless; }

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
    if (Application* app = current()) app->backend().SetTargetFrameRate(framesPerSecond);
}

int Application::targetFrameRate() { return State().targetFrameRate; }

void Application::ResetEngine() {
    World::Get().Reset();  // first: hooks run as the objects go
    RoutineScheduler::Reset();
    Tweens::Reset();
    Input::Reset();
    EventSystem::Reset();
    SceneManager::Reset();
    AudioBackend::Current().StopAll();
    AdProvider::Install(nullptr);
    Advertising::Reset();
    Time::Reset();
    Screen::Reset();
    AppState& s = State();
    s.quitting = false;
    s.exitCode = 0;
    s.targetFrameRate = 60;
}

}  // namespace engine
