/*
 * Fits root canvases to the screen and drives the layout of the trees below them. UpdateLayout
 * does the work, and it is reached on enable, after each frame and through UpdateAllLayouts, in
 * each case for roots only. Whether a canvas is a root is cached against the scene's structure
 * version, so the walk up the parents repeats only once that version has changed.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

// Counts per thread from 1, so sequences give creation order only among canvases made on the same
// thread.
uint64_t NextSequence() {
    thread_local uint64_t next = 0;
    return ++next;
}

}  // namespace

Canvas::Canvas() : sequence(NextSequence()) {
    ListAs(ComponentTypeKey<Canvas>());
    HideTreeWhenDisabled();
}

float Canvas::ScaleFactor() const {
    if (mode == CanvasMode::WorldSpace) return 1;
    if (scaling == CanvasScaling::ConstantPixelSize) return constantScale;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending logarithms lets doubling and halving cancel out: a 1080 x 480 screen against 540 x
    // 960 gives w = 1 and h = -1, so a match of 0.5 yields a scale of 1, where averaging 2 and 0.5
    // would yield 1.25.
    const float w = std::log2(float(Screen::Width()) / referenceResolution.x);
    const float h = std::log2(float(Screen::Height()) / referenceResolution.y);
    return std::exp2(w + (h - w) * match);
}

Camera* Canvas::GetCamera() const {
    if (Camera* c = camera.Get()) return c;
    return Camera::Main();
}

bool Canvas::IsRoot() const {
    const uint64_t version = GetScene().StructureVersion();
    if (rootVersion == version) return root;
    root = true;
    for (GameObject* p = GetGameObject().GetParent(); p && root; p = p->GetParent()) root = !p->GetComponent<Canvas>();
    rootVersion = version;
    return root;
}

void Canvas::UpdateLayout() {
    UiRect* rect = GetComponent<UiRect>();
    if (!rect) return;
    if (mode == CanvasMode::ScreenSpace && IsRoot()) {
        // Canvas units map onto screen pixels: the root sits at the screen's centre, scaled.
        const float s = ScaleFactor();
        const float w = float(Screen::Width());
        const float h = float(Screen::Height());
        Transform& t = GetTransform();
        const glm::vec3 centre{w * 0.5f, h * 0.5f, 0};
        if (t.Position() != centre) t.SetPosition(centre);
        if (t.LocalScale() != glm::vec3(s, s, 1)) t.SetLocalScale({s, s, 1});
        if (t.LocalRotation() != glm::quat(1, 0, 0, 0)) t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect->SetPivot(glm::vec2(0.5f));
        // Dividing by the scale undoes it: 1080 pixels at scale 2 become 540 units, which the
        // transform draws 1080 wide.
        rect->SetSizeDelta({w / s, h / s});
    }
    LayoutRebuild::Now(*rect);
}

void Canvas::UpdateAllLayouts(Scene& scene) {
    const std::vector<Component*>& canvases = scene.Listed(ComponentTypeKey<Canvas>());
    // A layout may switch objects on or off, and so edit the list: walk it by index.
    for (size_t i = 0; i < canvases.size(); ++i) {
        auto* canvas = static_cast<Canvas*>(canvases[i]);
        if (canvas->IsRoot()) canvas->UpdateLayout();
    }
}

void Canvas::OnEnable() {
    // A canvas shown again lays out at once: it was skipped while hidden.
    if (IsRoot()) UpdateLayout();
}

void Canvas::OnAfterFrame() {
    if (IsRoot()) UpdateLayout();
}

}  // namespace Platform
