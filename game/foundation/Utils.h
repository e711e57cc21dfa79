#pragma once
// Helpers shared by the whole game: reads of the kingdom's history maps, random picks and
// dictionary writes. The scene lookups (child components, objects by name or path, nearest
// objects) join this class once the scene graph exists.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

struct Utils {
    using BoolMap = engine::OrderedMap<std::string, bool>;

    // The value of a history key; false (with an error line) for an absent map or a missing
    // key, and false for the empty-cell marker "_".
    static bool Value(const BoolMap* map, std::string_view key);
    static bool Value(const std::optional<BoolMap>& map, std::string_view key) {
        return Value(map ? &*map : nullptr, key);
    }

    // True when any key of a separated list is true. Every key is read, so every missing
    // key is logged, not just the first.
    static bool ValueMultiple(const BoolMap* map, std::string_view listKey, char separator);
    static bool ValueMultiple(const std::optional<BoolMap>& map, std::string_view listKey, char separator) {
        return ValueMultiple(map ? &*map : nullptr, listKey, separator);
    }

    // `text` without the white space (the Unicode White_Space set) at its ends.
    static std::string_view Trim(std::string_view text);

    // A key as the history reads it: white space trimmed at both ends and every carriage
    // return and line feed removed. The result views `key` itself unless a line break sits
    // inside it; only then is `scratch` filled and viewed.
    static std::string_view CleanKey(std::string_view key, std::string& scratch);

    // A uniformly drawn element, or the empty value of T for an absent or empty list (no
    // number is drawn then).
    template <class T>
    static T RandomElement(const std::vector<T>* list) {
        if (list == nullptr || list->empty()) return T{};
        return (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    }
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return RandomElement(&list);
    }

    // Writes the entry, replacing a present key; false for an absent dictionary.
    template <class Map, class K, class V>
    static bool SetValue(Map* dic, const K& key, V&& value) {
        if (dic == nullptr) {
            engine::Log::Error("Input dictionary is null");
            return false;
        }
        if constexpr (requires { dic->Set(key, std::forward<V>(value)); }) {
            dic->Set(key, std::forward<V>(value));
        } else {
            dic->insert_or_assign(key, std::forward<V>(value));
        }
        return true;
    }
    template <class Map, class K, class V>
    static bool SetValue(std::optional<Map>& dic, const K& key, V&& value) {
        return SetValue(dic ? &*dic : static_cast<Map*>(nullptr), key, std::forward<V>(value));
    }
};
