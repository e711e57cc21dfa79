#pragma once
// The layout rectangle of an interface object, in the units of its parent rectangle (canvas
// units under a canvas). Anchors are fractions of the parent's rectangle; the pivot is a
// fraction of this one; anchoredPosition places the pivot relative to the anchor point;
// sizeDelta is the size beyond the anchors' span. The local position follows from these.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // A rectangle's values move its children too (their anchors follow it).
    void SetAnchorMin(Vector2 v) { Change(anchorMin_, v); }
    void SetAnchorMax(Vector2 v) { Change(anchorMax_, v); }
    void SetPivot(Vector2 v) { Change(pivot_, v); }
    void SetAnchoredPosition(Vector2 v) { Change(anchoredPosition_, v); }
    void SetSizeDelta(Vector2 v) { Change(sizeDelta_, v); }

    // Distance of the lower-left corner from the lower-left anchor point, and of the
    // upper-right corner from the upper-right anchor point.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // This rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Vector3 WorldCenter() const;
    // Whether a world point lies inside the rectangle (rotation and scale honoured).
    bool ContainsWorldPoint(Vector2 world) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 position) override;

private:
    // The parent rectangle's size and the anchor reference point in the parent's local space.
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    mutable std::uint64_t rectAt_ = 0;  // the generation `rect_` was computed in
    mutable const GameObject* rectParent_ = nullptr;
    mutable Rect rect_;
};

}  // namespace engine
