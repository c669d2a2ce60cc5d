// Which colliders a 2D query may report: a layer mask and whether trigger boxes count.
#pragma once

#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"

namespace Platform {

struct ContactFilter {
    LayerMask Layers = LayerMask::All();
    bool UseTriggers = true;

    /// Every layer, triggers included.
    ContactFilter() = default;
    /// Implicit, so every query also takes a bare layer mask.
    ContactFilter(LayerMask layers, bool useTriggers = true) : Layers(layers), UseTriggers(useTriggers) {}
    static ContactFilter NoFilter() { return {}; }

    bool Accepts(const BoxCollider2D& collider) const { return Accepts(collider.Layer(), collider.IsTrigger); }
    bool Accepts(int layer, bool isTrigger) const { return Layers.Contains(layer) && (UseTriggers || !isTrigger); }
};

}  // namespace Platform
