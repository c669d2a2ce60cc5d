/*
 * A fixed set of sprite objects is created once and reused as a ring. After each frame the visible
 * dots age and fade, then one new dot is dropped if the trail is emitting and the object has moved
 * far enough. Ageing does not depend on emission, so the tail fades out by itself once emission
 * stops.
 */
#include "framework/input/touch_trail.h"

#include <glm/geometric.hpp>

#include "platform/loop/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Pellmont {

void TouchTrail::SafeInitialize() {
    // The dots live beside the object, not under it, so they stay where they were dropped.
    for (int i = 0; i < length; ++i) {
        Platform::GameObject& o = GetScene().CreateObject(GetGameObject().GetName() + "_dot");
        auto& picture = o.AddComponent<Platform::SpriteRenderer>(dot);
        picture.SetEnabled(false);
        dots.push_back({&picture, lifetime});
    }
    PMBehaviour::SafeInitialize();
}

void TouchTrail::Clear() {
    for (Dot& d : dots) {
        d.age = lifetime;
        if (Platform::SpriteRenderer* p = d.picture.Get()) p->SetEnabled(false);
    }
    // Without a last point the next emitting frame drops a dot whatever the distance.
    hasLast = false;
}

void TouchTrail::OnAfterFrame() {
    const float dt = Platform::Time::DeltaTime();
    for (Dot& d : dots) {
        Platform::SpriteRenderer* p = d.picture.Get();
        if (!p || !p->Enabled()) continue;
        d.age += dt;
        if (d.age >= lifetime) {
            p->SetEnabled(false);
            continue;
        }
        Platform::Color c = color;
        // With the default colour and lifetime, a dot aged 0.1 has alpha 0.6 * (1 - 0.1 / 0.25) =
        // 0.36.
        c.a *= 1 - d.age / lifetime;
        p->SetColor(c);
    }
    if (!emitting || dots.empty()) return;
    const glm::vec3 here = GetTransform().Position();
    // At most one dot is dropped per frame, so a fast move leaves gaps wider than the spacing.
    if (hasLast && glm::distance(here, last) < spacing) return;
    hasLast = true;
    last = here;
    // This is the slot filled longest ago; if its dot is still visible, it moves here before it
    // has finished fading.
    Dot& d = dots[next];
    next = (next + 1) % dots.size();
    if (Platform::SpriteRenderer* p = d.picture.Get()) {
        d.age = 0;
        p->GetTransform().SetPosition(here);
        p->SetColor(color);
        p->SetEnabled(true);
    }
}

}  // namespace Pellmont
