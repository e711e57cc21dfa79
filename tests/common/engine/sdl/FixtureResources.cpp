/*
 * Builds a temporary resources folder from links to the shipped folders and copies of the named
 * scenes, then points Resources and SceneManager at it.
 */
#include "common/engine/sdl/FixtureResources.h"

#include <fstream>
#include <random>

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace fs = std::filesystem;

namespace sdl_testing {

FixtureResources::FixtureResources(const std::vector<std::string>& scenes) {
    root_ = fs::temp_directory_path() / ("vellmora-render-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "scenes");
    const fs::path shipped = fs::path(VELLMORA_SOURCE_DIR) / "resources";
    for (const char* kind : {"sprites", "fonts", "templates", "settings", "text"})
        fs::create_directory_symlink(shipped / kind, root_ / kind);
    std::string list = "{\"scenes\": [";
    for (const std::string& scene : scenes) {
        fs::copy_file(fs::path(VELLMORA_FIXTURES_DIR) / "render" / (scene + ".json"),
                      root_ / "scenes" / (scene + ".json"));
        // Only the first name follows the bracket, so it gets no comma: scenes A and B end up as
        // {"scenes": ["A", "B"]}.
        list += (list.back() == '[' ? "\"" : ", \"") + scene + "\"";
    }
    std::ofstream(root_ / "scenes" / "BuildList.json") << list << "]}";
    engine::Resources::SetFolder(root_);
    engine::SceneManager::SetBuildList(scenes);
}

FixtureResources::~FixtureResources() {
    // Resources goes back to the shipped folder before the temporary one is deleted, so it is not
    // left pointing at a missing path.
    engine::Resources::SetFolder(fs::path(VELLMORA_SOURCE_DIR) / "resources");
    std::error_code ignored;
    fs::remove_all(root_, ignored);  // the links go, not what they point at
}

}  // namespace sdl_testing
