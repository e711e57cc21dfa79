#pragma once
// Where an object is: local position, rotation about the view axis (degrees) and scale,
// relative to the parent; and the same in the world. Every game object has exactly one.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A 2D affine map with a separate depth: x' = a*x + b*y + tx, y' = c*x + d*y + ty, z' = sz*z + tz.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine2D TRS(Vector3 position, float rotationDegrees, Vector3 scale);
    bool operator==(const Affine2D&) const = default;
    Affine2D operator*(const Affine2D& inner) const;  // this after inner
    Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y, sz * v.z}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse, or the identity when the map collapses (a zero scale).
    Affine2D Inverse() const;
};

class Transform : public Component {
public:
    Transform() { isTransform_ = true; }

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { Change(localPosition_, position); }
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees) { Change(localRotation_, degrees); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { Change(localScale_, scale); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    float rotation() const;  // world degrees about z
    void SetRotation(float degrees);
    Vector3 lossyScale() const;

    // Kept until something moves (see Moved), so a frame computes each object's map once.
    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().Apply(world); }

    // Moves by a world offset; rotates by degrees.
    void Translate(Vector3 offset) { SetPosition(position() + offset); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // Hierarchy shortcuts (the tree itself lives in GameObject).
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;

    // Every kept world map is stale: an object's values or its place in the tree changed. One
    // count for the whole world, so a change never has to walk down to the descendants.
    static void Moved() { ++generation_; }
    static std::uint64_t generation() { return generation_; }

protected:
    // The parent's local-to-world map (identity at the root).
    Affine2D ParentToWorld() const;
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Moved();
    }

    Vector3 localPosition_{};
    float localRotation_ = 0;
    Vector3 localScale_{1, 1, 1};

private:
    static inline std::uint64_t generation_ = 1;
    mutable std::uint64_t worldAt_ = 0;  // the generation `world_` was computed in
    mutable const GameObject* worldParent_ = nullptr;
    mutable Affine2D world_;
};

}  // namespace engine
