#pragma once
// A sound loaded by name from resources/sounds/. The length is read from the file's header
// (WAV and Ogg Vorbis); 0 when it cannot be told.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct AudioClipAsset {
    std::string name;
    std::filesystem::path path;
    float length = 0;  // seconds
};

using AudioClip = std::shared_ptr<const AudioClipAsset>;

}  // namespace engine
