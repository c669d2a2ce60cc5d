/*
 * Keeps a scroll view's items circling around the viewport's centre. Init collects the items,
 * stops the content's own layout and measures the spacing, which Wrap then uses on every scroll
 * event and after each frame. Wrap does nothing until Init has found at least two items with a
 * nonzero step.
 */
#include "platform/ui/wrapping_list.h"

#include <cmath>

#include "platform/scene/component.h"
#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/size_fitter.h"

namespace Platform {
namespace {

// An item's centre along `axis`, in its parent's (the content's) space.
float CentreOf(const UiRect& item, int axis) {
    return item.GetTransform().LocalPosition()[axis] + item.GetRect().Center()[axis];
}

}  // namespace

ScrollView* WrappingList::GetScrollView() const {
    if (ScrollView* v = scrollView.Get()) return v;
    return GetComponent<ScrollView>();
}

void WrappingList::Init(const std::vector<GameObject*>& objects) {
    items.clear();
    for (GameObject* o : objects) {
        UiRect* r = o ? o->GetComponent<UiRect>() : nullptr;
        if (!r) {
            Log::Error("Wrapping list: item \"" + (o ? o->GetName() : std::string("(none)")) +
                           "\" has no UI rectangle and is left out",
                       this);
            continue;
        }
        items.emplace_back(r);
    }
    ScrollView* view = GetScrollView();
    if (!view) {
        Log::Error("Wrapping list: no scroll view to wrap over", this);
        return;
    }
    axis = view->Horizontal() ? 0 : 1;
    if (UiRect* content = view->Content()) {
        for (const auto& c : content->GetGameObject().Components()) {
            if (auto* group = ComponentCast<LinearLayout>(c.get())) group->SetEnabled(false);
            if (auto* fitter = ComponentCast<SizeFitter>(c.get())) fitter->SetEnabled(false);
        }
    }
    step = 0;
    if (items.size() >= 2) {
        float first = CentreOf(*items.front(), axis);
        float last = CentreOf(*items.back(), axis);
        // Averaged over the gaps, with its sign kept: centres at 0, -120 and -240 give -240 / 2 =
        // -120.
        step = (last - first) / float(items.size() - 1);
    }
    SetEnabled(true);
    // Subscribe returns early when the connection already matches, so this adds no second handler
    // if enabling has connected one.
    Subscribe(IsActiveAndEnabled());
    Wrap();
}

void WrappingList::Subscribe(bool on) {
    ScrollView* view = GetScrollView();
    if (!view || on == scrolled.Connected()) return;
    scrolled = on ? view->ValueChanged().Connect(*this, &WrappingList::OnScrolled) : Connection{};
}

void WrappingList::OnEnable() {
    Subscribe(true);
}
void WrappingList::OnDisable() {
    Subscribe(false);
}

void WrappingList::Wrap() {
    // A zero step would make the span zero, and Wrap divides by it.
    if (!IsActiveAndEnabled() || items.size() < 2 || step == 0) return;
    ScrollView* view = GetScrollView();
    UiRect* content = view ? view->Content() : nullptr;
    UiRect* viewport = view ? view->Viewport() : nullptr;
    if (!content || !viewport) return;
    const glm::vec2 c = viewport->GetRect().Center();
    // Goes through world space so that the centre can be compared with CentreOf, which works in
    // the content's space.
    const glm::vec3 world = viewport->GetTransform().TransformPoint({c.x, c.y, 0});
    const float centre = content->GetTransform().InverseTransformPoint(world)[axis];
    const float span = std::abs(step) * float(items.size());
    for (const Ref<UiRect>& ref : items) {
        UiRect* item = ref.Get();
        // A lost item is skipped but still counts in the span, so the others keep their places.
        if (!item) continue;
        // Items keep within [-span/2, span/2) of the centre; the half-open end keeps an item
        // that lies exactly halfway from hopping back and forth.
        const float k = std::floor((CentreOf(*item, axis) - centre) / span + 0.5f);
        if (k == 0) continue;
        glm::vec2 p = item->AnchoredPosition();
        p[axis] -= k * span;
        item->SetAnchoredPosition(p);
    }
}

}  // namespace Platform
