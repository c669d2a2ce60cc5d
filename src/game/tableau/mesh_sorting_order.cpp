/*
 * Keeps the renderer found by Reapply and, each frame, rewrites only a value that differs; a
 * renderer added afterwards goes unnoticed until Reapply runs again.
 */
#include "game/tableau/mesh_sorting_order.h"

namespace Bagwright {

void MeshSortingOrder::Reapply() {
    rend = GetComponent<Platform::SpriteRenderer>();
    if (Platform::SpriteRenderer* r = rend.Get()) {
        r->SetSortingLayer(layerName);
        r->SetSortOrder(order);
    }
}

void MeshSortingOrder::OnFrame() {
    Platform::SpriteRenderer* r = rend.Get();
    if (!r) return;
    if (r->SortingLayer() != layerName) r->SetSortingLayer(layerName);
    if (r->SortOrder() != order) r->SetSortOrder(order);
}

}  // namespace Bagwright
