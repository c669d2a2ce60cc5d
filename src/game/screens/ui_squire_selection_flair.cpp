/*
 * Scales and turns a decoration frame by frame. SetActive only sets the target state, the animator
 * and a starting angle; OnFrame does the growing and shrinking, and only between UpdateUI and
 * DisableScreen.
 */
#include "game/screens/ui_squire_selection_flair.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "framework/presentation/reduce_motion.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void UISquireSelectionFlair::SetActive(bool show) {
    if (Platform::Component* a = animator.Get()) a->SetEnabled(show && !Pellmont::Animation::ReduceMotion::On());
    // Each showing starts at its own angle; only the look depends on it.
    if (show && !showing) angle = Platform::Random::Show().Range(0.0f, 360.0f);
    showing = show;
}

void UISquireSelectionFlair::DisableScreen() {
    active = false;
    SetActive(false);
}

void UISquireSelectionFlair::OnFrame() {
    if (!active) return;
    Platform::Transform& t = GetTransform();
    const float dt = Platform::Time::DeltaTime();
    const glm::vec3 scale = t.LocalScale();
    // Without motion it is simply there or not, and still.
    if (Pellmont::Animation::ReduceMotion::On()) {
        t.SetLocalScale(glm::vec3(showing ? 1.0f : 0.0f));
        return;
    }
    if (showing) {
        // Closes a share of the remaining gap: at speed 3 and 0.1 seconds a frame, 0 goes to 0.3,
        // then 0.51. The min stops a long frame from overshooting.
        t.SetLocalScale(scale + (glm::vec3(1) - scale) * std::min(1.0f, dt * appearSpeed));
        angle += turnSpeed * dt;
        t.SetLocalEulerAngles({0, 0, angle});
    } else {
        const float length = glm::length(scale);
        const float step = dt * appearSpeed;
        // Shrinks by a fixed length instead; the first case also avoids dividing by zero.
        t.SetLocalScale(length <= step ? glm::vec3(0) : scale * ((length - step) / length));
    }
}

}  // namespace Bagwright
