/*
 * Looks up the compositor beside an effect and keeps the address of the provider it hands out for
 * that effect.
 */
#include "framework/presentation/composite_behaviour.h"

namespace Pellmont {

void CompositeLink::Connect(PMBehaviour& effect) {
    // A repeated call keeps the live provider instead of requesting another.
    if (Get()) return;
    compositor = effect.GetComponent<Compositor>();
    effect.LogErrorIfUnset(compositor, "Compositor");
    if (Compositor* c = compositor.Get()) provider = &c->GetProvider(effect);
}

void CompositeBehaviour::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    link.Connect(*this);
}

}  // namespace Pellmont
