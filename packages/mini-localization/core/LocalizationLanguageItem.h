#pragma once
// One language the app offers: the language, its flag for language pickers and its language
// file. An override of the file may be stored in the preferences (whatever delivers online
// language files writes it; this program only reads it).
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/FieldTable.h"
#include "packages/mini-localization/core/SystemLanguage.h"
#include "packages/mini-localization/core/SystemLanguageField.h"

namespace Korvane::MiniLocalization::Core {

struct LocalizationLanguageItem {
    MiniLocalization::SystemLanguage systemLanguage = MiniLocalization::SystemLanguage::Unknown;
    engine::Sprite flagSpr;
    engine::TextAsset xml;
    ENGINE_FIELDS(LocalizationLanguageItem, systemLanguage, flagSpr, xml)

    MiniLocalization::SystemLanguage SystemLanguage() const { return systemLanguage; }
    const engine::TextAsset& XML() const { return xml; }
    // The stored override, or empty when there is none.
    std::string OnlineXmlStr() const;
};

}  // namespace Korvane::MiniLocalization::Core
