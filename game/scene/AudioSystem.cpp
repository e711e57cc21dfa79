/*
 * Applies the player's sound and music switches to four audio sources. Awake publishes the
 * instance, mutes the typing loop and reads the switches. After that the sound calls go by the
 * cached soundEnable and not by the preferences, so a changed preference counts once UpdateSetting
 * has run.
 */
#include "game/scene/AudioSystem.h"

#include "engine/preferences/Preferences.h"
#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(AudioSystem)

void AudioSystem::Awake() {
    Instance = this;
    if (audioSourceTyping) audioSourceTyping->SetVolume(0);
    UpdateSetting();
}

void AudioSystem::UpdateSetting() {
    // Only a stored 1 counts as on: 0 or 2 both mean off, and a missing key reads as 1.
    const bool soundOn = engine::Preferences::GetInt(PREF_SOUND, SETTING_ON) == SETTING_ON;
    const bool musicOn = engine::Preferences::GetInt(PREF_MUSIC, SETTING_ON) == SETTING_ON;
    if (audioSourceMusic) audioSourceMusic->SetVolume(musicOn ? 1.0f : 0.0f);
    // For sound only the flag changes here; the typing and coin sources follow it at their next
    // SetPlaying call.
    soundEnable = soundOn;
}

void AudioSystem::PlayButtonSound() {
    engine::AudioSource* effect = audioSourceEffect.get();
    if (!effect) return;
    if (!soundEnable) {
        // Cuts off a click still sounding from before the switch went off.
        effect->Stop();
        return;
    }
    effect->clip = buttonSound;
    effect->Play();
}

void AudioSystem::PlayOneShot(const engine::AudioClip& clip) {
    if (soundEnable && clip && audioSourceEffect) audioSourceEffect->PlayOneShot(clip);
}

void AudioSystem::SetPlayingTypingSound(bool play) {
    if (audioSourceTyping) audioSourceTyping->SetVolume(play && soundEnable ? 1.0f : 0.0f);
}

void AudioSystem::SetPlayingCoinSound(bool play) {
    engine::AudioSource* coin = audioSourceCoin.get();
    if (!coin) return;
    if (play && soundEnable)
        coin->Play();
    else
        coin->Stop();
}
