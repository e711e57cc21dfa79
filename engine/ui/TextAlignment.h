/*
 * Declares the nine text alignments; a new one must also join the name list below.
 */
#pragma once
#include "engine/scene/EnumNames.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
