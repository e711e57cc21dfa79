/*
 * Builds the scene the popup tests share and reads back its notices. The game system, tables,
 * sound, pool and gameplay objects are made before the popup manager, so they exist when it is
 * instantiated.
 */
#include "game/extras/PopupScene.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/foundation/ObjectPool.h"

PopupScene::PopupScene() {
    GameTestWorld::Make<GameSystem>("GameSystem");
    events = &GameTestWorld::Make<EventManager>("EventManager");
    engine::GameObject* sound = engine::GameObject::Create("AudioSystem");
    music = sound->AddComponent<engine::AudioSource>();
    audio = sound->AddComponent<AudioSystem>();
    // Assigned before UpdateSetting, so the music source is in place when the settings are
    // applied.
    audio->audioSourceMusic = music;
    audio->UpdateSetting();
    GameTestWorld::Make<ObjectPool>("ObjectPool");
    GameTestWorld::Make<Gameplay>("Gameplay");
    canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::Instantiate(engine::Resources::LoadTemplate("UIManager"), canvas);
}

// An empty path gives the popup itself: "/Canvas/popupShop", without a trailing slash.
std::string PopupScene::PathIn(std::string_view popup, std::string_view path) {
    return "/Canvas/" + std::string(popup) + (path.empty() ? "" : "/" + std::string(path));
}

// Taken from the captured log: "Message: Hi" yields "Hi", and other lines are skipped.
std::vector<std::string> PopupScene::Messages() const {
    std::vector<std::string> messages;
    constexpr std::string_view prefix = "Message: ";
    for (const auto& line : log.Lines())
        if (line.text.starts_with(prefix)) messages.push_back(line.text.substr(prefix.size()));
    return messages;
}
