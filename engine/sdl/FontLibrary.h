#pragma once
// Font faces by font resource, weight and pixel size. A label without a font uses "Main"; bold
// uses the font's "<name>Bold" companion when the resources have one ("MainBold"), otherwise
// the regular face emboldened. Faces are opened on first use and the least recently used go
// beyond a limit (a scaling label asks for many sizes).
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/resources/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlLibraries;

class FontLibrary {
public:
    static constexpr const char* DEFAULT_FONT = "Main";
    static constexpr const char* BOLD_SUFFIX = "Bold";
    static constexpr std::size_t MAX_OPEN_FACES = 48;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null (one error line per font) when no face can be opened.
    TTF_Font* Face(const Font& font, bool bold, int pixelSize);

private:
    struct FaceKey {
        std::string path;
        bool emboldened;
        int pixelSize;
        auto operator<=>(const FaceKey&) const = default;
    };
    struct OpenFace {
        FaceKey key;
        TTF_Font* face;
    };

    Font Resolve(const Font& font, bool bold, bool& emboldened);

    std::shared_ptr<SdlLibraries> libraries_;
    std::list<OpenFace> faces_;  // most recently used first
    std::map<FaceKey, std::list<OpenFace>::iterator> index_;
    std::map<std::string, bool> reported_;
};

}  // namespace engine
