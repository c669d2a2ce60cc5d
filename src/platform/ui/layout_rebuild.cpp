/*
 * Runs two recursive walks for each axis in turn. Measure stores every element's sizes in its
 * UiRect, and Arrange then passes that rectangle to the element's fitter and group before going
 * down to the children. An inactive child is skipped along with everything below it.
 */
#include "platform/ui/layout_rebuild.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

template <class T>
const T* Enabled(const GameObject& o) {
    for (const auto& c : o.Components()) {
        auto* t = ComponentCast<T>(static_cast<const Component*>(c.get()));
        if (t && t->Enabled() && !t->IsDestroyPending()) return t;
    }
    return nullptr;
}

void Measure(GameObject& object, RectAxis axis) {
    // Children go first because a group's Measure works from the sizes they have stored.
    for (GameObject* child : object.GetChildren()) {
        if (child->ActiveSelf()) Measure(*child, axis);
    }
    UiRect* rect = object.GetComponent<UiRect>();
    if (!rect) return;
    LayoutSizes sizes;
    if (const LinearLayout* group = Enabled<LinearLayout>(object)) {
        sizes = group->Measure(axis);
    } else {
        for (const auto& c : object.Components()) {
            auto* g = ComponentCast<Graphic>(static_cast<const Component*>(c.get()));
            if (!g || !g->Enabled() || !g->ProvidesLayoutSize()) continue;
            LayoutSizes s = g->MeasureLayout(axis);
            // Several graphics on one object combine by the largest value: preferred sizes of 40
            // and 60 give 60.
            sizes.min = std::max(sizes.min, s.min);
            sizes.preferred = std::max(sizes.preferred, s.preferred);
            sizes.flexible = std::max(sizes.flexible, s.flexible);
        }
    }
    // Applied last, so a value set on the item wins over both the group's and the graphics' sizes.
    if (const LayoutItem* item = Enabled<LayoutItem>(object)) item->Override(axis, sizes);
    rect->MeasuredSizes(axis) = sizes;
}

void Arrange(GameObject& object, RectAxis axis) {
    if (UiRect* rect = object.GetComponent<UiRect>()) {
        rect->Apply();
        // The fitter runs before the group so that children are arranged inside the fitted size.
        if (const SizeFitter* fitter = Enabled<SizeFitter>(object)) fitter->Fit(*rect, axis);
        if (const LinearLayout* group = Enabled<LinearLayout>(object)) group->Arrange(*rect, axis);
    }
    for (GameObject* child : object.GetChildren()) {
        if (child->ActiveSelf()) Arrange(*child, axis);
    }
}

}  // namespace

void LayoutRebuild::Now(UiRect& root) {
    GameObject& object = root.GetGameObject();
    Measure(object, RectAxis::Horizontal);
    Arrange(object, RectAxis::Horizontal);
    Measure(object, RectAxis::Vertical);
    Arrange(object, RectAxis::Vertical);
}

}  // namespace Platform
