#pragma once
// Helpers shared by the whole game: reads of the kingdom's history maps, random picks,
// dictionary writes, the scene lookups every screen binds its controls with, and the waits
// that timed steps share.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"

struct Utils {
    using BoolMap = engine::OrderedMap<bool>;
    // The data tables' mark of an empty cell; the history reads such a key as false.
    static constexpr std::string_view EMPTY_CELL = "_";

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
        return RandomElement(list, nullptr);
    }
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return RandomElement(&list, nullptr);
    }
    // The same from a stream of its own (the rules' draws); null is the shared generator.
    template <class T>
    static T RandomElement(const std::vector<T>& list, engine::RandomStream* stream) {
        return RandomElement(&list, stream);
    }
    template <class T>
    static T RandomElement(const std::vector<T>* list, engine::RandomStream* stream) {
        if (list == nullptr || list->empty()) return T{};
        const int size = static_cast<int>(list->size());
        return (*list)[static_cast<std::size_t>(stream ? stream->Range(0, size) : engine::Random::Range(0, size))];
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

    // ---- scene lookups: children in order, first match wins; a miss is an error line ----

    // The component T under `obj`: a "/"-path walks down the children, a plain name looks at
    // the direct children only.
    template <class T>
    static T* GetChildComponent(engine::GameObject& obj, std::string_view name) {
        if (name.find('/') != std::string_view::npos) {
            engine::GameObject* reached = GetObjectWithPath(obj, name);
            return reached ? GetComponentFromObject<T>(*reached) : nullptr;
        }
        for (engine::GameObject* child : obj.children())
            if (child->name() == name) return GetComponentFromObject<T>(*child);
        engine::Log::Error("Not found object with name " + std::string(name) + " in " + obj.name() + "'s childrens!");
        return nullptr;
    }

    // The component T of `baseObj`, or the object itself when T is the object type.
    template <class T>
    static T* GetComponentFromObject(engine::GameObject& baseObj) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return &baseObj;
        } else {
            T* found = baseObj.GetComponent<T>();
            if (!found) engine::Log::Error("Component not found!");
            return found;
        }
    }

    template <class T>
    static T* GetOrCreateComponent(engine::GameObject& obj) {
        if (T* found = obj.GetComponent<T>()) return found;
        return obj.AddComponent<T>();
    }

    // Walks "/"-separated child names from `root`; empty pieces are names too.
    static engine::GameObject* GetObjectWithPath(engine::GameObject& root, std::string_view path);
    static engine::GameObject* FindObjectInChildren(engine::GameObject& root, std::string_view name);
    // Depth first through the whole subtree, inactive objects included. A miss logs one line
    // per object visited.
    static engine::GameObject* FindObjectIncludingInactive(engine::GameObject& root, std::string_view name);
    // The first active object of that name in the loaded scenes.
    static engine::GameObject* FindObjectInRoot(std::string_view name);
    // The first top-level object of the active scene with that name, active or not.
    static engine::GameObject* FindObjectInRootIncludingInactive(std::string_view name);

    static constexpr float KEEP = std::numeric_limits<float>::infinity();
    // `origin` with the components that are not KEEP replaced.
    static engine::Vector3 Where(engine::Vector3 origin, float x = KEEP, float y = KEEP, float z = KEEP);
    // The transform of the nearest active object within `maxRange` of `pivot` (ties keep the
    // earlier one), or null.
    static engine::Transform* Nearest(const std::vector<engine::GameObject*>& enemies, const engine::Transform& pivot,
                                      float maxRange);
    // Distance in the x-y plane.
    static float DistanceTo(const engine::Transform& me, const engine::Transform& other);

    // The pieces of the last path GetObjectWithPath split.
    static inline std::vector<std::string> _paths;

    // Waits shared by every timed step (a wait keeps no state of its own).
    static constexpr engine::WaitForSeconds WAIT_1_SECOND{1.0f};
    static constexpr engine::WaitForSeconds WAIT_2_SECOND{2.0f};
    static constexpr engine::WaitForSeconds WAIT_3_SECOND{3.0f};
    static constexpr engine::WaitForSeconds WAIT_0_DOT_02_SECOND{0.02f};
    static constexpr engine::WaitForSeconds WAIT_0_DOT_05_SECOND{0.05f};
    static constexpr engine::WaitForSeconds WAIT_0_DOT_5_SECOND{0.5f};
    static constexpr engine::WaitForSeconds WAIT_0_DOT_2_SECOND{0.2f};
    static constexpr engine::WaitForSeconds WAIT_0_DOT_1_SECOND{0.1f};
};
