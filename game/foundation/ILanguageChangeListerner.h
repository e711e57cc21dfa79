#pragma once
// What follows the game's language: the tables, the labels and the managers that hold texts.
#include <string>
#include <string_view>

class ILanguageChangeListerner {
public:
    virtual ~ILanguageChangeListerner() = default;
    // `language` is the code chosen ("vi", "en").
    virtual void NotifyLanguageChange(const std::string& language) = 0;

    // Tells every listening component on an active object of the loaded scenes, in scene
    // order. Listeners on inactive objects catch up when they are next enabled.
    static void NotifyAll(std::string_view language);
};
