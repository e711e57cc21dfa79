#pragma once
// How a callback popup was closed.
#include <cstdint>

#include "engine/scene/EnumNames.h"

enum class PopupButtonSelected : std::int32_t { Yes = 0, No = 1, Cancel = 2 };

ENGINE_ENUM_NAMES(PopupButtonSelected, Yes, No, Cancel)
