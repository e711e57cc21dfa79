/*
 * Turns a save record into JSON and back, and parses JSON text on its own. VisitFields drives both
 * directions: RecordJson picks a ToValue overload by each field's type and Parser picks the
 * matching ReadValue, so a change to one set needs its counterpart in the other. Parse has Builder
 * assemble a document from parse events; FromJson then checks such a document against the fields.
 * The first error found is the one reported, and no partial record is returned.
 */
#include "tools/lib/save/UserDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "game/kingdom/save/RecordFields.h"

using Json = nlohmann::ordered_json;

namespace {

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1. JSON has
// no NaN or infinity; those are written as the strings "NaN", "Infinity" and "-Infinity".
Json FloatNumber(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // One byte is held back for the terminator strtod needs. Widening 0.1f directly would give
    // 0.10000000149011612; going through the text "0.1" gives the double 0.1, which ReadValue
    // narrows to 0.1f again.
    auto end = std::to_chars(text, text + sizeof text - 1, v).ptr;
    *end = '\0';
    return Json(std::strtod(text, nullptr));
}

// The overloads stand above RecordJson because its template finds functions for int, float and
// bool only among those declared before it.
Json ToValue(std::int32_t v) { return v; }
Json ToValue(float v) { return FloatNumber(v); }
Json ToValue(bool v) { return v; }
// Not being a template, this one wins over the sequence overload below, which would also match a
// string and print its characters as an array. The HistoryMap overload wins in the same way.
Json ToValue(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }

template <class Sequence>
Json ToValue(const std::optional<Sequence>& items) {
    if (!items) return nullptr;
    Json array = Json::array();
    for (const auto& item : *items) array.push_back(item);
    return array;
}

Json ToValue(const std::optional<HistoryMap>& map) {
    if (!map) return nullptr;
    Json object = Json::object();
    // The map's keys are distinct: appended without the library's search for each.
    Json::object_t& entries = object.get_ref<Json::object_t&>();
    entries.reserve(map->size());
    for (const auto& [key, value] : *map) entries.Container::emplace_back(key, value);
    return object;
}

// Declared ahead because records nest: ToValue for a record pointer calls RecordJson, which calls
// ToValue for the fields.
template <class Record>
Json RecordJson(const Record& record);

template <class Record>
Json ToValue(const std::shared_ptr<Record>& record) {
    return record ? RecordJson(*record) : Json(nullptr);
}

template <class Record>
Json RecordJson(const Record& record) {
    Json object = Json::object();
    VisitFields(record, [&](const char* name, const auto& field) { object[name] = ToValue(field); });
    return object;
}

// Builds the document from the library's parse events, keeping an index of each open
// object's keys.
class Builder {
public:
    using string_t = Json::string_t;

    std::optional<Json> Take() { return std::move(root_); }

