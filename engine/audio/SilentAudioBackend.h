#pragma once
// Plays nothing; a voice lasts as long as its clip (forever when looping), so game code that
// waits for a sound to end behaves as with a sound device.
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice, float) override {}
    void SetLoop(Voice voice, bool loop) override;
    bool IsPlaying(Voice voice) const override { return voices_.contains(voice); }
    void Update(float deltaTime) override;
    void StopAll() override { voices_.clear(); }

private:
    struct Playing {
        float remaining;
        float length;
        bool loop;
    };
    std::unordered_map<Voice, Playing> voices_;
    Voice next_ = 1;
};

}  // namespace engine
