/*
 * Keeps the process's one audio backend in a function-local static, so a silent one is ready at
 * the first call, even during static initialisation.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Installed(); }

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
