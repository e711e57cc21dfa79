#pragma once
// The language manager: knows the languages of "Korvane LocalizationSettings", reads the chosen
// one's language file into one table of texts by key (the stored online override laid on top),
// answers look-ups and announces every change of the table through OnUpdateText. No language
// is chosen at start: until ChooseLanguage succeeds, GetText gives each key back unchanged.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TextAsset.h"
#include "engine/scene/Event.h"
#include "packages/mini-localization/LocalizationSettings.h"
#include "packages/mini-localization/core/LocalizationLanguageItem.h"
#include "packages/mini-localization/core/LocalizationTable.h"
#include "packages/mini-singleton/Singleton.h"

namespace Korvane::MiniLocalization {

class LocalizationManager : public MiniSingleton::Singleton<LocalizationManager> {
public:
    // Raised after every change of the table, callbacks in the order they were added.
    static inline engine::Event<> OnUpdateText;

    // Loads the language's file and override; true when it was loaded. A file or override that
    // cannot be read whole leaves the table and the current language as they were and tells
    // no label.
    static bool ChooseLanguage(SystemLanguage systemLanguage);
    // Lays the current language's stored override (again) over the table; true when applied.
    static bool OnLanguageXmlOnlineChange();
    // The text of `key`; the key itself when there is none; "Loading..." without a manager.
    static std::string GetText(std::string_view key);
    static std::string GetTextWithoutBOM(const engine::TextAsset& textAsset);
    // Null without a manager or before the first language is chosen.
    static const Core::LocalizationLanguageItem* GetCurrentLanguage();
    // The offered languages, read again from the settings asset; none when it is missing.
    static std::optional<std::vector<Core::LocalizationLanguageItem>> GetAllLanguageItem();

    const Core::LocalizationLanguageItem* currentLanguage = nullptr;  // points into the map
    LocalizationTable textLocalizationDic;
    std::map<SystemLanguage, Core::LocalizationLanguageItem> localizationLanguageItemDic;

protected:
    void OnInit() override;
};

}  // namespace Korvane::MiniLocalization
