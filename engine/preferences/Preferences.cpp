#include "engine/preferences/Preferences.h"

#include <chrono>
#include <map>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

std::map<std::string, Value, std::less<>>& Store() {
    static std::map<std::string, Value, std::less<>> store;
    return store;
}

std::filesystem::path StorePath() { return DataFolder::Path() / "preferences.json"; }

void KeepAside(const std::filesystem::path& path) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path aside = path;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Error("The preferences file " + path.string() + " cannot be read; it was kept as " + aside.string() +
               " and the defaults are used");
}

void WriteThrough() {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : Store()) {
        if (const int* i = std::get_if<int>(&value)) json[key] = *i;
        else json[key] = std::get<std::string>(value);
    }
    if (!DataFolder::Ensure()) return;
    WriteFileAtomic(StorePath(), json.dump(2));
}

}  // namespace

void Preferences::Load() {
    Store().clear();
    std::filesystem::path path = StorePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::optional<std::string> text = ReadWholeFile(path);
    nlohmann::json json;
    if (text) json = nlohmann::json::parse(*text, nullptr, false);
    if (!text || json.is_discarded() || !json.is_object()) {
        KeepAside(path);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) Store()[key] = value.get<int>();
        else if (value.is_string()) Store()[key] = value.get<std::string>();
    }
}

bool Preferences::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end()) return defaultValue;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end()) return std::string(defaultValue);
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store()[std::string(key)] = value;
    WriteThrough();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store()[std::string(key)] = std::string(value);
    WriteThrough();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = Store().find(key);
    if (it == Store().end()) return;
    Store().erase(it);
    WriteThrough();
}

void Preferences::DeleteAll() {
    Store().clear();
    WriteThrough();
}

}  // namespace engine
