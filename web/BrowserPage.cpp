#include "web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// A JavaScript string handed over as a UTF-8 copy on the heap (the caller frees it).
// clang-format off
EM_JS(char*, PageQueryJs, (), {
    return stringToNewUTF8(location.search.substring(1));
});
EM_JS(char*, BrowserLanguageJs, (), {
    return stringToNewUTF8((navigator.languages && navigator.languages[0]) || navigator.language || "");
});
EM_JS(double, ViewportWidthJs, (), { return window.innerWidth; });
EM_JS(double, ViewportHeightJs, (), { return window.innerHeight; });
// The page keeps an element padded by the four insets (index.html), read here in pixels.
EM_JS(double, InsetJs, (int side), {
    const probe = document.getElementById("safe-area-probe");
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    const name = ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"][side];
    return parseFloat(style[name]) || 0;
});
// clang-format on

std::string Take(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

}  // namespace

namespace web {

std::string PageQuery() { return Take(PageQueryJs()); }

std::string BrowserLanguage() { return Take(BrowserLanguageJs()); }

engine::Vector2 ViewportSize() {
    return {static_cast<float>(ViewportWidthJs()), static_cast<float>(ViewportHeightJs())};
}

Insets SafeAreaInsets() {
    return {static_cast<float>(InsetJs(0)), static_cast<float>(InsetJs(1)), static_cast<float>(InsetJs(2)),
            static_cast<float>(InsetJs(3))};
}

double PageTimeMs() { return emscripten_get_now(); }

}  // namespace web
