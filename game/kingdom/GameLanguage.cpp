/*
 * Gives the language code to play in and repairs the stored one when it is unknown, so that
 * Current returns a known code or the default.
 */
#include "game/kingdom/GameLanguage.h"

#include "engine/core/Log.h"
#include "engine/preferences/Preferences.h"
#include "game/kingdom/Constants.h"

namespace GameLanguage {

bool IsKnown(std::string_view code) { return code == "vi" || code == "en"; }

std::string Current() {
    // Asked first, so that a missing key gives the default without an error line or a write.
    if (!engine::Preferences::HasKey(Constants::PLAYER_PREF_LANGUAGE)) return std::string(Constants::DEFAULT_LANGUAGE);
    std::string code = engine::Preferences::GetString(Constants::PLAYER_PREF_LANGUAGE);
    if (IsKnown(code)) return code;
    engine::Log::Error("Unknown language \"" + code + "\" in the preferences; the game plays in \"" +
                       std::string(Constants::DEFAULT_LANGUAGE) + "\"");
    engine::Preferences::SetString(Constants::PLAYER_PREF_LANGUAGE, Constants::DEFAULT_LANGUAGE);
    return std::string(Constants::DEFAULT_LANGUAGE);
}

}  // namespace GameLanguage
