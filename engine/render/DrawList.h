#pragma once
// What a frame shows, in drawing order (back to front): the world's sprites and world labels by
// sortingOrder then scene order (with the graphics of canvases in Camera mode, at the canvas's
// sortingOrder), then each overlay canvas (by sortingOrder, then scene order) with its images
// and labels in tree order. Window backends draw these items; headless runs skip it.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Font.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

struct DrawItem {
    enum class Kind { Sprite, Image, Text };

    Kind kind = Kind::Sprite;
    const Component* source = nullptr;
    Affine2D toWorld;  // maps `rect` into the world
    Rect rect;         // in the item's local units
    Color color;       // canvas-group alpha applied
    Sprite sprite;     // sprites and images (may be empty for a plain coloured image)
    bool flipX = false;
    bool flipY = false;
    // Images.
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Labels.
    std::vector<TextRun> runs;
    Font font;
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
    // Sprites limited by masks: the world rectangles of the masks that apply.
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::vector<Rect> masks;

    // Items that compare equal draw the same pixels (a sprite's picture by identity).
    bool operator==(const DrawItem&) const = default;
};

class DrawList {
public:
    static std::vector<DrawItem> Build();
};

}  // namespace engine
