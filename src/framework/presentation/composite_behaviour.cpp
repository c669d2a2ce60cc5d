#include "framework/presentation/composite_behaviour.h"

namespace Pellmont {

void CompositeBehaviour::SafeInitialize() {
    PMBehaviour::SafeInitialize();
    compositor = GetComponent<Compositor>();
    LogErrorIfUnset(compositor, "Compositor");
    if (Compositor* c = compositor.Get()) composite = &c->GetProvider(*this);
}

}  // namespace Pellmont
