#pragma once
// A resources folder for one test: the scene files of tests/fixtures/render with the shipped
// sprites, fonts, templates, settings and texts beside them, and a build list naming the scenes.
#include <filesystem>
#include <string>
#include <vector>

namespace sdl_testing {

class FixtureResources {
public:
    explicit FixtureResources(const std::vector<std::string>& scenes);
    ~FixtureResources();
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace sdl_testing
