#pragma once
// The seam to the sound device. The engine talks to one installed backend; the silent one
// (the default, and the headless choice) plays nothing but keeps time, so "is it playing"
// answers as it would with sound. A window backend installs its own at start-up.
#include <cstdint>
#include <memory>

#include "engine/resources/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    using Voice = std::uint64_t;  // 0 is no voice

    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning; 0 when it cannot be played.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Once per frame, with the frame's length.
    virtual void Update(float deltaTime) = 0;
    virtual void StopAll() = 0;
    // Holds every voice where it is (the window lost the focus), or lets them go on.
    virtual void SetPaused(bool) {}

    static AudioBackend& Current();
    // Null restores the silent backend.
    static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
