/*
 * Works out an interface object's size, local position and world corners from its anchors, pivot
 * and size delta, reading the parent's rectangle on demand. rect() climbs the parents through
 * ParentSize when its cached result is stale, and AnchorReference finds the point from which the
 * anchored position is measured. Local position is not stored in x and y: reading adds that point,
 * writing subtracts it.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {

Vector2 RectTransform::ParentSize() const {
    GameObject* parent = gameObject().parent();
    RectTransform* rect = parent ? parent->rectTransform() : nullptr;
    if (!rect) return {};
    Rect r = rect->rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const {
    const GameObject* parentObject = gameObject().parent();
    // The parent is compared as well as the generation, because SceneBuilder sets the parent link
    // directly.
    if (rectAt_ == generation() && rectParent_ == parentObject) return rect_;
    const Vector2 parent = ParentSize();
    // Parent width 200, anchors 0.25 to 0.75 and a delta of 10 give 200 * 0.5 + 10 = 110; with
    // pivot 0.5, x starts at -55.
    const float width = parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    const float height = parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    rect_ = {-pivot_.x * width, -pivot_.y * height, width, height};
    rectAt_ = generation();
    rectParent_ = parentObject;
    return rect_;
}

Vector2 RectTransform::AnchorReference() const {
    GameObject* parent = gameObject().parent();
    RectTransform* parentRect = parent ? parent->rectTransform() : nullptr;
    if (!parentRect) return {};
    const Rect r = parentRect->rect();
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {r.x + r.width * ax, r.y + r.height * ay};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = AnchorReference() + anchoredPosition_;
    return {p.x, p.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    Change(anchoredPosition_, position.xy() - AnchorReference());
    Change(localPosition_.z, position.z);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Measured before either change, since offsetMin() depends on both values. With pivot 0.5, an
    // offset of 10 shrinks the size by 10 and moves the pivot by 5, so the upper-right corner
    // stays put.
    const Vector2 offset = value - offsetMin();
    Change(sizeDelta_, sizeDelta_ - offset);
    Change(anchoredPosition_, anchoredPosition_ + Vector2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 offset = value - offsetMax();
    Change(sizeDelta_, sizeDelta_ + offset);
    Change(anchoredPosition_, anchoredPosition_ + Vector2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Affine2D m = localToWorld();
    corners[0] = m.Apply({r.x, r.y, 0});
    corners[1] = m.Apply({r.x, r.y + r.height, 0});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.Apply({r.x + r.width, r.y, 0});
}

Vector3 RectTransform::WorldCenter() const {
    const Rect r = rect();
    return localToWorld().Apply(Vector3(r.Center()));
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Affine2D m = localToWorld();
    if (m.Determinant() == 0) return false;  // collapsed to nothing
    const Vector3 local = m.Inverse().Apply(Vector3(world));
    return rect().Contains(local.xy());
}

}  // namespace engine
