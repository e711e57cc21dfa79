#pragma once
// Scene and template files keep their keys in file order (component order matters).
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
