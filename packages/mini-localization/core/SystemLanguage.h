#pragma once
// The languages a device can report. The names are data: they end the preferences key of a
// language's online override and appear in messages, so they are spelled as stored.
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::MiniLocalization {

enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language's name; a number outside the list is written as that number.
std::string LanguageName(SystemLanguage language);
// The language of a name, matched exactly (case included).
std::optional<SystemLanguage> LanguageFromName(std::string_view name);

// Where whatever delivers online language files stores the override of a language.
inline constexpr std::string_view ONLINE_XML_KEY_PREFIX = "LocalizationLanguageItem_OnlineXmlStr_";
std::string OnlineXmlKey(SystemLanguage language);

}  // namespace Korvane::MiniLocalization
