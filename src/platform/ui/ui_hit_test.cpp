#include "platform/ui/ui_hit_test.h"

#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

void Walk(GameObject& object, glm::vec2 point, const Camera* camera, bool touchable,
          Graphic*& best) {
    if (!object.ActiveInHierarchy() || object.IsDestroyPending()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    for (const auto& c : object.Components()) {
        Component* component = c.get();
        if (component->IsDestroyPending()) continue;
        if (!component->Enabled()) {
            if (ComponentCast<Canvas>(component)) return;
            continue;
        }
        if (auto* group = ComponentCast<UiGroup>(component)) {
            touchable = group->IgnoreParentGroups() ? group->BlocksTouches()
                                                    : touchable && group->BlocksTouches();
        } else if (ComponentCast<UiMask>(component)) {
            if (rect && !rect->ContainsScreenPoint(point, camera)) return;
        }
    }
    if (touchable && rect) {
        for (const auto& c : object.Components()) {
            auto* g = ComponentCast<Graphic>(c.get());
            if (!g || !g->Enabled() || g->IsDestroyPending() || !g->RaycastTarget()) continue;
            if (rect->ContainsScreenPoint(point, camera)) best = g;
        }
    }
    for (GameObject* child : object.GetChildren()) Walk(*child, point, camera, touchable, best);
}

// Sort keys: a hit on a canvas with a greater key lies on top.
struct Rank {
    int space;  // 1 for screen canvases, above every world canvas
    int layer;
    int order;
    float nearness;
    uint64_t sequence;
    bool Above(const Rank& o) const {
        if (space != o.space) return space > o.space;
        if (layer != o.layer) return layer > o.layer;
        if (order != o.order) return order > o.order;
        if (nearness != o.nearness) return nearness > o.nearness;
        return sequence > o.sequence;
    }
};

}  // namespace

bool UiHit::IsOnOrBelow(const GameObject& object) const {
    if (!graphic) return false;
    const GameObject& g = graphic->GetGameObject();
    return &g == &object || g.IsChildOf(object);
}

Camera* UiHitTest::EventCamera(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        // Each canvas found replaces the one before, so the outermost decides, not a nested one.
        if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    if (!root || root->Mode() != CanvasMode::WorldSpace) return nullptr;
    return root->GetCamera();
}

UiHit UiHitTest::At(Scene& scene, glm::vec2 screen) {
    UiHit best;
    Rank bestRank{};
    for (Component* c : scene.Listed(ComponentTypeKey<Canvas>())) {
        auto* canvas = static_cast<Canvas*>(c);
        if (!canvas->IsRoot()) continue;
        GameObject* o = &canvas->GetGameObject();
        const Camera* camera = nullptr;
        Rank rank{1, 0, canvas->SortOrder(), 0, canvas->Sequence()};
        if (canvas->Mode() == CanvasMode::WorldSpace) {
            camera = canvas->GetCamera();
            if (!camera) continue;
            glm::vec4 pixels = camera->PixelRect();
            if (screen.x < pixels.x || screen.y < pixels.y || screen.x > pixels.x + pixels.z ||
                screen.y > pixels.y + pixels.w)
                continue;
            rank.space = 0;
            rank.layer = SortingLayers::OrderOf(canvas->SortingLayer());
            rank.nearness = -camera->WorldToViewportPoint(canvas->GetTransform().Position()).z;
        }
        Graphic* hit = nullptr;
        Walk(*o, screen, camera, true, hit);
        if (hit && (!best || rank.Above(bestRank))) {
            best = UiHit{hit, canvas, camera};
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace Platform
