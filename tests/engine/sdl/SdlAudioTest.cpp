// Sound through SDL_mixer on SDL's dummy device (plays into nothing, at real speed).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlAudio.h"

using namespace engine;

namespace {

// Plays clips through SdlAudio and checks which voices are sounding. Play returns a voice number,
// 0 meaning none, and IsPlaying and Stop take that number. Music has a channel of its own beside a
// fixed number of effect channels. One test calls the backend directly; the other installs it as
// the engine's AudioBackend and works through an AudioSource component.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio is initialised, so it must be set before Open;
        // the 1 overwrites a value that is already there.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio_ = SdlAudio::Open();
        ASSERT_TRUE(audio_) << "the dummy device opens anywhere";
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    std::unique_ptr<SdlAudio> audio_;
};

TEST_F(SdlAudioTest, VoicesPlayUntilStoppedAndMusicKeepsItsOwnChannel) {
    const AudioClip music = Resources::LoadAudioClip("music");
    const AudioClip typing = Resources::LoadAudioClip("typing");
    ASSERT_TRUE(music && typing);
    const auto track = audio_->Play(music, 1, true);
    ASSERT_NE(track, 0u);
    EXPECT_TRUE(Mix_PlayingMusic()) << "the track streams as the mixer's music, not decoded whole";
    std::vector<AudioBackend::Voice> effects;
    // Three more than there are channels: the first EFFECT_CHANNELS calls get a voice, the last
    // three get 0.
    for (int i = 0; i < SdlAudio::EFFECT_CHANNELS + 3; ++i) effects.push_back(audio_->Play(typing, 0.5f, true));
    EXPECT_TRUE(audio_->IsPlaying(track)) << "effects never take the music's channel";
    const auto playing = std::count_if(effects.begin(), effects.end(), [&](auto v) { return audio_->IsPlaying(v); });
    EXPECT_EQ(playing, SdlAudio::EFFECT_CHANNELS);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 0u), 3) << "no channel left: no voice";
    audio_->Stop(effects[0]);
    EXPECT_FALSE(audio_->IsPlaying(effects[0]));
    const auto another = audio_->Play(typing, 1, false);
    EXPECT_TRUE(audio_->IsPlaying(another)) << "a stopped voice frees its channel";
    audio_->Update(1.0f / 60);
    // Stopping one voice must leave the others sounding.
    EXPECT_TRUE(audio_->IsPlaying(effects[1]));
    audio_->StopAll();
    EXPECT_FALSE(audio_->IsPlaying(track));
    EXPECT_FALSE(audio_->IsPlaying(effects[1]));
    EXPECT_EQ(audio_->Play(nullptr, 1, false), 0u);
}

TEST_F(SdlAudioTest, AudioSourcesPlayThroughTheMixer) {
    HeadlessDriver driver;
    // Ownership moves to the engine here, so audio_ is empty from now on and the sound is reached
    // through the source.
    AudioBackend::Install(std::move(audio_));
    GameObject* o = GameObject::Create("desk");
    auto* source = o->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Resources::LoadAudioClip("coin");
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->SetVolume(0.2f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    AudioBackend::Install(nullptr);
}

}  // namespace
