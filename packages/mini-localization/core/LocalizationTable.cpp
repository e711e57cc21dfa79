#include "packages/mini-localization/core/LocalizationTable.h"

#include "engine/core/Log.h"
#include "packages/mini-localization/core/LanguageFile.h"
#include "packages/mini-localization/core/TextDecoder.h"
#include "packages/mini-localization/core/Utf8.h"

namespace Korvane::MiniLocalization {

bool LocalizationTable::Load(SystemLanguage language, std::optional<std::string_view> fileBytes,
                             std::string_view onlineXml) {
    std::string name = LanguageName(language);
    if (!fileBytes) {
        engine::Log::Error("[Localization] " + name + " has no language file");
        return false;
    }
    std::optional<LanguageFile> file =
        LanguageFile::Parse(TextDecoder::GetTextWithoutBOM(*fileBytes), name + " language file");
    if (!file) return false;
    texts_.clear();
    bool read = file->ForEachEntry([this](const std::string& key, std::string value) {
        if (!texts_.TryAdd(key, std::move(value))) engine::Log::Error("[Localization] " + key + "  duplicate");
    });
    return read && ApplyOverride(language, onlineXml);
}

bool LocalizationTable::ApplyOverride(SystemLanguage language, std::string_view onlineXml) {
    if (onlineXml.empty()) return true;
    // Stored text should be UTF-8 already; whatever wrote it, the table holds only valid text.
    std::optional<LanguageFile> override =
        LanguageFile::Parse(Utf8::Valid(onlineXml), LanguageName(language) + " online xml");
    return override && override->ForEachEntry([this](const std::string& key, std::string value) {
        if (std::string* present = texts_.Find(key)) {
            *present = std::move(value);
            engine::Log::Error("[Localization] " + key + "  had replace by online xml");
        } else {
            texts_.TryAdd(key, std::move(value));
        }
    });
}

std::string_view LocalizationTable::GetText(std::string_view key) const {
    // An empty key stays itself even when a file names an entry "".
    if (key.empty()) return key;
    const std::string* text = texts_.Find(key);
    return text ? std::string_view(*text) : key;
}

}  // namespace Korvane::MiniLocalization
