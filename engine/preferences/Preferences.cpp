/*
 * Holds integers and strings in a map in memory and mirrors it to a JSON file. Load fills the map,
 * getters read only the map, and a change rewrites the whole file. When saving is blocked or
 * fails, changes still apply in memory for the rest of the run.
 */
#include "engine/preferences/Preferences.h"

#include <limits>
#include <map>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeepAside.h"

namespace engine {
namespace {

using Value = std::variant<int, std::string>;

// The transparent comparator std::less<> lets find take a string_view without building a string.
// The map is a plain static, so it outlives a rebuild of the engine context.
std::map<std::string, Value, std::less<>>& Store() {
    static std::map<std::string, Value, std::less<>> store;
    return store;
}

// False while an unreadable file that could not be moved aside still stands where the
// store would be written: it is kept, never overwritten.
bool& Writable() {
    static bool writable = true;
    return writable;
}

std::filesystem::path StorePath() { return DataFolder::Path() / "preferences.json"; }

// The store cannot be read: keep the file under another name and start from the defaults.
void KeepUnreadableAside(const std::filesystem::path& path, const std::string& reason) {
    std::string whyNot;
    // Once the file has been moved, its old path is free, so Writable stays true and later changes
    // are saved.
    if (std::optional<std::filesystem::path> aside = KeepAside(path, whyNot)) {
        Log::Error("The preferences file " + path.string() + " cannot be read (" + reason + "); it was kept as " +
                   aside->string() + " and the defaults are used");
        return;
    }
    // Stays false until the next Load, which makes WriteThrough return before it touches the file.
    Writable() = false;
    Log::Error("The preferences file " + path.string() + " cannot be read (" + reason + ") nor moved aside (" + whyNot +
               "); it is left as it is and changes are not saved");
}

// Accepts only integers that fit an int: 2147483647 passes, 2147483648 and 1.0 do not. Unsigned
// values are tested first because 18446744073709551615 read as int64 would become -1 and pass the
// range check.
bool IsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Writes only what the map holds, so entries that Load skipped, such as booleans or fractions, are
// absent from the file after the next change.
void WriteThrough() {
    if (!Writable()) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : Store()) {
        if (const int* i = std::get_if<int>(&value))
            json[key] = *i;
        else
            json[key] = std::get<std::string>(value);
    }
    if (!DataFolder::Ensure()) return;
    WriteFileAtomic(StorePath(), json.dump(2));
}

}  // namespace

void Preferences::Load() {
    Store().clear();
    // A new Load may meet another folder or a repaired file, so an earlier block on writing is
    // lifted first.
    Writable() = true;
    std::filesystem::path path = StorePath();
    RemoveLeftoverTemporary(path);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    // The store may hold whole language files (stored overrides), but nothing near this.
    constexpr std::size_t MAX_BYTES = 64u << 20;
    std::string reason;
    std::optional<std::string> text = ReadWholeFile(path, MAX_BYTES, &reason);
    nlohmann::json json;
    if (text) {
        // With exceptions turned off, bad syntax yields a discarded value, which is checked next.
        json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) reason = "it is not a JSON object";
    }
    // When reading failed, json is still null and reason holds the text from ReadWholeFile.
    if (!text || json.is_discarded() || !json.is_object()) return KeepUnreadableAside(path, reason);
    for (const auto& [key, value] : json.items()) {
        if (IsInt(value))
            Store()[key] = value.get<int>();
        else if (value.is_string())
            Store()[key] = value.get<std::string>();
    }
}

bool Preferences::HasKey(std::string_view key) { return Store().find(key) != Store().end(); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto it = Store().find(key);
    if (it == Store().end()) return defaultValue;
    // A value of the other type counts as missing: a stored string "5" gives defaultValue, with no
    // conversion.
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
    // Replaces the stored type too, so a key that held a string holds an integer from here on.
    Store()[std::string(key)] = value;
    WriteThrough();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store()[std::string(key)] = std::string(value);
    WriteThrough();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = Store().find(key);
    // An absent key changes nothing, so the file is not rewritten.
    if (it == Store().end()) return;
    Store().erase(it);
    WriteThrough();
}

void Preferences::DeleteAll() {
    // The file is kept and rewritten as an empty object.
    Store().clear();
    WriteThrough();
}

}  // namespace engine
