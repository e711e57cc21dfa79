/*
 * Converts languages to names and back through one table, and builds from the name the preferences
 * key of a language's override. Changing a name therefore also changes where its override is
 * looked up.
 */
#include "packages/mini-localization/core/SystemLanguage.h"

#include <array>

namespace Korvane::MiniLocalization {
namespace {

// Indexed by the enumeration's numbers.
constexpr std::array<std::string_view, 43> NAMES = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

// Compares the counts only (42 + 1 = 43); two names in the wrong order would still compile.
static_assert(NAMES.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

std::string LanguageName(SystemLanguage language) {
    auto number = static_cast<int>(language);
    if (number < 0 || number >= static_cast<int>(NAMES.size())) return std::to_string(number);
    return std::string(NAMES[static_cast<std::size_t>(number)]);
}

// "Unknown" is a name like the others and is found; the digits LanguageName writes for a number
// outside the list are not read back.
std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

// Vietnamese gives "LocalizationLanguageItem_OnlineXmlStr_Vietnamese".
std::string OnlineXmlKey(SystemLanguage language) {
    return std::string(ONLINE_XML_KEY_PREFIX) + LanguageName(language);
}

}  // namespace Korvane::MiniLocalization
