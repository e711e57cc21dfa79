/*
 * Brings the game scene up to its first frame, then reads back what the popups did from the
 * captured log and the live kingdom.
 */
#include "common/game/PopupScene.h"

#include "engine/preferences/Preferences.h"
#include "game/flow/Gameplay.h"
#include "game/kingdom/Constants.h"

PopupScene::PopupScene(bool languageChosen) {
    if (languageChosen) engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, "vi");
    if (!driver().LoadScene("Game")) throw std::runtime_error("the game scene did not load");
    driver().Step();
    // Borrowed pointers, taken only once the scene has loaded and run a frame.
    events = EventManager::Instance.get();
    audio = AudioSystem::Instance.get();
    log.Clear();  // what the popups say is what the tests read
}

// An empty path names the popup itself: ("Shop", "") gives "/CanvasPopup/Shop", and ("Shop",
// "Close") gives "/CanvasPopup/Shop/Close".
std::string PopupScene::PathIn(std::string_view popup, std::string_view path) {
    return "/CanvasPopup/" + std::string(popup) + (path.empty() ? "" : "/" + std::string(path));
}

std::vector<std::string> PopupScene::Messages() const {
    std::vector<std::string> messages;
    constexpr std::string_view prefix = "Message: ";
    for (const auto& line : log.Lines())
        if (line.text.starts_with(prefix)) messages.push_back(line.text.substr(prefix.size()));
    return messages;
}

int PopupScene::Happiness() const { return Gameplay::Instance->kingdomStat->happiness; }
