#pragma once
// Plays one clip at a time through the installed audio backend. With playOnAwake the clip
// starts whenever the source becomes enabled; disabling or destroying the source stops it.
#include "engine/audio/AudioBackend.h"
#include "engine/resources/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool playOnAwake = true;
    bool loop = false;
    bool mute = false;
    template <class Self>
    static void DescribeFields(FieldTableBuilder<Self>& table) {
        table.template Add<&AudioSource::clip>("clip");
        table.template Add<&AudioSource::playOnAwake>("playOnAwake");
        table.template Add<&AudioSource::loop>("loop");
        table.template Add<&AudioSource::mute>("mute");
        table.template Add<&AudioSource::volume_>("volume");
    }

    float volume() const { return volume_; }
    // Applies to a clip already playing too.
    void SetVolume(float volume);
    void SetLoop(bool loop);
    void SetMute(bool mute);

    // From the start (a clip already playing restarts).
    void Play();
    void Stop();
    // A clip alongside the source's own, at a volume scale.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float effectiveVolume() const { return mute ? 0.0f : volume_; }
    float volume_ = 1;
    AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
