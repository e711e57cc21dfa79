/*
 * Refreshes two lists of kingdom events each frame, those with a bad ending and those with a happy
 * one, and shows a test message when Space is pressed. Without a running Gameplay both lists stay
 * empty and the key does nothing.
 */
#include "game/foundation/MyDebugger.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/EventManager.h"

ENGINE_REGISTER_COMPONENT(MyDebugger)

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        // The search resumes after the match, so inserted text is not scanned again. `from` must
        // not be empty, or `start` would never advance.
        start = at + from.size();
    }
    return out.append(text.substr(start));
}

}  // namespace

void MyDebugger::Update() {
    eventBads.clear();
    eventHappys.clear();
    Gameplay* gameplay = Gameplay::Instance.get();
    if (gameplay && gameplay->kingdomEvents()) {
        const auto& events = gameplay->kingdomEvents();
        for (const KingdomEvent& e : *events) {
            // Aliasing pointers keep the list alive while they are looked at.
            if (!e.badEnding.empty()) eventBads.emplace_back(events, &e);
            // An event with both endings lands in both lists.
            if (!e.happyEnding.empty()) eventHappys.emplace_back(events, &e);
        }
    }
    if (engine::Input::GetKeyDown(engine::Key::Space) && gameplay) {
        const std::string text = EventManager::Instance ? EventManager::Instance->GetLocalizeText("UICode21")
                                                        : std::string("UICode21");
        gameplay->ShowMessage(ReplaceAll(text, "{0}", std::to_string(TEST_MESSAGE_NUMBER)));
    }
}
