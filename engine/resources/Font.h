#pragma once
// A font file from resources/fonts/, by name. The renderer opens it at the sizes it needs.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct FontAsset {
    std::string name;
    std::filesystem::path path;
};

using Font = std::shared_ptr<const FontAsset>;

}  // namespace engine
