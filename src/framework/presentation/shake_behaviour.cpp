/*
 * Computes the displacement of each shake for one frame and hands it to the compositor. The base
 * class calls UpdateShake with the current intensity and decays it afterwards, so these methods
 * only shape the motion: a random direction, or a sine whose phase restarts with the shake.
 */
#include "framework/presentation/shake_behaviour.h"

#include <cmath>

#include "framework/core/math_helper.h"
#include "platform/loop/random.h"

namespace Pellmont {
namespace {

glm::vec3 OnUnitSphere(Platform::RandomStream& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, MathHelper::Rad);
    // Gives the vector unit length: z = 0.6 leaves r = 0.8 for the x and y part.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Wrapping keeps the phase small, so a long shake does not lose float precision in the sine.
float Advance(float phase, float speed, float dt) { return std::fmod(phase + speed * dt * MathHelper::Rad, MathHelper::Rad); }

// The rotation that turns forward (0, 0, 1) onto `forward`, keeping up near (0, 1, 0).
glm::quat LookRotation(glm::vec3 forward) {
    // `forward` must not be zero, as normalizing it would give NaN. When it runs along the up axis
    // the cross product vanishes, and the x axis stands in for right.
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), f);
    if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, up, f));
}

}  // namespace

void ClassicShake::UpdateShake(const ShakeParameters&, float intensity, float) {
    if (Compositor::Provider* p = Composite()) p->SetPosOffset(ApplyScale(OnUnitSphere(Platform::Random::Show()) * intensity));
}

void JellyShake::UpdateShake(const DirectionalShakeParameters& parameters, float intensity, float dt) {
    if (Compositor::Provider* p = Composite())
        p->SetPosOffset(ApplyScale(parameters.Direction.Value * std::sin(phase) * intensity));
    phase = Advance(phase, parameters.Speed.Value, dt);
}

void FerrandShake::OnShakeStarted() {
    phase = 0;
    // Held for the whole shake, whereas direction and speed are read anew each frame.
    dist = WorkingParameters().Distance.Value;
}

void FerrandShake::UpdateShake(const FerrandShakeParams& parameters, float intensity, float dt) {
    const glm::vec3 w3 = parameters.Direction.Value * std::sin(phase) * intensity;
    const glm::vec3 w(w3.x, w3.y, 0);
    phase = Advance(phase, parameters.Speed.Value, dt);
    Compositor::Provider* p = Composite();
    if (!p) return;
    p->SetPosOffset(w);
    const glm::vec3 ahead = glm::vec3(0, 0, dist) - w;
    // Before the first shake both the distance and the intensity are 0, which makes this vector
    // zero and leaves no direction to look in.
    if (glm::dot(ahead, ahead) > 0) p->SetRotationOffset(LookRotation(ahead));
}

}  // namespace Pellmont
