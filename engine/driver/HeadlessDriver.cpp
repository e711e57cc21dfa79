/*
 * Drives an Application one frame at a time. The input methods queue events and then step a frame,
 * because events wait in Input until its BeginFrame handles them. Waits loop over frames until a
 * game-time deadline or, while out of focus, until a frame budget runs out. Lookups go through
 * Find, and a missing object gives false or no text.
 */
#include "engine/driver/HeadlessDriver.h"

#include <cmath>

#include "engine/core/FixedClock.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// The game-time tolerance when stepping by seconds (frame steps do not add up exactly).
constexpr double TIME_TOLERANCE = 1e-9;

// Out of focus the clock stands still; the frames that would have passed end a wait instead.
bool StillOut(double deadline, long& framesLeft) {
    // The budget goes down only on checks made without focus, and the caller's counter is changed
    // through the reference. The tolerance stops a sum that falls just short of the deadline from
    // costing an extra frame.
    return Input::hasFocus() ? Time::timeAsDouble() + TIME_TOLERANCE < deadline : framesLeft-- > 0;
}

// With a 1/60 s step, 0.5 s gives 30 frames. Subtracting 1e-6 keeps a quotient a hair above 30
// from being rounded up to 31.
long FramesFor(double seconds) { return static_cast<long>(std::ceil(seconds / FixedClock::DEFAULT_STEP - 1e-6)); }

const HeadlessDriver::Options& Prepare(const HeadlessDriver::Options& options) {
    Application::ResetEngine();
    if (!options.resources.empty()) Resources::SetFolder(options.resources);
    Screen::SetSize(options.screenWidth, options.screenHeight);
    return options;
}

}  // namespace

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(const Options& options) : HeadlessDriver(options, std::make_unique<HeadlessBackend>()) {}

// The comma expression makes Prepare finish before application_ is built from the backend, so the
// reset, resources folder and screen size come first.
HeadlessDriver::HeadlessDriver(const Options& options, std::unique_ptr<PlatformBackend> backend)
    : application_((Prepare(options), std::move(backend))) {
    started_ = application_.Start();
}

// The body runs before members are destroyed, so application_ still exists during this reset.
HeadlessDriver::~HeadlessDriver() { Application::ResetEngine(); }

void HeadlessDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) application_.RunFrame();
}

void HeadlessDriver::StepSeconds(double seconds) {
    const double until = Time::timeAsDouble() + seconds;
    long frames = FramesFor(seconds);
    while (StillOut(until, frames)) application_.RunFrame();
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = Time::timeAsDouble() + timeoutSeconds;
    long frames = FramesFor(timeoutSeconds);
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts, and one that already holds runs no frame.
    while (!condition()) {
        if (!StillOut(deadline, frames)) return false;
        application_.RunFrame();
    }
    return true;
}

bool HeadlessDriver::LoadScene(std::string_view name) { return SceneManager::LoadSceneNow(name); }
bool HeadlessDriver::LoadScene(int buildIndex) { return SceneManager::LoadSceneNow(buildIndex); }

bool HeadlessDriver::Click(std::string_view path) {
    GameObject* object = Find(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return false;
    // The click may destroy the button, for instance by changing the scene, so it is reached
    // afterwards only through the Ref, which is tested first.
    Ref<Button> clicked(button);
    const int before = button->clickCount();
    Tap(ScreenPointOf(*object));
    // Comparing counts shows that this very button was clicked, not another one lying over the
    // same point.
    return clicked && clicked->clickCount() > before;
}

void HeadlessDriver::Tap(Vector2 screenPosition) {
    // Both events are handled in one frame, in the order queued: the press has to come before the
    // release.
    Input::Queue(InputEvent::PointerDown(screenPosition));
    Input::Queue(InputEvent::PointerUp(screenPosition));
    Step();
}

void HeadlessDriver::PressBack() {
    Input::Queue(InputEvent::Back());
    Step();
}

void HeadlessDriver::PressKey(Key key) {
    Input::Queue(InputEvent::KeyDown(key));
    // Press and release share a frame, so once they are handled GetKeyDown and GetKeyUp can report
    // the key but GetKey does not.
    Input::Queue(InputEvent::KeyUp(key));
    Step();
}

void HeadlessDriver::SetFocus(bool focused) {
    Input::Queue(focused ? InputEvent::FocusGained() : InputEvent::FocusLost());
    Step();
}

GameObject* HeadlessDriver::Find(std::string_view path) const { return FindByPath(path); }

bool HeadlessDriver::IsActive(std::string_view path) const {
    GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

std::optional<std::string> HeadlessDriver::LabelText(std::string_view path) const {
    GameObject* object = Find(path);
    TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
    if (!label) return std::nullopt;
    // Returns a copy, so the result stays usable after the label changes or goes away.
    return label->text;
}

Vector2 HeadlessDriver::ScreenPointOf(const GameObject& object) const {
    if (RectTransform* rect = object.rectTransform()) return Camera::WorldToScreen(rect->WorldCenter());
    return Camera::WorldToScreen(object.transform().position());
}

}  // namespace engine
