// CompositeBehaviour: the base of effects that move their object through the compositor on
// it. The provider is dropped by the compositor when the effect is destroyed.
#pragma once

#include "framework/presentation/compositor.h"

namespace Pellmont {

/// An effect's hold on the compositor of its object: its provider while both live.
class CompositeLink {
public:
    /// Takes a provider owned by `effect` from the compositor on its object, or reports that
    /// there is none.
    void Connect(PMBehaviour& effect);
    /// The provider; null without a compositor or once it is gone.
    Compositor::Provider* Get() const { return compositor ? provider : nullptr; }

private:
    Platform::Ref<Compositor> compositor;
    Compositor::Provider* provider = nullptr;
};

class CompositeBehaviour : public PMBehaviour {
public:
    Compositor::Provider* Composite() const { return link.Get(); }

protected:
    void SafeInitialize() override;

private:
    CompositeLink link;
};

}  // namespace Pellmont
