// CardGrid: keeps a card on the tableau's common lattice. Every frame it glides the card
// towards its snapped target; turned cards sit half a pitch off so their cell borders line up.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/data/shared_float.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class CardGrid final : public Pellmont::PMBehaviour {
public:
    /// Authored: the lattice pitch in world units (one cell on the tableau).
    Platform::Ref<const SharedFloat> snapDist;
    /// Authored: recompute the target from the current position every frame (a new target
    /// restarts the glide; the same one lets it run on).
    bool autoSnap = false;
    /// Lattice offset in pitches; (0.5, 0.5) while the card lies a quarter turn from upright.
    /// Written by CardOrientation::Rotate.
    glm::vec2 Offset{0, 0};
    /// Smoothing time of the glide, seconds.
    float smoothing = 0.2f;

    /// The pitch; 0 when no snap distance is set.
    float Pitch() const;

    /// Takes the current position, snapped, as the new target and stops the glide.
    void Snap();
    /// The lattice point nearest `position` (the offset taken out first and not added back).
    /// A point exactly halfway between two lattice lines goes to the even one, so the result
    /// never depends on which side float noise put it.
    glm::vec2 SnapToGrid(glm::vec2 position) const;

    /// The snapped target without the offset; z is the card's depth.
    glm::vec3 TargetPosition() const { return targetPos; }
    /// Where the glide is heading: the target with the offset added back.
    glm::vec3 Goal() const;

    /// Distance under which the glide puts the card exactly on its goal: under a pixel at the
    /// closest zoom, so the last step is never seen, yet reached well before the spring would
    /// crawl the rest of the way.
    static constexpr float SettleDistance = 4e-3f;

protected:
    void SafeInitialize() override;
    void OnFrame() override;

private:
    glm::vec3 targetPos{0};
    glm::vec3 dampVelo{0};
};

}  // namespace Bagwright
