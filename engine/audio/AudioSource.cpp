/*
 * Turns a source's settings into calls on the installed backend and keeps the handle of its
 * current voice. While that handle is 0 the setters only store their values, which the next Play
 * picks up.
 */
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (voice_) AudioBackend::Current().SetVolume(voice_, effectiveVolume());
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (voice_) AudioBackend::Current().SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool value) {
    mute = value;
    if (voice_) AudioBackend::Current().SetVolume(voice_, effectiveVolume());
}

void AudioSource::Play() {
    // Otherwise the old voice would play on with its handle overwritten, beyond the reach of Stop.
    Stop();
    if (clip) voice_ = AudioBackend::Current().Play(clip, effectiveVolume(), loop);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Current().Stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // The voice is not kept, so later calls on this source cannot stop it or change its volume.
    if (oneShot) AudioBackend::Current().Play(oneShot, effectiveVolume() * volumeScale, false);
}

bool AudioSource::isPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
