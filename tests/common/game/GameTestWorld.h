#pragma once
// A fresh headless engine for one test of the game's components: the shipped resources (or
// another resources folder) and an empty data folder (save file and preferences). The game's
// class-wide state starts afresh with the engine context the driver rebuilds.
#include <string>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/preferences/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "common/engine/ScratchFolder.h"
// What the game's tests reach through this header.
#include "game/ads/AdManager.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/TestKeys.h"
#include "game/kingdom/GameSystem.h"
#include "game/scene/DialogManager.h"

class GameTestWorld {
public:
    static std::string ShippedResources() { return std::string(VELLMORA_SOURCE_DIR) + "/resources"; }

    explicit GameTestWorld(const std::string& resources = ShippedResources()) : driver_({resources}) {
        engine::Log::SetEcho(false);
        engine::DataFolder::Set(data_.Path());
        engine::Preferences::Load();
        TestKeys::SetEnabled(false);  // a development switch, not the engine's
    }
    ~GameTestWorld() { engine::Log::SetEcho(true); }
    GameTestWorld(const GameTestWorld&) = delete;
    GameTestWorld& operator=(const GameTestWorld&) = delete;

    engine::HeadlessDriver& driver() { return driver_; }
    const ScratchFolder& data() const { return data_; }

    // A new object carrying a T (hooks run at once).
    template <class T>
    static T& Make(const std::string& name = "object", engine::GameObject* parent = nullptr) {
        return *engine::GameObject::Create(name, parent)->AddComponent<T>();
    }

private:
    ScratchFolder data_;  // first: the driver's engine may save into it as it goes
    engine::HeadlessDriver driver_;
};
