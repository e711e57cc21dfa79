/*
 * Stands in for playback by counting each voice's remaining seconds down in Update and erasing it
 * when they run out.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

AudioBackend::Voice SilentAudioBackend::Play(const AudioClip& clip, float, bool loop) {
    if (!clip) return 0;
    const Voice voice = next_++;
    voices_[voice] = {clip->length, clip->length, loop};
    return voice;
}

void SilentAudioBackend::SetLoop(Voice voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

// A clip of unknown length (0) ends at the next update.
void SilentAudioBackend::Update(float deltaTime) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Playing& p = it->second;
        // A looping voice is not counted down: a 2 second clip whose loop is turned off still has
        // 2 seconds to run.
        if (!p.loop) p.remaining -= deltaTime;
        it = !p.loop && p.remaining <= 0 ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace engine
