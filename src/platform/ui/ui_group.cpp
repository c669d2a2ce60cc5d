#include "platform/ui/ui_group.h"

#include "platform/scene/component.h"

namespace Platform {
namespace {

// Walks the groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            auto* g = ComponentCast<UiGroup>(static_cast<const Component*>(c.get()));
            if (!g || !g->Enabled() || g->IsDestroyPending()) continue;
            visit(*g);
            stop |= g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float UiGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    // Half opacity inside half opacity gives 0.25; with no group the result stays 1.
    ForEachGroup(object, [&](const UiGroup& g) { a *= g.Alpha(); });
    return a;
}

bool UiGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiGroup& g) { allowed &= g.Interactable(); });
    return allowed;
}

bool UiGroup::AllowsTouches(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiGroup& g) { allowed &= g.BlocksTouches(); });
    return allowed;
}

}  // namespace Platform
