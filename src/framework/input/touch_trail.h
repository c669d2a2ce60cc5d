// TouchTrail: a fading line of dots left behind a moving object, the finger's trace.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "platform/render/sprite.h"
#include "platform/render/color.h"
#include "platform/scene/ref.h"

namespace Platform {
class SpriteRenderer;
}

namespace Pellmont {

class TouchTrail : public PMBehaviour {
public:
    /// Authored: the dot's picture and colour.
    Platform::Sprite dot;
    Platform::Color color{1, 1, 1, 0.6f};
    /// How many dots the line holds and how long one takes to fade, seconds.
    int length = 12;
    float lifetime = 0.25f;
    /// World distance the object moves before a new dot is dropped.
    float spacing = 0.08f;

    bool Emitting() const { return emitting; }
    void SetEmitting(bool on) { emitting = on; }
    /// Hides every dot at once.
    void Clear();

protected:
    void SafeInitialize() override;
    void OnAfterFrame() override;

private:
    struct Dot {
        Platform::Ref<Platform::SpriteRenderer> picture;
        float age = 0;
    };
    std::vector<Dot> dots;
    size_t next = 0;
    bool emitting = false;
    bool hasLast = false;
    glm::vec3 last{0};
};

}  // namespace Pellmont
