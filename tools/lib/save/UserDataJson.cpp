#include "tools/lib/save/UserDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "game/kingdom/save/RecordFields.h"

using Json = nlohmann::ordered_json;

namespace {

// The shortest decimal that reads back as the same float, so 0.1f prints as 0.1. JSON has
// no NaN or infinity; those are written as the strings "NaN", "Infinity" and "-Infinity".
Json FloatNumber(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 1, v).ptr;
    *end = '\0';
    return Json(std::strtod(text, nullptr));
}

Json ToValue(std::int32_t v) { return v; }
Json ToValue(float v) { return FloatNumber(v); }
Json ToValue(bool v) { return v; }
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
    for (const auto& [key, value] : *map) object[key] = value;
    return object;
}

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

class Parser {
public:
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    template <class Record>
    void Read(const Json& json, Record& record, const std::string& path) {
        if (!json.is_object()) return Fail(path.empty() ? "the save" : path, "is not an object");
        VisitFields(record, [&](const char* name, auto& field) {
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
        bool inRange = (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()) ||
                       (v.is_number_integer() && !v.is_number_unsigned() &&
                        v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                        v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
        if (!inRange) return Fail(path, "is not a 32-bit integer");
        out = static_cast<std::int32_t>(v.get<std::int64_t>());
    }

    void ReadValue(const Json& v, float& out, const std::string& path) {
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
        out.reset();
        if (!v.is_null()) ReadValue(v, out.emplace(), path);
    }

    template <class Sequence>
    void ReadValue(const Json& v, std::optional<Sequence>& out, const std::string& path) {
        out.reset();
        if (v.is_null()) return;
        if (!v.is_array()) return Fail(path, "is not an array");
        Sequence& items = out.emplace();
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
            map.Set(key, flag);
        }
    }

    template <class Record>
    void ReadValue(const Json& v, std::shared_ptr<Record>& out, const std::string& path) {
        out.reset();
        if (v.is_null()) return;
        auto record = std::make_shared<Record>();
        Read(v, *record, path + ".");
        out = std::move(record);
    }

    std::string error_;
};

}  // namespace

Json UserDataJson::ToJson(const UserData& data) { return RecordJson(data); }

std::optional<UserData> UserDataJson::FromJson(const Json& json, std::string& error) {
    UserData data;
    Parser parser;
    parser.Read(json, data, "");
    if (parser.Failed()) {
        error = parser.Error();
        return std::nullopt;
    }
    return data;
}
