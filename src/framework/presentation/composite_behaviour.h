// CompositeBehaviour: the base of effects that move their object through the compositor on
// it. The provider is dropped by the compositor when the effect is destroyed.
#pragma once

#include "framework/presentation/compositor.h"

namespace Pellmont {

class CompositeBehaviour : public PMBehaviour {
public:
    /// This effect's provider; null without a compositor on the object or once it is gone.
    Compositor::Provider* Composite() const { return compositor ? composite : nullptr; }

protected:
    void SafeInitialize() override;

private:
    Platform::Ref<Compositor> compositor;
    Compositor::Provider* composite = nullptr;
};

}  // namespace Pellmont
