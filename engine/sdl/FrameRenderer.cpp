#include "engine/sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/sdl/ClipRegion.h"

namespace engine {
namespace {

constexpr float TWO_PI = 2 * Mathf::PI;

SDL_Color Bytes(const Color& c) { return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)}; }

int Round(float v) { return static_cast<int>(std::lround(v)); }

PixelSize ShownSize(const TargetQuad& quad) { return {std::max(1, Round(quad.width)), std::max(1, Round(quad.height))}; }

// The axis-aligned quad in whole pixels, its edges rounded (not its size), so neighbours meet.
SDL_Rect Snapped(const TargetQuad& quad) {
    const int left = Round(quad.centre.x - quad.width / 2), right = Round(quad.centre.x + quad.width / 2);
    const int top = Round(quad.centre.y - quad.height / 2), bottom = Round(quad.centre.y + quad.height / 2);
    return {left, top, right - left, bottom - top};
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

void FrameRenderer::SetClip(const SDL_Rect& clip) {
    clip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip_);
}

void FrameRenderer::Draw(const std::vector<DrawItem>& items, const Letterbox& box) {
    const TargetMapping map(Camera::MainViewRect(), box);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect whole{0, 0, width, height};
    if (!SDL_RectEquals(&whole, &map.viewport())) {  // bars
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    const Camera* camera = Camera::main();
    const SDL_Color background = Bytes(camera ? camera->backgroundColor.WithAlpha(1) : Color::Black());
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &map.viewport());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetClip(map.viewport());
    for (const DrawItem& item : items) {
        if (item.color.a <= 0) continue;
        switch (item.kind) {
            case DrawItem::Kind::Sprite: DrawSprite(item, map); break;
            case DrawItem::Kind::Image: DrawImage(item, map); break;
            case DrawItem::Kind::Text: DrawLabel(item, map); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
    prepared_.EndFrame();
}

void FrameRenderer::WithinMasks(const DrawItem& item, const TargetQuad& quad, const TargetMapping& map,
                                const std::function<void()>& draw) {
    if (item.maskInteraction == MaskInteraction::None) {
        draw();
        return;
    }
    SDL_Rect bounds;
    const SDL_Rect covered = quad.Bounds();
    if (!SDL_IntersectRect(&covered, &map.viewport(), &bounds)) return;
    std::vector<SDL_Rect> masks;
    for (const Rect& m : item.masks) masks.push_back(map.ToTargetRect(m));
    const auto pieces = item.maskInteraction == MaskInteraction::VisibleInsideMask ? ClipRegion::InsideAny(masks, bounds)
                                                                                    : ClipRegion::OutsideAll(masks, bounds);
    for (const SDL_Rect& piece : pieces) {
        SetClip(piece);
        draw();
    }
    SetClip(map.viewport());
}

void FrameRenderer::DrawSprite(const DrawItem& item, const TargetMapping& map) {
    Rect local = item.rect;
    if (item.flipX) local.x = -(local.x + local.width);  // mirrored about the pivot
    if (item.flipY) local.y = -(local.y + local.height);
    TargetQuad quad = map.Quad(item.toWorld, local);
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
void FrameRenderer::DrawRadial(const DrawItem& item, SDL_Texture* texture, const Rect& local, const TargetMapping& map) {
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
        const float reach = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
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

void FrameRenderer::DrawLabel(const DrawItem& item, const TargetMapping& map) {
    if (item.runs.empty() || item.rect.width <= 0 || item.rect.height <= 0) return;
    const TargetQuad box = map.Quad(item.toWorld, item.rect);
    const float pixelsPerUnit = box.height / item.rect.height;
    if (pixelsPerUnit <= 0) return;
    const Raster text = texts_.Get(item, pixelsPerUnit);
    if (!text.texture) return;
    const float w = static_cast<float>(text.width) / text.pixelsPerUnit, h = static_cast<float>(text.height) / text.pixelsPerUnit;
    const HorizontalAlign across = HorizontalOf(item.alignment);
    const float x = item.rect.x + (item.rect.width - w) * (across == HorizontalAlign::Left ? 0.0f : across == HorizontalAlign::Center ? 0.5f : 1.0f);
    const float top = item.rect.y + item.rect.height - (item.rect.height - h) * VerticalOf(item.alignment);
    const TargetQuad quad = map.Quad(item.toWorld, {x, top - h, w, h});
    if (!Overlaps(quad.Bounds(), map.viewport())) return;
    DrawQuad(text, nullptr, quad, Color::White().WithAlpha(item.color.a), quad.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void FrameRenderer::DrawQuad(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, const Color& color, int flip) {
    SDL_Texture* texture = picture.texture;
    if (!texture) {
        FillQuad(quad, color);
        return;
    }
    const SDL_Color c = Bytes(color);
    if (quad.axisAligned() && flip == SDL_FLIP_NONE) {
        SDL_Rect target = Snapped(quad);
        // Within a pixel of the picture's own size it is copied at that size: a stretch by a
        // pixel looks the same and costs several times as much in software.
        const int w = source ? source->w : picture.width, h = source ? source->h : picture.height;
        const bool exact = std::abs(target.w - w) <= 1 && std::abs(target.h - h) <= 1;
        if (exact) target = {Round(quad.centre.x - static_cast<float>(w) / 2), Round(quad.centre.y - static_cast<float>(h) / 2), w, h};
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

void FrameRenderer::DrawTurned(const Raster& picture, const SDL_Rect* source, const TargetQuad& quad, SDL_Color color, int flip) {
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
        return SDL_Vertex{{quad.centre.x + dx * cosA - dy * sinA, quad.centre.y + dx * sinA + dy * cosA}, color, {u, v}};
    };
    const float hw = quad.width / 2, hh = quad.height / 2;
    const SDL_Vertex v[4] = {corner(-hw, -hh, u0, v0), corner(hw, -hh, u1, v0), corner(hw, hh, u1, v1), corner(-hw, hh, u0, v1)};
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
