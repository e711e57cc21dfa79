#pragma once
// What the page around the game tells it: the options in its address, the browser's language,
// the size of its viewport and the insets of the screen's notches and rounded corners.
#include <string>

#include "engine/core/Math.h"

namespace web {

// The query of the page's address ("autoplay=wise&seed=5"), undecoded, without the "?".
std::string PageQuery();
// The browser's preferred language as a tag ("vi-VN", "en-US"); empty when it names none.
std::string BrowserLanguage();
// The page's viewport in CSS pixels.
engine::Vector2 ViewportSize();

// CSS env(safe-area-inset-*) in CSS pixels: how far in from each edge the screen is clear.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};
Insets SafeAreaInsets();

// Milliseconds since the page began to load.
double PageTimeMs();

}  // namespace web
