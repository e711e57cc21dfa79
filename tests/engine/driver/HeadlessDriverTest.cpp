/*
 * Drives the engine through HeadlessDriver without a window and checks what frames do to time,
 * input, scene lookups and sound. Each test builds its own driver, queues input or creates
 * objects, steps frames, then reads the engine's static state such as Time and Input. That state
 * is shared, so a new driver has to start it afresh; the small component and audio backend here
 * only record what the engine calls on them.
 */
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

// Notes the keys it sees go down, frame by frame.
class KeyWatcher : public Component {
public:
    std::vector<std::string> seen;
    void Update() override {
        if (Input::BackKeyDown()) seen.push_back("back");
        if (Input::GetKeyDown(Key::Space)) seen.push_back("space");
        if (Input::GetKeyDown(Key::A)) seen.push_back("a");
        if (Input::GetKey(Key::Space)) seen.push_back("space held");
    }
};

TEST(HeadlessDriver, StepsTheFixedClock) {
    HeadlessDriver driver;
    EXPECT_EQ(Time::frameCount(), 0);
    driver.Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    // One second is 60 frames of 1/60 s, so the count goes from 3 to 63.
    driver.StepSeconds(1);
    EXPECT_EQ(Time::frameCount(), 63);
    EXPECT_NEAR(Time::time(), 63.0 / 60, 1e-5);
}

TEST(HeadlessDriver, RunUntilStopsWhenTheConditionHoldsOrTheTimeIsUp) {
    HeadlessDriver driver;
    EXPECT_TRUE(driver.RunUntil([] { return Time::frameCount() >= 10; }));
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 2));
    EXPECT_NEAR(Time::time(), 10.0 / 60 + 2, 1e-4);
}

// The exact list after the first press also proves that PressKey lets go again within its frame: a
// key still down would have added "space held".
TEST(HeadlessDriver, KeysAndTheBackKeyReachUpdateForOneFrame) {
    HeadlessDriver driver;
    auto* watcher = GameObject::Create("watcher")->AddComponent<KeyWatcher>();
    driver.Step();
    driver.PressBack();
    driver.PressKey(Key::Space);
    driver.PressKey(Key::A);
    driver.Step();
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"back", "space", "a"}));
    // Only the press is queued, with no release, so the key is still down in the second frame.
    Input::Queue(InputEvent::KeyDown(Key::Space));
    driver.Step(2);
    EXPECT_EQ(watcher->seen.back(), "space held");
}

TEST(HeadlessDriver, ReadsTheSceneByPath) {
    HeadlessDriver driver;
    GameObject* panel = GameObject::CreateUI("panel");
    GameObject* label = GameObject::CreateUI("txtDay", panel);
    label->AddComponent<RichText>()->text = "<b>1</b>";
    // Only the parent is switched off: the label must count as inactive through it, yet still be
    // found and its text read, markup included.
    panel->SetActive(false);
    EXPECT_EQ(driver.Find("/panel/txtDay"), label);
    EXPECT_FALSE(driver.IsActive("/panel/txtDay"));
    EXPECT_EQ(driver.LabelText("/panel/txtDay"), "<b>1</b>");
    EXPECT_EQ(driver.LabelText("/panel"), std::nullopt);
    EXPECT_EQ(driver.LabelText("/nowhere"), std::nullopt);
    EXPECT_FALSE(driver.Click("/nowhere"));
}

// The inner scope destroys the first driver before the second is built; its object and its five
// frames must both be gone.
TEST(HeadlessDriver, ADriverStartsFromAFreshEngine) {
    {
        HeadlessDriver first;
        GameObject::Create("left over");
        first.Step(5);
    }
    HeadlessDriver second;
    EXPECT_EQ(second.Find("/left over"), nullptr);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace

namespace {

// Notes whether the sound was held.
class PauseWatchingAudio : public SilentAudioBackend {
public:
    explicit PauseWatchingAudio(std::vector<bool>& calls) : calls_(calls) {}
    void SetPaused(bool paused) override { calls_.push_back(paused); }

private:
    // Owned by the test, so it must outlive the installed backend.
    std::vector<bool>& calls_;
};

TEST(HeadlessDriver, OutOfFocusTheClockStandsStillAndTheSoundIsHeld) {
    HeadlessDriver driver;
    std::vector<bool> pauses;
    AudioBackend::Install(std::make_unique<PauseWatchingAudio>(pauses));
    driver.Step(6);
    const double before = Time::timeAsDouble();
    driver.SetFocus(false);
    EXPECT_FALSE(Input::hasFocus());
    const double lost = Time::timeAsDouble();  // the frame that learnt of it still ran its time
    driver.Step(30);
    driver.StepSeconds(1);  // ends by frames, as the clock stands still
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 0.5));
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), lost);
    EXPECT_NEAR(lost - before, 1.0 / 60, 1e-9);
    // A single call for all the frames out of focus: the backend hears of changes, not of each
    // frame.
    EXPECT_EQ(pauses, std::vector<bool>{true});

    driver.SetFocus(true);
    driver.Step(6);
    EXPECT_NEAR(Time::timeAsDouble() - lost, 6.0 / 60, 1e-9);  // the first frame back is still
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Takes the backend out while `pauses` still exists; the driver, declared first, is destroyed
    // after it.
    AudioBackend::Install(nullptr);
}

}  // namespace
