/*
 * Sizes a label from its visible text, so rich markup takes no room.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/TextMeasurer.h"

namespace engine {

Vector2 TextLabel::preferredSize() const {
    return TextMeasurer::Current().Measure(font, fontSize, bold, visibleText());
}

}  // namespace engine
