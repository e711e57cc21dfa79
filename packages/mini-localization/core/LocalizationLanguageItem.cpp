/*
 * Reads a language's stored override from the preferences afresh at each call, under the key
 * OnlineXmlKey builds.
 */
#include "packages/mini-localization/core/LocalizationLanguageItem.h"

#include "engine/preferences/Preferences.h"

namespace Korvane::MiniLocalization::Core {

std::string LocalizationLanguageItem::OnlineXmlStr() const {
    return engine::Preferences::GetString(OnlineXmlKey(systemLanguage), "");
}

}  // namespace Korvane::MiniLocalization::Core
