#pragma once
// The key-value preferences store (integers and strings), kept in one file in the data
// folder and written through after every change with the same atomic write as the save.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Reads the store from "preferences.json" in the data folder (called once at start-up,
    // and again by tests after changing the folder). A file that cannot be read is kept aside
    // under a name that says so and the store starts empty; when it cannot even be moved, it
    // is left alone and this session's changes are not written over it.
    static void Load();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
