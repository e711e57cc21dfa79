#include "game/localization/KitLanguage.h"

#include "packages/mini-localization/LocalizationManager.h"

namespace KitLanguage {

void Follow(std::string_view code) {
    using Korvane::MiniLocalization::LocalizationManager;
    using Korvane::MiniLocalization::SystemLanguage;
    // Instance() finds the manager of the loaded scenes even before its own Awake.
    if (!LocalizationManager::Instance()) return;
    LocalizationManager::ChooseLanguage(code == "en" ? SystemLanguage::English : SystemLanguage::Vietnamese);
}

}  // namespace KitLanguage
