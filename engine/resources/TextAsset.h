#pragma once
// A text file from resources/text/, by name (with or without its extension).
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct TextAssetData {
    std::string name;
    std::filesystem::path path;
    std::string text;
};

using TextAsset = std::shared_ptr<const TextAssetData>;

}  // namespace engine
