/*
 * Blends several additive offsets onto one object's pose. Each Provider stores offsets against the
 * base pose in currentState, and none of them reaches the object until Compose runs. Compose folds
 * in movement seen since lastState, adds the offsets in list order, writes the pose through the
 * virtual setters and reads it back into lastState for the next round. CompositeTransform connects
 * those virtual accessors to the object's Transform.
 */
#include "framework/presentation/compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Pellmont {

glm::quat Compositor::FromToRotation(glm::vec3 from, glm::vec3 to) {
    const float lf = glm::length(from);
    const float lt = glm::length(to);
    // Written as a negated test so that a NaN length also ends here.
    if (!(lf > 0) || !(lt > 0)) return glm::quat(1, 0, 0, 0);
    from /= lf;
    to /= lt;
    const float d = glm::dot(from, to);
    if (d >= 1 - 1e-6f) return glm::quat(1, 0, 0, 0);
    // Near this point 1 + d and the cross product both approach 0, leaving the general formula
    // below nothing to normalize.
    if (d <= -1 + 1e-6f) {
        // Opposite: half a turn about any axis square to `from`.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
        // `from` lies along x, so the first cross product vanished.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), from);
        return glm::angleAxis(3.1415927f, glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(from, to);
    // Half-angle form: x onto y has d = 0 and c = (0, 0, 1), which normalizes to 90 degrees about
    // z.
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

// Provider ------------------------------------------------------------------------------------

glm::vec3 Compositor::Provider::Position() const { return parent->currentState.Position + additive.Position; }
// With the base at 10, asking for 12 stores 2; other providers' offsets still add on top in
// Compose.
void Compositor::Provider::SetPosition(glm::vec3 v) { additive.Position = v - parent->currentState.Position; }
glm::vec3 Compositor::Provider::LocalScale() const { return parent->currentState.LocalScale + additive.LocalScale; }
void Compositor::Provider::SetLocalScale(glm::vec3 v) { additive.LocalScale = v - parent->currentState.LocalScale; }
glm::quat Compositor::Provider::Rotation() const { return parent->currentState.Rotation * additive.Rotation; }
void Compositor::Provider::SetRotation(glm::quat q) {
    // Solves base * additive = q, the product that Rotation forms.
    additive.Rotation = glm::inverse(parent->currentState.Rotation) * q;
}

const Platform::Transform* Compositor::Provider::ParentTransform() const {
    const Platform::Transform& own = parent->GetTransform();
    return own.Parent();
}

glm::vec3 Compositor::Provider::LocalPosition() const {
    const Platform::Transform* p = ParentTransform();
    return p ? p->InverseTransformPoint(Position()) : Position();
}
void Compositor::Provider::SetLocalPosition(glm::vec3 v) {
    const Platform::Transform* p = ParentTransform();
    SetPosition(p ? p->TransformPoint(v) : v);
}
glm::quat Compositor::Provider::LocalRotation() const {
    const Platform::Transform* p = ParentTransform();
    return p ? glm::inverse(p->Rotation()) * Rotation() : Rotation();
}
void Compositor::Provider::SetLocalRotation(glm::quat q) {
    const Platform::Transform* p = ParentTransform();
    SetRotation(p ? p->Rotation() * q : q);
}

// Turning in world space (on the left) brings Forward exactly onto `v`.
void Compositor::Provider::SetForward(glm::vec3 v) { SetRotation(FromToRotation(Forward(), v) * Rotation()); }

// Compositor ----------------------------------------------------------------------------------

Compositor::Provider& Compositor::GetProvider() {
    Initialize();
    // Each provider has its own allocation, so the returned reference survives growth of the
    // vector.
    providers.push_back(std::make_unique<Provider>(*this));
    return *providers.back();
}

Compositor::Provider& Compositor::GetProvider(Platform::Component& owner) {
    Provider& p = GetProvider();
    p.owner = &owner;
    // Tells a provider that never had an owner, which stays, from one whose owner is gone, which
    // DropOrphans removes.
    p.owned = true;
    return p;
}

void Compositor::SafeInitialize() {
    currentState = ReadPose();
    // Equal states make the first Compose see no outside movement.
    lastState = currentState;
    // Destroys the providers, so references handed out earlier end here.
    providers.clear();
    PMBehaviour::SafeInitialize();
}

CompositeState Compositor::ReadPose() const { return {GetPosition(), GetLocalScale(), GetRotation()}; }

void Compositor::DropOrphans() {
    std::erase_if(providers, [](const std::unique_ptr<Provider>& p) { return p->owned && !p->owner; });
}

void Compositor::Compose() {
    Initialize();
    DropOrphans();
    // Read before the first write, so the differences below hold outside movement only.
    const CompositeState now = ReadPose();

    // Base 10 with offset 2 wrote 12; if the object now stands at 15, the base becomes 13 and 15
    // is written again.
    currentState.Position += now.Position - lastState.Position;
    glm::vec3 position = currentState.Position;
    for (const auto& p : providers) position += p->additive.Position;
    SetPosition(position);

    currentState.LocalScale += now.LocalScale - lastState.LocalScale;
    glm::vec3 scale = currentState.LocalScale;
    for (const auto& p : providers) scale += p->additive.LocalScale;
    SetLocalScale(scale);

    // The outside turn is a world-space difference, so it multiplies on the left.
    currentState.Rotation = (now.Rotation * glm::inverse(lastState.Rotation)) * currentState.Rotation;
    glm::quat rotation = currentState.Rotation;
    // Quaternion products depend on order, so rotation offsets apply in the order the providers
    // were created.
    for (const auto& p : providers) rotation = rotation * p->additive.Rotation;
    SetRotation(rotation);

    // Read back rather than copied, so a difference between the written and the reported pose is
    // not taken for movement next time.
    lastState = ReadPose();
}

void Compositor::OnFrame() {
    if (UpdatePhase == Pellmont::UpdatePhase::Frame) Compose();
}
void Compositor::OnAfterFrame() {
    if (UpdatePhase == Pellmont::UpdatePhase::LateFrame) Compose();
}
void Compositor::OnFixedStep() {
    if (UpdatePhase == Pellmont::UpdatePhase::PhysicsStep) Compose();
}

// CompositeTransform --------------------------------------------------------------------------

glm::vec3 CompositeTransform::GetPosition() const { return GetTransform().Position(); }
void CompositeTransform::SetPosition(glm::vec3 value) { GetTransform().SetPosition(value); }
glm::vec3 CompositeTransform::GetLocalScale() const { return GetTransform().LocalScale(); }
void CompositeTransform::SetLocalScale(glm::vec3 value) { GetTransform().SetLocalScale(value); }
glm::quat CompositeTransform::GetRotation() const { return GetTransform().Rotation(); }
void CompositeTransform::SetRotation(glm::quat value) { GetTransform().SetRotation(value); }

}  // namespace Pellmont
