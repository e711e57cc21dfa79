/*
 * Builds a bare interface scene on a headless engine, with one canvas under which objects and
 * template copies are hung. The resources folder and the log echo are static settings that the
 * constructor changes. The destructor therefore puts both back for whatever runs next.
 */
#include "common/packages/UIScene.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Json.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace packages_testing {

std::filesystem::path ShippedResources() { return std::filesystem::path(VELLMORA_SOURCE_DIR) / "resources"; }

std::filesystem::path FixtureResources(std::string_view folder) {
    return std::filesystem::path(VELLMORA_FIXTURES_DIR) / folder;
}

UIScene::UIScene(const std::filesystem::path& resources) : driver(engine::HeadlessDriver::Options{resources}) {
    engine::Log::SetEcho(false);
    canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();  // clicks reach the interface
}

UIScene::~UIScene() {
    // This body runs before the driver member is destroyed, so the shipped folder is already
    // chosen while the engine goes down.
    engine::Resources::SetFolder(ShippedResources());
    engine::Log::SetEcho(true);
}

void UIScene::AddTemplate(std::string_view json) {
    engine::Json description = engine::Json::parse(json);
    // The template is registered under the name in its own JSON, so Instantiate has to be given
    // that same text.
    const std::string name = description.at("name").get<std::string>();
    engine::Resources::AddTemplate(std::make_shared<const engine::TemplateAsset>(name, "test " + name, description));
}

engine::GameObject* UIScene::Add(std::string name, std::string_view className) {
    engine::GameObject* object = engine::GameObject::CreateUI(std::move(name), canvas);
    object->AddComponent(className);
    return object;
}

engine::GameObject* UIScene::Instantiate(std::string_view templateName) {
    engine::Template made = engine::Resources::LoadTemplate(templateName);
    // A template that does not load gives null, which the caller has to check for.
    return made ? engine::Instantiate(made, canvas) : nullptr;
}

}  // namespace packages_testing
