#pragma once
// The values a caller hands to a view or popup when showing it, of whatever types that popup
// expects (a message, a flag, a list of button options, a callback).
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::MiniPopup::Core {

using InstantiateData = std::vector<std::any>;

// Value `index` as a T, or `fallback` when there is none of that type. A string may have been
// given as std::string, std::string_view or a C string.
template <class T>
T DataValue(const InstantiateData& data, std::size_t index, T fallback = T{}) {
    if (index >= data.size()) return fallback;
    const std::any& value = data[index];
    if (const T* exact = std::any_cast<T>(&value)) return *exact;
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
        if (const auto* text = std::any_cast<const char*>(&value); text && *text) return std::string(*text);
    }
    return fallback;
}

}  // namespace Korvane::MiniPopup::Core
