/*
 * Combines an object's local position, rotation and scale with those of its parents to give world
 * values. Setters store a local value and mark the subtree dirty; the world setters first convert
 * into the parent's space and then go through the local ones. LocalToWorld rebuilds its cached
 * matrix on the next read, while rotation, scale and the inverse matrix are worked out up the
 * parent chain on each call. Euler angles are derived from the stored quaternion.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/game_object.h"

namespace Platform {

Transform* Transform::Parent() const {
    GameObject* p = owner->GetParent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat r) {
    // Kept at unit length because WorldToLocal uses the conjugate as the inverse, which holds only
    // for unit quaternions.
    localRotation = glm::normalize(r);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    localScale = s;
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation); }
// The angles themselves are not kept, so another triple for the same rotation may be read back:
// (100, 0, 0) returns as about (80, 180, 180).
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies axis by axis and ignores rotations, so it is exact only while no rotated child sits
// under unequal scales.
glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale : localScale;
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

void Transform::SetPosition(glm::vec3 p) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(glm::quat r) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * r : r);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1), localScale);
        const Transform* parent = Parent();
        // Reading the parent here cleans it before this transform is marked clean, which is what
        // lets MarkDirty stop early at a dirty one.
        world = parent ? parent->LocalToWorld() * local : local;
        dirty = false;
        ++worldVersion;
    }
    return world;
}

glm::mat4 Transform::WorldToLocal() const {
    // (T R S)^-1 = S^-1 R^-1 T^-1, with 0 for the reciprocal of a zero scale.
    auto reciprocal = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
    const glm::vec3 inverseScale(reciprocal(localScale.x), reciprocal(localScale.y), reciprocal(localScale.z));
    const glm::mat4 inverseLocal = glm::scale(glm::mat4(1), inverseScale) * glm::mat4_cast(glm::conjugate(localRotation)) *
                                   glm::translate(glm::mat4(1), -localPosition);
    const Transform* parent = Parent();
    // The parent's inverse applies first, taking a world point into the parent's space, and then
    // this level is undone.
    return parent ? inverseLocal * parent->WorldToLocal() : inverseLocal;
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    return glm::vec3(LocalToWorld() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(WorldToLocal() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const {
    return glm::inverse(Rotation()) * d;
}
glm::vec3 Transform::TransformVector(glm::vec3 v) const {
    return glm::vec3(LocalToWorld() * glm::vec4(v, 0));
}
glm::vec3 Transform::InverseTransformVector(glm::vec3 v) const {
    return glm::vec3(WorldToLocal() * glm::vec4(v, 0));
}

void Transform::MarkDirty() {
    // A clean child implies a clean parent (reading a child's world reads the parent's), so a
    // dirty transform's whole subtree is already dirty.
    if (dirty) return;
    dirty = true;
    for (GameObject* child : owner->GetChildren()) child->GetTransform().MarkDirty();
}

glm::quat Transform::FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(glm::quat q) {
    // Inverse of FromEuler (y * x * z order), angles in [0, 360).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        if (w >= 359.9995f) w = 0;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace Platform
