#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/sdl/ClipRegion.h"

namespace engine {
namespace {

constexpr float TWO_PI = 2 * Mathf::PI;

SDL_Color Bytes(const Color& c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

PixelSize ShownSize(const TargetQuad& quad) {
    return {std::max(1, Round(quad.width)), std::max(1, Round(quad.height))};
}

// The axis-aligned quad in whole pixels, its edges rounded (not its size), so neighbours meet.
SDL_Rect Snapped(const TargetQuad& quad) {
    const int left = Round(quad.centre.x - quad.width / 2), right = Round(quad.centre.x + quad.width / 2);
    const int top = Round(quad.centre.y - quad.height / 2), bottom = Round(quad.centre.y + quad.height / 2);
    return {left, top, right - left, bottom - top};
}

// Where an axis-aligned picture of w x h pixels is put for the quad: within a pixel of its own
// size it is copied at that size (a stretch by a pixel looks the same and costs several times
// as much in software), else stretched over the snapped quad.
SDL_Rect Placed(const TargetQuad& quad, int w, int h) {
    const SDL_Rect target = Snapped(quad);
    if (std::abs(target.w - w) <= 1 && std::abs(target.h - h) <= 1)
        return {Round(quad.centre.x - static_cast<float>(w) / 2), Round(quad.centre.y - static_cast<float>(h) / 2), w,
                h};
    return target;
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

// The largest rectangle of the picture's aspect inside `rect`, centred.
Rect Fitted(const Rect& rect, Vector2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float scale = std::min(rect.width / picture.x, rect.height / picture.y);
    const float w = picture.x * scale, h = picture.y * scale;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      softwareTarget_(softwareTarget),
      sprites_(renderer, softwareTarget != nullptr),
      texts_(renderer, fonts_, softwareTarget != nullptr) {}

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::Look::operator==(const Look& o) const {
    return view == o.view && background.r == o.background.r && background.g == o.background.g &&
           background.b == o.background.b && SDL_RectEquals(&viewport, &o.viewport) && width == o.width &&
           height == o.height && target == o.target;
}

void FrameRenderer::Forget() { lastValid_ = false; }

void FrameRenderer::SetClip(const SDL_Rect& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

namespace {

constexpr int REACH_SLACK = 2;  // pixels: rounding, a picture copied at its own size, filtering

SDL_Rect Grown(SDL_Rect r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// A sprite's rectangle, mirrored about the pivot as it is flipped.
Rect SpriteLocal(const DrawItem& item) {
    Rect local = item.rect;
    if (item.flipX) local.x = -(local.x + local.width);
    if (item.flipY) local.y = -(local.y + local.height);
    return local;
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Adds `r` to a set of rectangles, merging those it touches, so none overlap.
void AddRegion(std::vector<SDL_Rect>& regions, SDL_Rect r) {
    if (Empty(r)) return;
    for (std::size_t i = 0; i < regions.size();) {
        if (SDL_HasIntersection(&regions[i], &r)) {
            SDL_UnionRect(&regions[i], &r, &r);
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    regions.push_back(r);
}

}  // namespace

// Where an item may put pixels, in whole target pixels (more is harmless, less is not).
// `whole`: the item is stretched, which SDL draws differently when clipped (the source is cut
// to whole pixels), so a part of the target drawn again must take in all of it.
SDL_Rect FrameRenderer::Reach(const DrawItem& item, const TargetMapping& map, bool& whole) {
    whole = false;
    if (item.kind == DrawItem::Kind::Text) {
        Raster text;
        const std::optional<TargetQuad> quad = LabelQuad(item, map, &text);
        if (!quad) return {};
        const SDL_Rect placed = Placed(*quad, text.width, text.height);
        whole = placed.w != text.width || placed.h != text.height;
        return Grown(quad->Bounds(), REACH_SLACK);
    }
    const TargetQuad quad = map.Quad(item.toWorld, item.kind == DrawItem::Kind::Sprite ? SpriteLocal(item) : item.rect);
    if (item.sprite && quad.axisAligned()) {
        // The picture the item is drawn with (it is drawn in any case when it shows).
        const Raster picture =
            item.kind == DrawItem::Kind::Sprite
                ? sprites_.Get(*item.sprite, ShownSize(quad), item.flipX != quad.mirrored, item.flipY)
                : sprites_.Get(*item.sprite, ShownSize(quad));
        const SDL_Rect placed = Placed(quad, picture.width, picture.height);
        whole = picture.texture &&
                (placed.w != picture.width || placed.h != picture.height || item.kind == DrawItem::Kind::Image);
    }
    return Grown(quad.Bounds(), REACH_SLACK);
}

bool FrameRenderer::Draw(const std::vector<DrawItem>& items, const Letterbox& box) {
    const Rect view = Camera::MainViewRect();
    const TargetMapping map(view, box);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Camera* camera = Camera::main();
    const SDL_Color background = Bytes(camera ? camera->backgroundColor.WithAlpha(1) : Color::Black());
    const Look look{view, background, map.viewport(), width, height, softwareTarget_};
    const std::size_t first = FirstShown(items, map);
    const std::size_t count = items.size() - first;
    std::vector<SDL_Rect> reach(count);
    std::vector<char> whole(count);
    for (std::size_t i = 0; i < count; ++i) {
        bool w = false;
        reach[i] = Reach(items[first + i], map, w);
        whole[i] = w;
    }

    // What changed since the last frame, where the same items are in the same order (what is
    // hidden under a picture over the whole view does not count).
    const bool aligned =
        lastValid_ && look == lastLook_ && count == last_.size() &&
        std::equal(last_.begin(), last_.end(), items.begin() + static_cast<std::ptrdiff_t>(first),
                   [](const DrawItem& a, const DrawItem& b) { return a.source == b.source && a.kind == b.kind; });
    std::vector<SDL_Rect> regions;
    if (aligned)
        for (std::size_t i = 0; i < count; ++i)
            if (!(items[first + i] == last_[i])) {
                AddRegion(regions, lastReach_[i]);
                AddRegion(regions, reach[i]);
            }
    // Parts take in the whole of each stretched item they touch (and what that touches).
    for (bool grown = !regions.empty(); grown;) {
        grown = false;
        for (std::size_t i = 0; i < count && !grown; ++i) {
            if (!whole[i]) continue;
            for (const SDL_Rect& r : regions) {
                SDL_Rect both;
                if (SDL_IntersectRect(&r, &reach[i], &both) && !SDL_RectEquals(&both, &reach[i])) {
                    AddRegion(regions, reach[i]);
                    grown = true;
                    break;
                }
            }
        }
    }
    for (SDL_Rect& r : regions) SDL_IntersectRect(&r, &map.viewport(), &r);
    std::erase_if(regions, Empty);
    if (aligned && regions.empty()) return false;  // the target shows it already
    ++drawn_;
    // In software the target keeps the last frame: only the changed parts are drawn again, unless
    // they are most of the view.
    long long area = 0;
    for (const SDL_Rect& r : regions) area += static_cast<long long>(r.w) * r.h;
    const long long viewArea = static_cast<long long>(map.viewport().w) * map.viewport().h;
    const bool inPart = aligned && softwareTarget_ && area * 10 < viewArea * 6;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (inPart) {
        ++partial_;
    } else {
        regions = {map.viewport()};
        const SDL_Rect whole{0, 0, width, height};
        if (!SDL_RectEquals(&whole, &map.viewport())) {  // bars
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
    }
    for (const SDL_Rect& region : regions) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        if (first == 0) SDL_RenderFillRect(renderer_, &region);  // else the first item covers it
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SetClip(region);
        for (std::size_t i = 0; i < count; ++i)
            if (SDL_HasIntersection(&reach[i], &region)) DrawItemAt(items[first + i], map);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
    prepared_.EndFrame();
    last_.assign(items.begin() + static_cast<std::ptrdiff_t>(first), items.end());
    lastReach_ = std::move(reach);
    lastLook_ = look;
    lastValid_ = true;
    return true;
}

void FrameRenderer::DrawItemAt(const DrawItem& item, const TargetMapping& map) {
    if (item.color.a <= 0) return;
    switch (item.kind) {
        case DrawItem::Kind::Sprite: DrawSprite(item, map); break;
        case DrawItem::Kind::Image: DrawImage(item, map); break;
        case DrawItem::Kind::Text: DrawLabel(item, map); break;
    }
}

std::size_t FrameRenderer::FirstShown(const std::vector<DrawItem>& items, const TargetMapping& map) {
    for (std::size_t i = items.size(); i-- > 0;)
        if (Hides(items[i], map)) return i;
    return 0;
}

// An opaque picture, unturned and unmasked, whose pixels cover the whole view: nothing drawn
// before it shows. Only such a candidate's picture is asked for, and it shows in any case.
bool FrameRenderer::Hides(const DrawItem& item, const TargetMapping& map) {
    if (item.kind == DrawItem::Kind::Text || Color::ToByte(item.color.a) != 255 || !item.sprite) return false;
    if (item.maskInteraction != MaskInteraction::None || item.flipX || item.flipY) return false;
    if (item.kind == DrawItem::Kind::Image &&
        (item.preserveAspect || (item.imageType == Image::Type::Filled && item.fillAmount < 1)))
        return false;
    const TargetQuad quad = map.Quad(item.toWorld, item.rect);
    if (!quad.axisAligned() || quad.mirrored) return false;
    const SDL_Rect& view = map.viewport();
    SDL_Rect bounds = quad.Bounds(), inside;
    if (!SDL_IntersectRect(&bounds, &view, &inside) || !SDL_RectEquals(&inside, &view)) return false;
    const Raster picture = sprites_.Get(*item.sprite, ShownSize(quad));
    if (!picture.texture || picture.opaqueInset < 0) return false;
    const SDL_Rect covered = Grown(Placed(quad, picture.width, picture.height), -picture.opaqueInset);
    return SDL_IntersectRect(&covered, &view, &inside) && SDL_RectEquals(&inside, &view);
}

void FrameRenderer::WithinMasks(const DrawItem& item, const TargetQuad& quad, const TargetMapping& map,
                                const std::function<void()>& draw) {
    if (item.maskInteraction == MaskInteraction::None) {
        draw();
        return;
    }
    const SDL_Rect region = clip_;  // the view, or the part of it drawn again
    SDL_Rect bounds;
    const SDL_Rect covered = quad.Bounds();
    if (!SDL_IntersectRect(&covered, &region, &bounds)) return;
    std::vector<SDL_Rect> masks;
    for (const Rect& m : item.masks) masks.push_back(map.ToTargetRect(m));
    const auto pieces = item.maskInteraction == MaskInteraction::VisibleInsideMask
                            ? ClipRegion::InsideAny(masks, bounds)
                            : ClipRegion::OutsideAll(masks, bounds);
    for (const SDL_Rect& piece : pieces) {
        SetClip(piece);
        draw();
    }
    SetClip(region);
}

void FrameRenderer::DrawSprite(const DrawItem& item, const TargetMapping& map) {
    TargetQuad quad = map.Quad(item.toWorld, SpriteLocal(item));
    if (!Overlaps(quad.Bounds(), map.viewport()) || !item.sprite) return;
    // A negative scale mirrors the quad; drawn as a horizontal flip turned half round, the usual
    // unturned case stays a plain copy of a pre-mirrored picture.
    bool flipX = item.flipX;
    if (quad.mirrored) {
        flipX = !flipX;
        quad.angle = quad.angle > 0 ? quad.angle - 180 : quad.angle + 180;
    }
    const Raster picture = sprites_.Get(*item.sprite, ShownSize(quad), flipX, item.flipY);
    if (!picture.texture && !item.sprite->path.empty()) return;  // a picture that cannot be loaded shows nothing
    WithinMasks(item, quad, map, [&] { DrawQuad(picture, nullptr, quad, item.color, SDL_FLIP_NONE); });
}

void FrameRenderer::DrawImage(const DrawItem& item, const TargetMapping& map) {
    Rect local = item.preserveAspect && item.sprite ? Fitted(item.rect, item.sprite->pixelSize) : item.rect;
    if (local.width <= 0 || local.height <= 0) return;
    const TargetQuad whole = map.Quad(item.toWorld, local);
    if (!Overlaps(whole.Bounds(), map.viewport())) return;
    const Raster picture = item.sprite ? sprites_.Get(*item.sprite, ShownSize(whole)) : Raster{};
    SDL_Texture* texture = picture.texture;
    if (!texture && item.sprite && !item.sprite->path.empty()) return;
    const int flip = whole.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (item.imageType != Image::Type::Filled || item.fillAmount >= 1) {
        DrawQuad(picture, nullptr, whole, item.color, flip);
        return;
    }
    const float fill = Mathf::Clamp01(item.fillAmount);
    if (fill <= 0) return;
    if (item.fillMethod == Image::FillMethod::Radial360) {
        DrawRadial(item, texture, local, map);
        return;
    }
    const int w = picture.width, h = picture.height;
    SDL_Rect source{0, 0, w, h};
    if (item.fillMethod == Image::FillMethod::Horizontal) {  // from the left
        local.width *= fill;
        source.w = std::max(1, Round(static_cast<float>(w) * fill));
    } else {  // from the bottom
        local.height *= fill;
        source.h = std::max(1, Round(static_cast<float>(h) * fill));
        source.y = h - source.h;
    }
    DrawQuad(picture, texture ? &source : nullptr, map.Quad(item.toWorld, local), item.color, flip);
}

// A pie from the bottom of the rectangle, clockwise, as far round as the fill amount goes.
void FrameRenderer::DrawRadial(const DrawItem& item, SDL_Texture* texture, const Rect& local,
                               const TargetMapping& map) {
    const float end = Mathf::Clamp01(item.fillAmount) * TWO_PI;
    const Vector2 centre = local.Center();
    const float hw = local.width / 2, hh = local.height / 2;
    // Angle 0 points down; the border is straight between the corners, so the corners and the
    // two ends make the pie exact.
    auto angleOf = [](float dx, float dy) {
        float a = std::atan2(-dx, -dy);
        return a < 0 ? a + TWO_PI : a;
    };
    std::vector<float> angles{0};
    for (float corner : {angleOf(-hw, -hh), angleOf(-hw, hh), angleOf(hw, hh), angleOf(hw, -hh)})
        if (corner > 0 && corner < end) angles.push_back(corner);
    std::sort(angles.begin(), angles.end());
    angles.push_back(end);
    const SDL_Color color = Bytes(item.color);
    auto vertex = [&](Vector2 p) {
        const SDL_FPoint at = map.ToTarget(item.toWorld.Apply({p.x, p.y, 0}));
        return SDL_Vertex{at, color, {(p.x - local.x) / local.width, 1 - (p.y - local.y) / local.height}};
    };
    std::vector<SDL_Vertex> vertices{vertex(centre)};
    for (float a : angles) {
        const float dx = -std::sin(a), dy = -std::cos(a);
        const float reach = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                     std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        vertices.push_back(vertex({centre.x + dx * reach, centre.y + dy * reach}));
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

std::optional<TargetQuad> FrameRenderer::LabelQuad(const DrawItem& item, const TargetMapping& map, Raster* text) {
    if (item.runs.empty() || item.rect.width <= 0 || item.rect.height <= 0) return std::nullopt;
    const TargetQuad box = map.Quad(item.toWorld, item.rect);
    const float pixelsPerUnit = box.height / item.rect.height;
    if (pixelsPerUnit <= 0) return std::nullopt;
    const Raster made = texts_.Get(item, pixelsPerUnit);
    if (!made.texture) return std::nullopt;
    if (text) *text = made;
    const float w = static_cast<float>(made.width) / made.pixelsPerUnit,
                h = static_cast<float>(made.height) / made.pixelsPerUnit;
    const HorizontalAlign across = HorizontalOf(item.alignment);
    const float x = item.rect.x + (item.rect.width - w) * (across == HorizontalAlign::Left     ? 0.0f
                                                           : across == HorizontalAlign::Center ? 0.5f
                                                                                               : 1.0f);
    const float top = item.rect.y + item.rect.height - (item.rect.height - h) * VerticalOf(item.alignment);
    return map.Quad(item.toWorld, {x, top - h, w, h});
}

void FrameRenderer::DrawLabel(const DrawItem& item, const TargetMapping& map) {
    Raster text;
    const std::optional<TargetQuad> quad = LabelQuad(item, map, &text);
    if (!quad || !Overlaps(quad->Bounds(), map.viewport())) return;
    DrawQuad(text, nullptr, *quad, Color::White().WithAlpha(item.color.a),
             quad->mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void FrameRenderer::DrawQuad(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, const Color& color,
                             int flip) {
    SDL_Texture* texture = picture.texture;
    if (!texture) {
        FillQuad(quad, color);
        return;
    }
    const SDL_Color c = Bytes(color);
    if (quad.axisAligned() && flip == SDL_FLIP_NONE) {
        const int w = source ? source->w : picture.width, h = source ? source->h : picture.height;
        SDL_Rect target = Placed(quad, w, h);  // the blit may clip it
        const bool exact = target.w == w && target.h == h;
        // In software a picture shown at its size goes straight onto the target as an encoded
        // copy: its own untinted, else one prepared in its colour.
        if (exact && softwareTarget_ && picture.surface) {
            const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
            SDL_Surface* encoded = plain ? picture.surface : prepared_.Get(picture, source, c);
            if (encoded) {
                SDL_RenderFlush(renderer_);  // what was queued goes first
                SDL_SetClipRect(softwareTarget_, &clip_);
                SDL_BlitSurface(encoded, plain ? source : nullptr, softwareTarget_, &target);
                return;
            }
        }
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer_, texture, source, &target);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (softwareTarget_) {
        // Software turns a copy by making a turned picture each time; two textured triangles
        // cost a fraction of that.
        DrawTurned(picture, source, quad, c, flip);
        return;
    }
    const SDL_FRect target{quad.centre.x - quad.width / 2, quad.centre.y - quad.height / 2, quad.width, quad.height};
    SDL_RenderCopyExF(renderer_, texture, source, &target, quad.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void FrameRenderer::DrawTurned(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, SDL_Color color,
                               int flip) {
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    const SDL_Rect& from = source ? *source : whole;
    float u0 = static_cast<float>(from.x) / static_cast<float>(picture.width);
    float u1 = static_cast<float>(from.x + from.w) / static_cast<float>(picture.width);
    float v0 = static_cast<float>(from.y) / static_cast<float>(picture.height);
    float v1 = static_cast<float>(from.y + from.h) / static_cast<float>(picture.height);
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    // The corners of the upright rectangle, turned clockwise about the centre (y points down).
    const float radians = static_cast<float>(quad.angle) * Mathf::Deg2Rad;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    auto corner = [&](float dx, float dy, float u, float v) {
        return SDL_Vertex{
            {quad.centre.x + dx * cosA - dy * sinA, quad.centre.y + dx * sinA + dy * cosA}, color, {u, v}};
    };
    const float hw = quad.width / 2, hh = quad.height / 2;
    const SDL_Vertex v[4] = {corner(-hw, -hh, u0, v0), corner(hw, -hh, u1, v0), corner(hw, hh, u1, v1),
                             corner(-hw, hh, u0, v1)};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);  // the vertices carry the colour
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderGeometry(renderer_, picture.texture, v, 4, indices, 6);
}

void FrameRenderer::FillQuad(const TargetQuad& quad, const Color& color) {
    const SDL_Color c = Bytes(color);
    if (quad.axisAligned()) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        const SDL_Rect target = Snapped(quad);
        SDL_RenderFillRect(renderer_, &target);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {quad.corners[i], c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

}  // namespace engine
