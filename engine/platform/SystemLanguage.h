#pragma once
// The language the system (a browser, a phone) prefers, as the two-letter code the game's
// tables are named by.
#include <string>
#include <string_view>

namespace engine {

// "vi-VN", "en_US.UTF-8" or "EN" to "vi" and "en"; empty when the tag names no language.
std::string LanguageCodeOf(std::string_view tag);

}  // namespace engine
