#pragma once
// The game scene, headless, behind its title screen, for the popups that open over it: each
// is made from its real template by the popup manager, as the game makes it.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"
#include "game/scene/AudioSystem.h"
#include "packages/mini-popup/UIManager.h"

class PopupScene {
public:
    // With `languageChosen` the player has picked Vietnamese before, so no language choice
    // opens at the start.
    explicit PopupScene(bool languageChosen = true);

    // The popup of that name, shown through the manager as the game shows it.
    template <class T>
    T& Show(std::string_view name, const Korvane::MiniPopup::Core::InstantiateData& data = {}) {
        auto* popup = dynamic_cast<T*>(Korvane::MiniPopup::UIManager::ShowPopup(name, data));
        if (!popup) throw std::runtime_error("no popup " + std::string(name));
        return *popup;
    }
    // The driver's path of an object inside a popup.
    static std::string PathIn(std::string_view popup, std::string_view path);

    engine::HeadlessDriver& driver() { return world.driver(); }
    // The notices the game screen showed the player, oldest first.
    std::vector<std::string> Messages() const;
    int Happiness() const;

    GameTestWorld world;
    engine::LogCapture log;
    EventManager* events = nullptr;
    AudioSystem* audio = nullptr;
};
