// MeshSortingOrder: pins the sorting layer and sort order of the renderer on its object to
// authored values, putting them back whenever something else changes them.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/render/sprite_renderer.h"

namespace Bagwright {

class MeshSortingOrder : public Platform::Component {
public:
    /// Authored: the sorting layer's name.
    std::string layerName = "Default";
    /// Authored: the sort order.
    int order = 0;

    /// Finds the renderer and assigns both values. Runs at creation; call it again after changing
    /// the authored values.
    void Reapply();

protected:
    void OnCreate() override { Reapply(); }
    void OnFrame() override;

private:
    Platform::Ref<Platform::SpriteRenderer> rend;
};

}  // namespace Bagwright
