#pragma once
// Which answer buttons the dialog box offers after the last sentence.
#include <cstdint>

#include "engine/scene/EnumNames.h"

enum class DialogShowButtonOption : std::int32_t { YesOnly = 0, All = 1, NoButton = 2 };

ENGINE_ENUM_NAMES(DialogShowButtonOption, YesOnly, All, NoButton)
