/*
 * Builds a map of the offered languages from the settings asset at initialisation, and fills the
 * text table when a language is chosen. Choosing a language and reapplying its override both
 * change the table first and raise OnUpdateText only on success, upon which enabled labels call
 * GetText again. The static methods reach the single manager through an existence check, so they
 * can be called before there is one.
 */
#include "packages/mini-localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "packages/mini-localization/core/TextDecoder.h"

namespace Korvane::MiniLocalization {
namespace {

constexpr std::string_view NO_MANAGER = "[Localization] LocalizationManager instance is null!";
constexpr std::string_view MISSING_SETTINGS = "[Localization] Missing Korvane LocalizationSettings";
// What labels read while no manager is there to ask.
constexpr std::string_view NO_MANAGER_TEXT = "Loading...";

// Logs an error at each call made without a manager, and the caller then returns its own failure
// value.
LocalizationManager* Guarded() {
    if (LocalizationManager::IsExists()) return LocalizationManager::Instance();
    engine::Log::Error(NO_MANAGER);
    return nullptr;
}

std::shared_ptr<const LocalizationSettings> LoadSettings() {
    auto settings = engine::Resources::LoadSettings<LocalizationSettings>(LocalizationSettings::ResourcesPath);
    if (!settings) engine::Log::Error(MISSING_SETTINGS);
    return settings;
}

// The offered item of a language, or null after logging that it is not offered.
const Core::LocalizationLanguageItem* Offered(const LocalizationManager& manager, SystemLanguage language) {
    auto item = manager.localizationLanguageItemDic.find(language);
    if (item != manager.localizationLanguageItemDic.end()) return &item->second;
    engine::Log::Error("[Localization] " + LanguageName(language) + " does not esixts!");
    return nullptr;
}

}  // namespace

void LocalizationManager::OnInit() {
    Singleton::OnInit();
    engine::Log::Info("[Localization] Init Localization Manager");
    // This points into the map cleared below, so it is dropped first.
    currentLanguage = nullptr;
    textLocalizationDic.Clear();
    localizationLanguageItemDic.clear();
    auto settings = LoadSettings();
    // With no settings the map stays empty, and ChooseLanguage then fails for every language.
    if (!settings) return;
    // A later item of a language replaces an earlier one.
    for (const Core::LocalizationLanguageItem& item : settings->LocalizationLanguageItems())
        localizationLanguageItemDic.insert_or_assign(item.SystemLanguage(), item);
}

bool LocalizationManager::ChooseLanguage(SystemLanguage systemLanguage) {
    LocalizationManager* manager = Guarded();
    if (!manager) return false;
    const Core::LocalizationLanguageItem* item = Offered(*manager, systemLanguage);
    if (!item) return false;
    // Stays empty for an item without a language file; Load is still called and gets the override.
    std::optional<std::string_view> file;
    if (item->XML()) file = item->XML()->text;
    if (!manager->textLocalizationDic.Load(systemLanguage, file, item->OnlineXmlStr())) return false;
    // Set only after a successful load and before the event, so a listener that asks for the
    // current language gets the new one. The map keeps its items in place, so the pointer holds
    // until OnInit clears it.
    manager->currentLanguage = item;
    OnUpdateText.Invoke();
    return true;
}

bool LocalizationManager::OnLanguageXmlOnlineChange() {
    LocalizationManager* manager = Guarded();
    if (!manager) return false;
    if (!manager->currentLanguage) {
        engine::Log::Error("[Localization] LocalizationManager currentLanguage is null!");
        return false;
    }
    const SystemLanguage language = manager->currentLanguage->SystemLanguage();
    const Core::LocalizationLanguageItem* item = Offered(*manager, language);
    // Applies the override alone, without loading the language file again; on failure no label is
    // told.
    if (!item || !manager->textLocalizationDic.ApplyOverride(language, item->OnlineXmlStr())) return false;
    OnUpdateText.Invoke();
    return true;
}

std::string LocalizationManager::GetText(std::string_view key) {
    // Unlike the methods that use Guarded, this logs nothing when there is no manager.
    if (!IsExists()) return std::string(NO_MANAGER_TEXT);
    return std::string(Instance()->textLocalizationDic.GetText(key));
}

std::string LocalizationManager::GetTextWithoutBOM(const engine::TextAsset& textAsset) {
    return textAsset ? TextDecoder::GetTextWithoutBOM(textAsset->text) : std::string();
}

const Core::LocalizationLanguageItem* LocalizationManager::GetCurrentLanguage() {
    LocalizationManager* manager = Guarded();
    return manager ? manager->currentLanguage : nullptr;
}

// Returns copies in the order of the asset, not of the map: a language listed twice appears twice
// here but has one entry in the map. It needs a manager too, though the list does not come from
// it.
std::optional<std::vector<Core::LocalizationLanguageItem>> LocalizationManager::GetAllLanguageItem() {
    if (!Guarded()) return std::nullopt;
    auto settings = LoadSettings();
    if (!settings) return std::nullopt;
    return settings->LocalizationLanguageItems();
}

ENGINE_REGISTER_COMPONENT(LocalizationManager)

}  // namespace Korvane::MiniLocalization
