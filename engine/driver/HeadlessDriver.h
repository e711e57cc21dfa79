#pragma once
// Plays the game headless like a player would, for tests and the autoplay bot: step time, run
// until something holds, click buttons through the real hit test, press back, read labels.
// Making a driver resets the engine (a fresh world, time 0); destroying it tears the world down.
// Paths are "/"-paths from the scene roots ("/Canvas/popupStatus/btnClose"), inactive objects
// included.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/platform/Application.h"

namespace engine {

class GameObject;

class HeadlessDriver {
public:
    struct Options {
        std::filesystem::path resources;  // empty: keep the current resources folder
        int screenWidth = 1080;
        int screenHeight = 1920;
    };

    HeadlessDriver();
    explicit HeadlessDriver(const Options& options);
    // The same loop on another backend that runs without a player, such as the one that
    // writes a screenshot at a given time.
    HeadlessDriver(const Options& options, std::unique_ptr<PlatformBackend> backend);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Application& application() { return application_; }
    // Whether the backend started (the headless one always does).
    bool started() const { return started_; }

    void Step(int frames = 1);
    // Enough frames for `seconds` of game time to pass.
    void StepSeconds(double seconds);
    // Steps until the condition holds (checked before each frame); false after `timeoutSeconds`
    // of game time without it.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);

    // Presses and releases the pointer at the centre of the button at `path` and runs one frame.
    // True when that click reached the button and ran its onClick; a hidden, covered, blocked
    // or non-interactable button does not click.
    bool Click(std::string_view path);
    // A press and release at a screen point, then one frame.
    void Tap(Vector2 screenPosition);
    void PressBack();
    void PressKey(Key key);
    // The window loses the focus (false) or gets it back (true), then one frame.
    void SetFocus(bool focused);

    GameObject* Find(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    // The text of the label (plain or rich, raw markup included) at `path`; none when there is
    // no such object or label.
    std::optional<std::string> LabelText(std::string_view path) const;
    // Where an object appears on screen (the centre of its rectangle, or its position).
    Vector2 ScreenPointOf(const GameObject& object) const;

private:
    Application application_;
    bool started_ = false;
};

}  // namespace engine
