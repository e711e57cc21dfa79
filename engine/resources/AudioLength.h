#pragma once
// Engine internals: how long a sound file plays, from its header (WAV, Ogg Vorbis); 0 when it
// cannot be told.
#include <filesystem>

namespace engine {

float ReadAudioLength(const std::filesystem::path& file);

}  // namespace engine
