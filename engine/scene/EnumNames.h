#pragma once
// Names of enumeration values, so that scene files can write an enum field by name:
//
//     enum class EndOfAnimation { DoNothing, SetActiveFalse, Destroy };
//     ENGINE_ENUM_NAMES(FramesAnimator::EndOfAnimation, DoNothing, SetActiveFalse, Destroy)
//
// The macro goes at global scope (or any namespace enclosing `engine`), after the enum.
#include <array>
#include <optional>
#include <type_traits>
#include <string_view>
#include <utility>

#include "engine/scene/ForEachMacro.h"

namespace engine {

template <class E>
struct EnumNames;  // specialised by ENGINE_ENUM_NAMES

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::values;
};

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [n, v] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

template <NamedEnum E>
std::string_view EnumToName(E value) {
    for (const auto& [n, v] : EnumNames<E>::values)
        if (v == value) return n;
    return {};
}

}  // namespace engine

#define ENGINE_ENUM_NAME_ENTRY(Type, value) std::pair<std::string_view, Type>{#value, Type::value},
#define ENGINE_ENUM_NAMES(Type, ...)                                     \
    template <>                                                          \
    struct engine::EnumNames<Type> {                                     \
        static constexpr std::pair<std::string_view, Type> values[] = {  \
            ENGINE_FOR_EACH(ENGINE_ENUM_NAME_ENTRY, Type, __VA_ARGS__)}; \
    };
