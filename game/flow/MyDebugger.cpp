/*
 * Sorts the game's events by the ending they carry, afresh each frame, and lets a test key show a
 * sample message.
 */
#include "game/flow/MyDebugger.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/TestKeys.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/EventManager.h"

ENGINE_REGISTER_COMPONENT(MyDebugger)

void MyDebugger::Update() {
    // Cleared before the checks, so without a game screen or events both lists are empty rather
    // than stale.
    eventBads.clear();
    eventHappys.clear();
    Gameplay* gameplay = Gameplay::Instance.get();
    if (gameplay && gameplay->kingdomEvents()) {
        const auto& events = gameplay->kingdomEvents();
        for (const KingdomEvent& e : *events) {
            // Aliasing pointers keep the list alive while they are looked at.
            if (!e.badEnding.empty()) eventBads.emplace_back(events, &e);
            // Tested separately from the bad ending: an event with both stands in both lists.
            if (!e.happyEnding.empty()) eventHappys.emplace_back(events, &e);
        }
    }
    if (TestKeys::Enabled() && engine::Input::GetKeyDown(engine::Key::Space) && gameplay) {
        // Without an event manager the code itself serves as the text.
        const std::string text =
            EventManager::Instance ? EventManager::Instance->GetLocalizeText("UICode21") : std::string("UICode21");
        gameplay->ShowMessage(LocalizedFormat::Fill(text, std::to_string(TEST_MESSAGE_NUMBER)));
    }
}
