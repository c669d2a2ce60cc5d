#include "platform/ui/ui_rect.h"

#include <cmath>

#include "platform/scene/component.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Platform {

UiRect* UiRect::ParentRect() const {
    const uint64_t version = GetScene().StructureVersion();
    if (parentCheckedAt != version) {
        GameObject* parent = GetGameObject().GetParent();
        parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
        parentCheckedAt = version;
    }
    return parentRect;
}

void UiRect::EnsureFresh() const {
    // Setters apply at once and children follow: only a new parent, or a rectangle come or
    // gone above, leaves one stale, and neither can happen without the structure moving.
    const uint64_t version = GetScene().StructureVersion();
    if (applied && freshAt == version) return;
    GameObject* parent = GetGameObject().GetParent();
    Handle ph = parent ? parent->GetHandle() : Handle{};
    UiRect* parentIs = ParentRect();
    if (!applied || ph != referenceParent || (parentIs != nullptr) != parentWasRect) {
        const_cast<UiRect*>(this)->Apply();
    } else if (parentIs) {
        parentIs->EnsureFresh();
    }
    freshAt = version;
}

void UiRect::Apply() {
    GameObject* parentObject = GetGameObject().GetParent();
    UiRect* parent = ParentRect();
    glm::vec2 parentSize(0), parentMin(0);
    if (parent) {
        parent->EnsureFresh();
        parentSize = parent->size;
        // The parent's lower left corner in its own space, whose origin is its pivot: 200 wide
        // with pivot 0.5 starts at -100.
        parentMin = -parent->pivot * parent->size;
    }
    const glm::vec2 lo = parentMin + parentSize * anchorMin;
    const glm::vec2 hi = parentMin + parentSize * anchorMax;
    // In a parent from -100 to 100, anchors 0 and 1 with pivot 0.5 give reference 0, and a size
    // difference of -20 gives size 180. With both anchors at 0 the reference is -100 and the size
    // is the size difference alone.
    const glm::vec2 newReference = lo + (hi - lo) * pivot;
    const glm::vec2 newSize = (hi - lo) + sizeDelta;
    const Handle parentHandle = parentObject ? parentObject->GetHandle() : Handle{};

    // Under the same parent the anchored position is what stays; a new parent keeps the
    // transform (its world pose, when reparented that way) and the anchored position follows.
    if (applied && parentHandle == referenceParent && parentWasRect == (parent != nullptr) &&
        newReference != reference) {
        Transform& t = GetTransform();
        glm::vec3 p = t.LocalPosition();
        p.x += newReference.x - reference.x;
        p.y += newReference.y - reference.y;
        t.SetLocalPosition(p);
    }
    // A moved reference alone is not passed down, since children depend on this rectangle's size
    // and pivot, not on where it lies.
    const bool geometryChanged = !applied || newSize != size;
    reference = newReference;
    referenceParent = parentHandle;
    parentWasRect = parent != nullptr;
    applied = true;
    size = newSize;
    // Comes after the cache is stored, because each child's Apply first asks this rectangle to be
    // fresh and would otherwise start it over.
    if (geometryChanged) ApplyChildren();
}

void UiRect::ApplyChildren() {
    for (GameObject* child : GetGameObject().GetChildren()) {
        if (UiRect* r = child->GetComponent<UiRect>()) r->Apply();
    }
}

void UiRect::SetAnchorMin(glm::vec2 value) {
    SetAnchors(value, anchorMax);
}
void UiRect::SetAnchorMax(glm::vec2 value) {
    SetAnchors(anchorMin, value);
}

void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Settles the reference for the old anchors first. Apply shifts the transform by the
    // difference from it; without one it would leave the transform alone and the anchored position
    // would change instead.
    EnsureFresh();
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void UiRect::SetPivot(glm::vec2 value) {
    EnsureFresh();
    if (value == pivot) return;
    pivot = value;
    // The size stays the same, so Apply does not reach the children by itself, although they are
    // placed from the corner that the pivot moves.
    Apply();
    ApplyChildren();  // the rectangle's corners moved around the origin
}

glm::vec2 UiRect::AnchoredPosition() const {
    EnsureFresh();
    glm::vec3 p = GetTransform().LocalPosition();
    return glm::vec2(p.x, p.y) - reference;
}