    bool null() { return Place(nullptr); }
    bool boolean(bool v) { return Place(v); }
    bool number_integer(Json::number_integer_t v) { return Place(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Place(v); }
    bool number_float(Json::number_float_t v, const string_t&) { return Place(v); }
    bool string(string_t& v) { return Place(std::move(v)); }
    bool binary(Json::binary_t& v) { return Place(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(string_t& key) {
        Frame& frame = open_.back();
        Json::object_t& entries = frame.container->get_ref<Json::object_t&>();
        // For {"a":1,"b":2,"a":3} the keys get the places 0 and 1; the second "a" finds place 0,
        // adds nothing and points the slot back there, so 3 replaces 1 and the result is
        // {"a":3,"b":2}. The index copies the key, so the key may be moved into the entry
        // afterwards.
        auto [at, added] = frame.keys.try_emplace(key, entries.size());
        if (added) entries.Container::emplace_back(std::move(key), nullptr);
        // The slot is taken anew for each key, since appending an entry may move the others. The
        // cast reaches the vector's indexing by position; the ordered map's own looks up by key.
        frame.slot = &static_cast<Json::object_t::Container&>(entries)[at->second].second;
        return true;
    }
    // False makes sax_parse return false, which Parse turns into an absent result.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        Json* container;
        std::unordered_map<std::string, std::size_t> keys;  // objects: where each key is
        Json* slot = nullptr;                               // objects: the value of the last key
    };

    // Where a value goes: the root, the end of the open array, or the open object's last key.
    Json* Put(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &*root_;
        }
        Frame& frame = open_.back();
        if (frame.container->is_array()) {
            Json::array_t& items = frame.container->get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        *frame.slot = std::move(value);
        return frame.slot;
    }
    bool Place(Json&& value) {
        Put(std::move(value));
        return true;
    }
    // A container stays where it was put while it is open: its parent takes nothing more
    // until it closes.
    bool Open(Json&& container) {
        // Put runs before the push, so it still sees the parent as the innermost frame. The
        // address it returns is where the children will be added.
        open_.push_back({Put(std::move(container)), {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The frames in open_ point into this document, so it may be moved out only after parsing has
    // ended.
    std::optional<Json> root_;
    std::vector<Frame> open_;
};

class Parser {
public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // Works in two passes. The first looks up each field of the record and leaves a missing one at
    // the value it already has; the second looks for keys that match no field. The path is a
    // prefix, empty at the top and ending in a dot below it, so names can be appended directly.
    template <class Record>
    void Read(const Json& json, Record& record, const std::string& path) {
        if (!json.is_object()) return Fail(path.empty() ? "the save" : path, "is not an object");
        VisitFields(record, [&](const char* name, auto& field) {
            // The visit cannot be broken off, so after an error the remaining fields are skipped
            // one by one.
            if (Failed()) return;
            auto it = json.find(name);
            if (it != json.end()) ReadValue(*it, field, path + name);
        });
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            bool known = false;
            VisitFields(record, [&](const char* name, const auto&) { known = known || key == name; });
            if (!known && !Failed()) Fail(path + key, "is not a field of " + std::string(RecordClassName<Record>()));
        }
    }

private:
    void Fail(const std::string& path, const std::string& what) {
        if (!Failed()) error_ = path + " " + what;
    }

    void ReadValue(const Json& v, std::int32_t& out, const std::string& path) {
        // Unsigned values are compared as unsigned first: read as a signed 64-bit number,
        // 18446744073709551615 would become -1 and pass. So 2147483647 is accepted and 2147483648
        // refused, as is 1.0, which is stored as a floating-point number.
        bool inRange = (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                       (v.is_number_integer() && !v.is_number_unsigned() &&
                        v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                        v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        if (!inRange) return Fail(path, "is not a 32-bit integer");
        out = static_cast<std::int32_t>(v.get<std::int64_t>());
    }

    void ReadValue(const Json& v, float& out, const std::string& path) {
        // Whole numbers are accepted too; the strings below are the ones FloatNumber writes.
        if (v.is_number()) {
            out = static_cast<float>(v.get<double>());
        } else if (v == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (v == "Infinity" || v == "-Infinity") {
            out = v == "Infinity" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
        } else {
            Fail(path, "is not a number");
        }
    }

    void ReadValue(const Json& v, bool& out, const std::string& path) {
        if (!v.is_boolean()) return Fail(path, "is not true or false");
        out = v.get<bool>();
    }

    void ReadValue(const Json& v, std::string& out, const std::string& path) {
        if (!v.is_string()) return Fail(path, "is not a string");
        out = v.get<std::string>();
    }

    void ReadValue(const Json& v, std::optional<std::string>& out, const std::string& path) {
        // Only null leaves the field absent; "" gives a present, empty string.
        out.reset();
        if (!v.is_null()) ReadValue(v, out.emplace(), path);
    }

    template <class Sequence>
    void ReadValue(const Json& v, std::optional<Sequence>& out, const std::string& path) {
        out.reset();
        if (v.is_null()) return;
        if (!v.is_array()) return Fail(path, "is not an array");
        Sequence& items = out.emplace();
        // Elements are read in place, with their index in the path, as in "name[2]", and reading
        // stops at the first bad one.
        for (std::size_t i = 0; i < v.size() && !Failed(); ++i)
            ReadValue(v[i], items.emplace_back(), path + "[" + std::to_string(i) + "]");
    }

    void ReadValue(const Json& v, std::optional<HistoryMap>& out, const std::string& path) {
        out.reset();
        if (v.is_null()) return;
        if (!v.is_object()) return Fail(path, "is not an object");
        HistoryMap& map = out.emplace();
        for (const auto& [key, value] : v.items()) {
            bool flag = false;
            ReadValue(value, flag, path + "." + key);
            // After a bad value the entry is still set, to false, but FromJson then drops the
            // whole record.
            map.Set(key, flag);
        }
    }

    template <class Record>
    void ReadValue(const Json& v, std::shared_ptr<Record>& out, const std::string& path) {
        out.reset();
        if (v.is_null()) return;
        // A fresh record supplies the start values for fields missing from the nested object.
        auto record = std::make_shared<Record>();
        Read(v, *record, path + ".");
        out = std::move(record);
    }

    std::string error_;
};

}  // namespace

Json UserDataJson::ToJson(const UserData& data) { return RecordJson(data); }

std::optional<Json> UserDataJson::Parse(std::string_view text) {
    Builder builder;
    // The parser is strict by default, so text left over after the first value is an error too.
    // The text "null" is valid and gives a present JSON null, not an absent result.
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.Take();
}

std::optional<UserData> UserDataJson::FromJson(const Json& json, std::string& error) {
    UserData data;
    Parser parser;
    parser.Read(json, data, "");
    if (parser.Failed()) {
        // `error` is written only on failure; on success the caller's string keeps what it held.
        error = parser.Error();
        return std::nullopt;
    }
    return data;
}
