#pragma once
// Lays out the runs of a label in pixels: words wrap at the wrap width (a word longer than a
// line is broken between letters), "\n" starts a new line, each line sits on a common baseline
// under its tallest face and is aligned within the block. Colours are the runs' own.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/Font.h"
#include "engine/ui/RichTextMarkup.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;

enum class HorizontalAlign { Left, Center, Right };

struct PlacedText {
    TTF_Font* face = nullptr;
    std::string text;
    Color color;
    int x = 0, y = 0;  // the top-left corner of the piece in the block
};

struct TextBlock {
    std::vector<PlacedText> pieces;
    int width = 0, height = 0;
};

class TextLayout {
public:
    // `pixelsPerUnit` turns the runs' sizes into pixels; a wrap width of 0 or less never wraps.
    static TextBlock Lay(FontLibrary& fonts, const Font& font, const std::vector<TextRun>& runs, float pixelsPerUnit,
                         int wrapWidth, HorizontalAlign align);
};

}  // namespace engine
