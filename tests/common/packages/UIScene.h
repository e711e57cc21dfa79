#pragma once
// A headless engine with an interface canvas, reading resources from a chosen folder (the
// shipped resources unless told otherwise), for the package tests. The shipped folder is
// chosen again afterwards.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/GameObject.h"

namespace packages_testing {

// The shipped resources, and a fixture folder used as resources.
std::filesystem::path ShippedResources();
std::filesystem::path FixtureResources(std::string_view folder);

class UIScene {
public:
    explicit UIScene(const std::filesystem::path& resources = ShippedResources());
    ~UIScene();
    UIScene(const UIScene&) = delete;
    UIScene& operator=(const UIScene&) = delete;

    // A template made from its JSON description (FORMAT.md), found by name like a file.
    static void AddTemplate(std::string_view json);
    // An interface object under the canvas with a component of the named class.
    engine::GameObject* Add(std::string name, std::string_view className);
    // Copies a template under the canvas.
    engine::GameObject* Instantiate(std::string_view templateName);

    engine::HeadlessDriver driver;
    engine::GameObject* canvas = nullptr;
};

}  // namespace packages_testing
