#include "engine/platform/SystemLanguage.h"

#include <cctype>

namespace engine {

std::string LanguageCodeOf(std::string_view tag) {
    std::string code;
    for (char c : tag) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // A primary language subtag is two or three letters ("vi", "fil"); anything else ("C",
    // "POSIX") is no language.
    return code.size() == 2 || code.size() == 3 ? code : std::string();
}

}  // namespace engine
