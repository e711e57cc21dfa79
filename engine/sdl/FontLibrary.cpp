/*
 * Turns a font request into an open SDL_ttf face, reusing faces between calls. Face asks Resolve
 * for the font resource, then looks for its path, style and size in index_, and opens the file
 * only on a miss. faces_ owns the handles in order of use while index_ holds iterators into it, so
 * both must change together.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlLibraries.h"

namespace engine {

FontLibrary::FontLibrary() : libraries_(SdlLibraries::Acquire()) {}

// The body runs before members are destroyed, so the faces close while libraries_ is still held.
FontLibrary::~FontLibrary() {
    for (OpenFace& f : faces_) TTF_CloseFont(f.face);
}

Font FontLibrary::Resolve(const Font& font, bool bold, bool& emboldened) {
    emboldened = false;
    Font regular = font;
    if (!regular) {
        static const std::string fallback = DEFAULT_FONT;
        if (!Resources::Exists(ResourceKind::Font, fallback)) return nullptr;
        regular = Resources::LoadFont(fallback);
    }
    if (!bold || !regular) return regular;
    const std::string boldName = regular->name + BOLD_SUFFIX;
    if (Resources::Exists(ResourceKind::Font, boldName))
        if (Font companion = Resources::LoadFont(boldName)) return companion;
    // Set only without a loaded companion, so a bold face is not thickened twice.
    emboldened = true;
    return regular;
}

TTF_Font* FontLibrary::Face(const Font& font, bool bold, int pixelSize) {
    if (!libraries_ || pixelSize <= 0) return nullptr;
    bool emboldened = false;
    const Font chosen = Resolve(font, bold, emboldened);
    const std::string name = font ? font->name : DEFAULT_FONT;
    if (!chosen) {
        if (!reported_[name]) Log::Error("No font to draw text with: the resources have no font " + name);
        reported_[name] = true;
        return nullptr;
    }
    const FaceKey key{chosen->path.string(), emboldened, pixelSize};
    if (auto found = index_.find(key); found != index_.end()) {
        // Splicing relinks the node without invalidating the iterator stored in index_.
        faces_.splice(faces_.begin(), faces_, found->second);
        return found->second->face;
    }
    TTF_Font* face = TTF_OpenFont(key.path.c_str(), pixelSize);
    if (!face) {
        if (!reported_[key.path]) Log::Error("Cannot open the font " + chosen->name + ": " + TTF_GetError());
        reported_[key.path] = true;
        return nullptr;
    }
    if (emboldened) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    faces_.push_front({key, face});
    index_[key] = faces_.begin();
    // The new face is at the front, so eviction cannot take it, but it may close a pointer
    // returned earlier.
    if (faces_.size() > MAX_OPEN_FACES) {
        index_.erase(faces_.back().key);
        TTF_CloseFont(faces_.back().face);
        faces_.pop_back();
    }
    return face;
}

}  // namespace engine
