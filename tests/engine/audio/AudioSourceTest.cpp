/*
 * Checks when a sound counts as playing, with stepped frames as the clock. The speaker starts
 * inactive, so a test can set its options first. Activating it then decides whether the sound
 * starts by itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/driver/HeadlessDriver.h"

using namespace engine;

namespace {

AudioClip Clip(float seconds) { return std::make_shared<const AudioClipAsset>(AudioClipAsset{"click", {}, seconds}); }

class Sounds : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("speaker");
        // Done before the component is added, or play on awake could start the sound during the
        // setup.
        object->SetActive(false);
        source = object->AddComponent<AudioSource>();
        source->clip = Clip(0.5f);
    }
    HeadlessDriver driver;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(Sounds, PlayOnAwakeStartsWithTheObjectAndAClipEndsAfterItsLength) {
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // 0.45 s is three frames short of the clip's 0.5 s, and the later 0.55 s is three frames past
    // it.
    driver.StepSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    driver.StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sounds, LoopingClipsPlayUntilStoppedOrDisabled) {
    source->playOnAwake = false;
    source->SetLoop(true);
    object->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // Six times the clip's length, so only looping can keep it playing.
    driver.StepSeconds(3);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);  // plays on awake is off: stays quiet
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sounds, VolumeStaysBetweenZeroAndOne) {
    source->SetVolume(3);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

}  // namespace
