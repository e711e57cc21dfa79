#pragma once
// How big a text comes out. Headless runs estimate from the character count; the window
// backend installs a measurer that asks the font.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/resources/Font.h"

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size of `text` (plain, without markup) on one line per "\n", in the label's units.
    virtual Vector2 Measure(const Font& font, float fontSize, bool bold, std::string_view text) const;

    static const TextMeasurer& Current();
    // Null restores the estimate.
    static void Install(std::unique_ptr<TextMeasurer> measurer);
};

}  // namespace engine
