#pragma once
// A small headless game scene for the extra popups: the global object, the tables, the sound
// desk, the object pool, the game screen's controller and a canvas with the popup manager, all on the shipped
// resources, so every popup is made from its real template.
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/GameTestWorld.h"
#include "game/kingdom/EventManager.h"
#include "game/scene/AudioSystem.h"
#include "packages/mini-popup/UIManager.h"

class PopupScene {
public:
    PopupScene();

    // The popup of that name, shown through the manager as the game shows it.
    template <class T>
    T& Show(std::string_view name, const Korvane::MiniPopup::Core::InstantiateData& data = {}) {
        auto* popup = dynamic_cast<T*>(Korvane::MiniPopup::UIManager::ShowPopup(name, data));
        if (!popup) throw std::runtime_error("no popup " + std::string(name));
        return *popup;
    }
    // "/Canvas/<popup>/<path>" for the driver.
    static std::string PathIn(std::string_view popup, std::string_view path);

    engine::HeadlessDriver& driver() { return world.driver(); }
    // The notices the game screen was asked to show, oldest first.
    std::vector<std::string> Messages() const;

    GameTestWorld world;
    engine::LogCapture log;
    engine::GameObject* canvas = nullptr;
    EventManager* events = nullptr;
    AudioSystem* audio = nullptr;
    engine::AudioSource* music = nullptr;
};
