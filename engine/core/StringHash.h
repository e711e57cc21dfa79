#pragma once
// Hashing for std::string-keyed unordered containers that are looked up by std::string_view
// (use with std::equal_to<>), so a lookup never builds a temporary string.
#include <cstddef>
#include <functional>
#include <string_view>

namespace engine {

struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace engine
