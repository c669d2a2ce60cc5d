// Position, rotation and scale of a scene object, local to its parent; world values are
// derived and cached until the object or a parent moves.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *owner; }
    Transform* Parent() const;

    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat r);
    void SetLocalScale(glm::vec3 s);
    /// Euler angles in degrees, applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    glm::vec3 EulerAngles() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetEulerAngles(glm::vec3 degrees);

    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    const glm::mat4& LocalToWorld() const;
    /// The inverse of LocalToWorld, level by level. An axis scaled to zero (a flat object) has
    /// no inverse; a world point maps to 0 on that axis instead of dividing by the zero.
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    /// Directions ignore scale; vectors do not.
    glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;
    glm::vec3 TransformVector(glm::vec3 v) const;
    glm::vec3 InverseTransformVector(glm::vec3 v) const;

    /// Called when this transform or a parent changed.
    void MarkDirty();
    /// How many times the world matrix has been worked out. Read after LocalToWorld(), it
    /// stays the same exactly as long as the matrix does, so values derived from the matrix
    /// can be kept until it moves.
    uint64_t WorldVersion() const { return worldVersion; }

    static glm::quat FromEuler(glm::vec3 degrees);
    static glm::vec3 ToEuler(glm::quat q);

private:
    GameObject* owner;
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    mutable glm::mat4 world{1};
    mutable bool dirty = true;
    mutable uint64_t worldVersion = 0;
};

}  // namespace Platform
