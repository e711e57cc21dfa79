#pragma once
// Moves a file that cannot be read out of the way, under a name beside it that says so and
// when ("Game.weeklyhow.unreadable-20240305-142233"), so that nothing overwrites it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The new name, or nothing with `whyNot` set when the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string& whyNot);

}  // namespace engine
