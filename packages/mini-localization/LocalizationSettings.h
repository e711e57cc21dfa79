#pragma once
// The settings asset "Korvane LocalizationSettings" (resources/settings/): the languages the
// app offers, in order, each with its language file. The worksheet key and the fetch flags are
// carried for the tools that deliver language files; the game reads only the languages.
//
//     { "localizationLanguageItems": [
//         { "systemLanguage": "Vietnamese", "flagSpr": "flag_vi", "xml": "Localization_Vietnamese" } ] }
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldTable.h"
#include "packages/mini-localization/core/LocalizationLanguageItem.h"

namespace Korvane::MiniLocalization {

class LocalizationSettings {
public:
    static constexpr std::string_view ResourcesPath = "Korvane LocalizationSettings";

    ENGINE_FIELDS(LocalizationSettings, worksheetKey, localizationLanguageItems, usingFetchLocalLocalization,
                  usingFetchOnlineLocalization)

    const std::string& WorksheetKey() const { return worksheetKey; }
    const std::vector<Core::LocalizationLanguageItem>& LocalizationLanguageItems() const {
        return localizationLanguageItems;
    }
    bool UsingFetchLocalLocalization() const { return usingFetchLocalLocalization; }
    bool UsingFetchOnlineLocalization() const { return usingFetchOnlineLocalization; }

private:
    std::string worksheetKey;
    std::vector<Core::LocalizationLanguageItem> localizationLanguageItems;
    bool usingFetchLocalLocalization = false;
    bool usingFetchOnlineLocalization = false;
};

}  // namespace Korvane::MiniLocalization
