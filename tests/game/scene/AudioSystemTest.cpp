/*
 * Checks how the stored music and sound switches reach the four audio sources of the desk. The
 * desk reads the switches when it wakes and again in UpdateSetting, so a stored change has no
 * effect until one of these happens. Music and typing are loops silenced through their volume,
 * while the click and the coins are started and stopped.
 */
#include "game/scene/AudioSystem.h"

#include <gtest/gtest.h>

#include "engine/preferences/Preferences.h"
#include "engine/resources/Resources.h"
#include "common/game/GameTestWorld.h"

namespace {

using engine::AudioSource;
using engine::GameObject;

class AudioSystemTest : public ::testing::Test {
protected:
    // The desk as the scene wires it: sources set before it wakes.
    AudioSystem& MakeDesk() {
        GameObject* desk = GameObject::Create("audioSystem");
        // While the desk is inactive nothing wakes, so the sources and the fields can be filled in
        // any order. Activating it earlier would let the audio system wake with its sources unset.
        desk->SetActive(false);
        auto source = [desk](const char* clip, bool loop, bool playOnAwake) {
            AudioSource* s = desk->AddComponent<AudioSource>();
            s->clip = engine::Resources::LoadAudioClip(clip);
            s->loop = loop;
            s->playOnAwake = playOnAwake;
            return s;
        };
        music = source("music", true, true);
        effect = source("click", false, false);
        // The typing loop starts playing on waking, unlike the coin loop, which waits for its
        // call.
        typing = source("typing", true, true);
        coin = source("coin", true, false);
        AudioSystem* audio = desk->AddComponent<AudioSystem>();
        audio->audioSourceMusic = music;
        audio->audioSourceEffect = effect;
        audio->audioSourceTyping = typing;
        audio->audioSourceCoin = coin;
        audio->buttonSound = engine::Resources::LoadAudioClip("click");
        desk->SetActive(true);
        return *audio;
    }

    GameTestWorld world;
    AudioSource* music = nullptr;
    AudioSource* effect = nullptr;
    AudioSource* typing = nullptr;
    AudioSource* coin = nullptr;
};

TEST_F(AudioSystemTest, StoredSwitchesSetTheMusicVolumeAndTheSoundEffects) {
    struct Case {
        const char* name;
        int music, sound;  // -1: never stored
        float musicVolume;
        bool soundEnable;
    };
    // A switch never stored counts as on, and a stored one is on only when it is exactly 1: music
    // 2 gives volume 0, and sound 5 gives false.
    const Case cases[] = {
        {"first start", -1, -1, 1, true},
        {"music off", 0, 1, 0, true},
        {"sound off", 1, 0, 1, false},
        {"any other value is off", 2, 5, 0, false},
    };
    for (const Case& c : cases) {
        // Needed in every pass, or the values of the case before would stand in for the ones
        // marked -1.
        engine::Preferences::DeleteAll();
        if (c.music >= 0) engine::Preferences::SetInt("music", c.music);
        if (c.sound >= 0) engine::Preferences::SetInt("sound", c.sound);
        // Each pass wakes another desk in the same world, so Instance must move on to the newest
        // one.
        AudioSystem& audio = MakeDesk();
        EXPECT_EQ(AudioSystem::Instance.get(), &audio) << c.name;
        EXPECT_FLOAT_EQ(music->volume(), c.musicVolume) << c.name;
        EXPECT_EQ(audio.soundEnable, c.soundEnable) << c.name;
        EXPECT_FLOAT_EQ(typing->volume(), 0) << c.name;  // the typing loop waits silent
        EXPECT_TRUE(typing->isPlaying()) << c.name;
    }
}

TEST_F(AudioSystemTest, EffectsPlayOnlyWithSoundOn) {
    AudioSystem& audio = MakeDesk();
    audio.PlayButtonSound();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->clip, audio.buttonSound);
    audio.SetPlayingCoinSound(true);
    EXPECT_TRUE(coin->isPlaying());
    audio.SetPlayingCoinSound(false);
    EXPECT_FALSE(coin->isPlaying());

    // Switched off while a click and the coins still play: the next calls silence them.
    audio.SetPlayingCoinSound(true);
    audio.SetPlayingTypingSound(true);
    engine::Preferences::SetInt("sound", 0);
    // The update changes the switch but stops nothing: the coins and the typing volume stay as
    // they are until their own calls come.
    audio.UpdateSetting();
    EXPECT_TRUE(coin->isPlaying());
    EXPECT_FLOAT_EQ(typing->volume(), 1);
    audio.PlayButtonSound();
    EXPECT_FALSE(effect->isPlaying());
    // With the sound off, asking for the coins to play has to stop them. Simply ignoring the call
    // would leave the loop running.
    audio.SetPlayingCoinSound(true);
    EXPECT_FALSE(coin->isPlaying());
    // Typing is silenced by volume here as well, so true with the sound off gives volume 0.
    audio.SetPlayingTypingSound(true);
    EXPECT_FLOAT_EQ(typing->volume(), 0);
}

TEST_F(AudioSystemTest, MusicSwitchedOffKeepsPlayingSilently) {
    AudioSystem& audio = MakeDesk();
    ASSERT_TRUE(music->isPlaying());
    engine::Preferences::SetInt("music", 0);
    audio.UpdateSetting();
    world.driver().StepSeconds(1);
    EXPECT_FLOAT_EQ(music->volume(), 0);
    // Stopping the source instead would pass the volume check but lose the place in the tune, and
    // switching back on would then need a new start.
    EXPECT_TRUE(music->isPlaying());
    engine::Preferences::SetInt("music", 1);
    audio.UpdateSetting();
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
