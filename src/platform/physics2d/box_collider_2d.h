// A box collider: a rectangle in its object's scaled local frame, on one physics layer. The 2D
// queries see it while its object is active in the hierarchy and the component is enabled.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/physics2d/bounds.h"

namespace Platform {

class BoxCollider2D final : public Component {
public:
    BoxCollider2D() = default;
    BoxCollider2D(glm::vec2 offset, glm::vec2 size) : Offset(offset), Size(size) {}
    ~BoxCollider2D() override;

    /// Centre and size of the box in the object's local frame, before the object's scale.
    glm::vec2 Offset{0, 0};
    glm::vec2 Size{1, 1};
    /// Trigger boxes are found unless a query's filter leaves triggers out.
    bool IsTrigger = false;

    /// The physics layer (0..31). It lives on the collider rather than on the scene object,
    /// so an object's boxes can lie on different layers and objects carry nothing physics-only.
    int Layer() const { return layer; }
    /// An index outside 0..31 is reported and leaves the layer as it was.
    void SetLayer(int index);
    /// By registered name (see LayerMask::RegisterLayer); an unknown name is reported and
    /// leaves the layer as it was.
    void SetLayer(std::string_view name);

    /// The axis-aligned world box around the transformed rectangle, from the current
    /// transform. Its z (min and max alike) is the object's world z. Worked out again only
    /// when the transform, Offset or Size changed since the last call.
    Bounds GetBounds() const;

    /// Whether queries see it now: live (active object, enabled) and not marked for
    /// destruction.
    bool IsQueryable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Bounds ComputeBounds(const glm::mat4& toWorld) const;

    int layer = 0;
    bool registered = false;
    // The last bounds worked out, and what they were worked out from. Version 0 is never a
    // transform's version once its matrix has been read.
    mutable Bounds cachedBounds;
    mutable uint64_t cachedVersion = 0;
    mutable glm::vec2 cachedOffset{0, 0};
    mutable glm::vec2 cachedSize{0, 0};
};

}  // namespace Platform
