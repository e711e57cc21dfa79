/*
 * Estimates text size from character and line counts, and holds the one measurer that labels ask.
 * Install puts the estimate back for null, so Current can always dereference.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer = std::make_unique<TextMeasurer>();
    return measurer;
}

}  // namespace

// Without a font engine: half an em per character, 1.2 em per line.
Vector2 TextMeasurer::Measure(const Font&, float fontSize, bool bold, std::string_view text) const {
    // Counting starts at one line, so empty text still has a height. "ab\nabcd" at size 10, not
    // bold, gives 4 * 5 = 20 wide and 2 * 12 = 24 high.
    int lines = 1, longest = 0, current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if (Utf8::StartsCharacter(static_cast<char>(c))) {  // characters, not bytes
            ++current;
        }
    }
    // The last line has no "\n" to close it.
    longest = std::max(longest, current);
    const float em = fontSize * (bold ? 0.55f : 0.5f);
    return {static_cast<float>(longest) * em, static_cast<float>(lines) * fontSize * 1.2f};
}

const TextMeasurer& TextMeasurer::Current() { return *Installed(); }

void TextMeasurer::Install(std::unique_ptr<TextMeasurer> measurer) {
    // The former measurer is destroyed here, so don't keep the reference from Current.
    Installed() = measurer ? std::move(measurer) : std::make_unique<TextMeasurer>();
}

}  // namespace engine