void UiRect::SetAnchoredPosition(glm::vec2 value) {
    EnsureFresh();
    Transform& t = GetTransform();
    glm::vec3 p = t.LocalPosition();
    glm::vec3 next{reference.x + value.x, reference.y + value.y, p.z};
    if (next != p) t.SetLocalPosition(next);
}

glm::vec3 UiRect::AnchoredPosition3D() const {
    glm::vec2 a = AnchoredPosition();
    return {a.x, a.y, GetTransform().LocalPosition().z};
}

void UiRect::SetAnchoredPosition3D(glm::vec3 value) {
    SetAnchoredPosition({value.x, value.y});
    Transform& t = GetTransform();
    glm::vec3 p = t.LocalPosition();
    if (p.z != value.z) t.SetLocalPosition({p.x, p.y, value.z});
}

void UiRect::SetSizeDelta(glm::vec2 value) {
    EnsureFresh();
    if (value == sizeDelta) return;
    sizeDelta = value;
    Apply();
}

glm::vec2 UiRect::OffsetMin() const {
    // Distance of the lower left corner from the lower anchor. Stretched with a size difference of
    // -20, pivot 0.5 and position 0, this is 10 and OffsetMax is -10.
    return AnchoredPosition() - sizeDelta * pivot;
}
glm::vec2 UiRect::OffsetMax() const {
    return AnchoredPosition() + sizeDelta * (glm::vec2(1) - pivot);
}

void UiRect::SetOffsetMin(glm::vec2 value) {
    // Read before anything changes, so the opposite corner can be held still. With offsets 10 and
    // -10, setting the minimum to 30 gives size difference -40 and position 10, and the maximum is
    // still -10.
    glm::vec2 keep = OffsetMax();
    glm::vec2 newSizeDelta = keep - value;
    SetSizeDelta(newSizeDelta);
    SetAnchoredPosition(value + newSizeDelta * pivot);
}

void UiRect::SetOffsetMax(glm::vec2 value) {
    glm::vec2 keep = OffsetMin();
    glm::vec2 newSizeDelta = value - keep;
    SetSizeDelta(newSizeDelta);
    SetAnchoredPosition(keep + newSizeDelta * pivot);
}

void UiRect::SetSizeWithCurrentAnchors(RectAxis axis, float value) {
    const int a = static_cast<int>(axis);
    UiRect* parent = ParentRect();
    float parentSize = parent ? parent->Size()[a] : 0;
    glm::vec2 d = sizeDelta;
    // Takes the anchor span off the wanted size: 150 in a parent of 200 with anchors 0 and 1 needs
    // -50. Without a parent rectangle the size difference is the value itself.
    d[a] = value - parentSize * (anchorMax[a] - anchorMin[a]);
    SetSizeDelta(d);
}

Rect UiRect::GetRect() const {
    EnsureFresh();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> UiRect::WorldCorners() const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    // In order: lower left, upper left, upper right, lower right, going by local axes.
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

bool UiRect::ScreenPointToLocal(glm::vec2 screen, const Camera* camera, glm::vec2& local) const {
    glm::vec3 origin, direction;
    if (camera) {
        origin = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        direction = camera->GetTransform().Forward();
    } else {
        // Without a camera, screen pixels are taken as world coordinates and the ray runs straight
        // along z.
        origin = {screen.x, screen.y, -1};
        direction = {0, 0, 1};
    }
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1));
    // A w of 0 keeps the translation out, so the direction is only rotated and scaled. The
    // rectangle then lies in the plane z = 0, where the ray is cut.
    glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0));
    // The ray runs along the rectangle's plane and has no single crossing; `local` is left unset.
    if (std::abs(d.z) < 1e-9f) return false;
    float t = -o.z / d.z;
    glm::vec3 p = o + d * t;
    local = {p.x, p.y};
    return true;
}

bool UiRect::ContainsScreenPoint(glm::vec2 screen, const Camera* camera) const {
    glm::vec2 local;
    // The order matters: `local` holds a value only when the first call succeeds.
    return ScreenPointToLocal(screen, camera, local) && GetRect().Contains(local);
}

}  // namespace Platform
