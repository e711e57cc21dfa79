#include "packages/mini-localization/core/LocalizationTable.h"

#include <vector>

#include "engine/core/Log.h"
#include "packages/mini-localization/core/LanguageFile.h"
#include "packages/mini-localization/core/Utf8.h"

namespace Korvane::MiniLocalization {

namespace {

// `onlineXml` laid over `texts`; false at a fault, leaving `texts` part-way. The replacements
// are told only once the whole override was read: a refused one replaced nothing.
bool LayOverride(LocalizationTable::TextMap& texts, SystemLanguage language, std::string_view onlineXml) {
    if (onlineXml.empty()) return true;
    // Stored text should be UTF-8 already; whatever wrote it, the table holds only valid text.
    std::optional<LanguageFile> override = LanguageFile::Parse(
        Utf8::Valid(onlineXml), LanguageName(language) + " online xml", LanguageFile::Encoding::Utf8);
    std::vector<std::string> replaced;
    bool read = override && override->ForEachEntry([&](const std::string& key, std::string value) {
        if (std::string* present = texts.Find(key)) {
            *present = std::move(value);
            replaced.push_back(key);
        } else {
            texts.TryAdd(key, std::move(value));
        }
    });
    if (!read) return false;
    for (const std::string& key : replaced) engine::Log::Error("[Localization] " + key + "  had replace by online xml");
    return true;
}

}  // namespace

bool LocalizationTable::Load(SystemLanguage language, std::optional<std::string_view> fileBytes,
                             std::string_view onlineXml) {
    std::string name = LanguageName(language);
    if (!fileBytes) {
        engine::Log::Error("[Localization] " + name + " has no language file");
        return false;
    }
    std::optional<LanguageFile> file = LanguageFile::Parse(*fileBytes, name + " language file");
    if (!file) return false;
    TextMap texts;
    bool read = file->ForEachEntry([&texts](const std::string& key, std::string value) {
        if (!texts.TryAdd(key, std::move(value))) engine::Log::Error("[Localization] " + key + "  duplicate");
    });
    if (!read || !LayOverride(texts, language, onlineXml)) return false;
    texts_ = std::move(texts);
    return true;
}

bool LocalizationTable::ApplyOverride(SystemLanguage language, std::string_view onlineXml) {
    if (onlineXml.empty()) return true;
    TextMap texts = texts_;
    if (!LayOverride(texts, language, onlineXml)) return false;
    texts_ = std::move(texts);
    return true;
}

std::string_view LocalizationTable::GetText(std::string_view key) const {
    // An empty key stays itself even when a file names an entry "".
    if (key.empty()) return key;
    const std::string* text = texts_.Find(key);
    return text ? std::string_view(*text) : key;
}

}  // namespace Korvane::MiniLocalization
