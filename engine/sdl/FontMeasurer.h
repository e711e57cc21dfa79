#pragma once
// Measures text with the real font faces, as the renderer lays it out, so that layout made
// from measured sizes matches what is drawn.
#include <memory>

#include "engine/ui/TextMeasurer.h"

namespace engine {

class FontLibrary;

class FontMeasurer : public TextMeasurer {
public:
    // Text is measured at this size and scaled, so every font size measures alike.
    static constexpr int REFERENCE_PIXELS = 100;

    FontMeasurer();
    ~FontMeasurer() override;

    Vector2 Measure(const Font& font, float fontSize, bool bold, std::string_view text) const override;

private:
    std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace engine
