/*
 * Combines local position, rotation and scale up the parent chain into world values. Setters for
 * world values convert into the parent's space and end in the local setters, whose Change raises
 * the shared generation count and so makes the kept maps stale. The hierarchy calls forward to the
 * GameObject and translate between objects and their transforms.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), the point (1, 0)
// becomes (2, 0), then (0, 2), and then the position is added.
Affine2D Affine2D::TRS(Vector3 position, float rotationDegrees, Vector3 scale) {
    const float radians = rotationDegrees * Mathf::Deg2Rad;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y, scale.z, position.z};
}

Affine2D Affine2D::operator*(const Affine2D& in) const {
    return {a * in.a + b * in.c,        a * in.b + b * in.d,        c * in.a + d * in.c, c * in.b + d * in.d,
            a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty, sz * in.sz,          sz * in.tz + tz};
}

Affine2D Affine2D::Inverse() const {
    Affine2D inv;
    const float det = Determinant();
    if (std::fabs(det) > 1e-12f) {
        inv.a = d / det;
        inv.b = -b / det;
        inv.c = -c / det;
        inv.d = a / det;
    }  // a collapsed map (zero scale) keeps the identity, so only its translation is undone
    // The offset is passed through the inverted matrix and negated. For scale 2 and tx 6, inv.a is
    // 0.5 and inv.tx is -3, so 8 maps back to 1.
    inv.tx = -(inv.a * tx + inv.b * ty);
    inv.ty = -(inv.c * tx + inv.d * ty);
    inv.sz = sz != 0 ? 1 / sz : 1;
    inv.tz = -inv.sz * tz;
    return inv;
}

Affine2D Transform::ParentToWorld() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->transform().localToWorld() : Affine2D{};
}

// The recursion refreshes stale ancestors on the way. worldAt_ starts at 0 and the generation at
// 1, so the first call computes the map.
Affine2D Transform::localToWorld() const {
    // The parent is checked too: a new object's parent link is set without a move.
    const GameObject* parent = gameObject().parent();
    if (worldAt_ == generation_ && worldParent_ == parent) return world_;
    world_ = (parent ? parent->transform().localToWorld() : Affine2D{}) *
             Affine2D::TRS(localPosition(), localRotation_, localScale_);
    worldAt_ = generation_;
    worldParent_ = parent;
    return world_;
}

Vector3 Transform::position() const { return ParentToWorld().Apply(localPosition()); }

void Transform::SetPosition(Vector3 position) { SetLocalPosition(ParentToWorld().Inverse().Apply(position)); }

// Angles are summed without wrapping: 270 under a parent at 180 reads 450.
float Transform::rotation() const {
    float degrees = localRotation_;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) degrees += p->transform().localRotation_;
    return degrees;
}

// Stores the difference from the parent: asking for 90 under a parent at 30 keeps 60 locally.
void Transform::SetRotation(float degrees) {
    GameObject* parent = gameObject().parent();
    SetLocalRotation(degrees - (parent ? parent->transform().rotation() : 0.0f));
}

// Combines only the scales along the chain; rotations between them are left out, so this need not
// match the matrix in localToWorld.
Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        scale = Vector3::Scale(scale, p->transform().localScale_);
    return scale;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = gameObject().GetChild(index);
    return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject().Find(path);
    return found ? &found->transform() : nullptr;
}

}  // namespace engine
