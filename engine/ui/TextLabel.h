#pragma once
// What the plain and the rich label share: the text, its font, size, alignment and colour.
// Outside a canvas a label is drawn in the world (its rectangle and font size then count in
// the object's own units), ordered among the sprites by sortingOrder.
#include <string>

#include "engine/resources/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

class TextLabel : public Graphic {
public:
    std::string text;
    Font font;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    bool wordWrap = true;
    int sortingOrder = 0;
    ENGINE_DERIVED_FIELDS(TextLabel, Graphic, text, font, fontSize, alignment, bold, wordWrap, sortingOrder)

    // The text as it reads on screen (rich labels drop their markup).
    virtual std::string visibleText() const { return text; }
    // Width and height of the text on one line per "\n", by the current measurer.
    Vector2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
};

}  // namespace engine
