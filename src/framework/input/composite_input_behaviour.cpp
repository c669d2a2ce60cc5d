/*
 * Sets up the composite base before the input, then offers all three update steps to Tick, which
 * acts only on the one matching UpdatePhase; the physics step passes the fixed time.
 */
#include "framework/input/composite_input_behaviour.h"

#include "platform/loop/time.h"

namespace Pellmont {

void CompositeInputBehaviour::SafeInitialize() {
    CompositeBehaviour::SafeInitialize();
    InitializeInput(*this);
}

void CompositeInputBehaviour::OnFrame() { Tick(Pellmont::UpdatePhase::Frame, Platform::Time::DeltaTime()); }
void CompositeInputBehaviour::OnAfterFrame() { Tick(Pellmont::UpdatePhase::LateFrame, Platform::Time::DeltaTime()); }
void CompositeInputBehaviour::OnFixedStep() {
    Tick(Pellmont::UpdatePhase::PhysicsStep, Platform::Time::FixedDeltaTime());
}

}  // namespace Pellmont
