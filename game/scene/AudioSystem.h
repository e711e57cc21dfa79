#pragma once
// The game scene's sound desk: music, the answer click, the typing loop and the coin loop,
// following the player's music and sound switches ("music" and "sound" in the preferences).
// The music and the typing loop play all along and are gated by their volume.
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class AudioSystem : public engine::Component {
public:
    static constexpr std::string_view PREF_MUSIC = "music";
    static constexpr std::string_view PREF_SOUND = "sound";
    static constexpr int SETTING_ON = 1;

    static inline engine::Ref<AudioSystem> Instance;

    engine::Ref<engine::AudioSource> audioSourceMusic;
    engine::Ref<engine::AudioSource> audioSourceEffect;
    engine::Ref<engine::AudioSource> audioSourceTyping;
    engine::Ref<engine::AudioSource> audioSourceCoin;
    engine::AudioClip buttonSound;
    bool soundEnable = true;
    ENGINE_FIELDS(AudioSystem, audioSourceMusic, audioSourceEffect, audioSourceTyping, audioSourceCoin, buttonSound,
                  soundEnable)

    // Reads the switches (on when never set) and applies them; the settings popup calls it
    // after each toggle.
    void UpdateSetting();
    void PlayButtonSound();
    // A short sound over whatever the effect source plays, when sound is on.
    void PlayOneShot(const engine::AudioClip& clip);
    void SetPlayingTypingSound(bool play);
    void SetPlayingCoinSound(bool play);

    void Awake() override;
};
