#pragma once
// The interface kit keeps a language table of its own (the message boxes' buttons read it);
// it is chosen here from the game's language code, so that both always agree.
#include <string_view>

namespace KitLanguage {

// Chooses the kit's language for `code` ("vi", "en") when the scene has the kit's manager.
void Follow(std::string_view code);

}  // namespace KitLanguage
