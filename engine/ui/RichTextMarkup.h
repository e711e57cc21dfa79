#pragma once
// The small tag subset of rich labels: <color=#rrggbb> (or #rrggbbaa) ... </color>, <b> ... </b>
// and <size=N> ... </size>, nested. Anything else that looks like a tag (an unknown name, an
// unclosed "<", a bad value) is ordinary text and shows as written; a closing tag without its
// opening one is dropped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    float size = 0;
    bool operator==(const TextRun&) const = default;
};

class RichTextMarkup {
public:
    // Runs of text with their look, starting from the label's own colour, boldness and size.
    // Adjacent runs always differ in look; empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, bool baseBold, float baseSize);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
