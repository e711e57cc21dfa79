/*
 * Measures multi-line text by sizing each line with a face from FontLibrary at one reference size,
 * then scaling the widest width and the summed line skips to the requested font size.
 */
#include "engine/sdl/FontMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/sdl/FontLibrary.h"

namespace engine {

FontMeasurer::FontMeasurer() : fonts_(std::make_unique<FontLibrary>()) {}
FontMeasurer::~FontMeasurer() = default;

Vector2 FontMeasurer::Measure(const Font& font, float fontSize, bool bold, std::string_view text) const {
    TTF_Font* face = fonts_->Face(font, bold, REFERENCE_PIXELS);
    if (!face) return TextMeasurer::Measure(font, fontSize, bold, text);
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // SDL_ttf needs a terminated string, which a view does not guarantee.
        const std::string line(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        // Empty lines count towards the height, so "a\n" is two lines high.
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // At font size 25 the scale is 0.25, so 400 measured pixels become 100.
    const float scale = fontSize / static_cast<float>(REFERENCE_PIXELS);
    return {static_cast<float>(widest) * scale, static_cast<float>(lines * TTF_FontLineSkip(face)) * scale};
}

}  // namespace engine
