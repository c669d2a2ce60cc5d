// Shakes: displace their object through its compositor, starting at an intensity that decays
// every frame. Started by Shake (an authored control) or by a matching ShakeEvent.
#pragma once

#include <string>

#include "framework/core/event_dispatcher.h"
#include "framework/presentation/composite_behaviour.h"
#include "framework/presentation/reduce_motion.h"
#include "framework/presentation/shake_event.h"
#include "framework/presentation/shake_parameters.h"
#include "platform/loop/time.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class IShakeBehaviour {
public:
    virtual ~IShakeBehaviour() = default;
    virtual void Shake() = 0;
    virtual void Shake(const ShakeParameters* parameters) = 0;
};

class ShakeBehaviour : public CompositeBehaviour, public IShakeBehaviour {
public:
    std::string ID;
    std::string Group;

    float Intensity() const { return intensity; }

protected:
    float intensity = 0;
};

template <class T>
class ShakeBehaviourOf : public ShakeBehaviour {
public:
    using ParametersType = T;

    /// The authored shape (required).
    Platform::Ref<T> Parameters;

    void Shake() override { Shake(Parameters.Get()); }
    /// Restarts from the authored shape with `parameters` merged in.
    void Shake(const ShakeParameters* merged) override {
        Initialize();
        if (T* authored = Parameters.Get()) parameters.Copy(*authored);
        if (merged) parameters.Merge(*merged);
        intensity = parameters.Intensity.Value;
        OnShakeStarted();
    }
    /// The working set: the authored one with the last trigger's set merged in.
    const T& WorkingParameters() const { return parameters; }

protected:
    void SafeInitialize() override {
        LogErrorIfUnset(Parameters, "Parameters");
        if (T* authored = Parameters.Get()) parameters.Copy(*authored);
        CompositeBehaviour::SafeInitialize();
    }
    void AddEventListeners() override { Hold(Events::EventDispatcher::Subscribe(Listener())); }

    virtual void OnShakeEvent(const ShakeEvent& e) {
        if (e.MatchesGroup(Group) && e.MatchesId(ID)) Shake(e.Parameters);
    }
    void OnFrame() override {
        // Without motion a shake, also one already under way, is over.
        if (Animation::ReduceMotion::On()) intensity = 0;
        UpdateShake(parameters, intensity, Platform::Time::DeltaTime());
        intensity *= 1 - parameters.Decay.Value;
    }
    glm::vec3 ApplyScale(glm::vec3 v) const { return v * parameters.Scale.Value; }
    virtual void OnShakeStarted() {}
    virtual void UpdateShake(const T& parameters, float intensity, float dt) = 0;

private:
    Events::EventDelegate<ShakeEvent> Listener() {
        return Events::EventDelegate<ShakeEvent>::Of<&ShakeBehaviourOf::OnShakeEvent>(this);
    }

    T parameters;
};

/// A random jitter, drawn anew every frame from the show stream.
class ClassicShake : public ShakeBehaviourOf<ShakeParameters> {
protected:
    void UpdateShake(const ShakeParameters& parameters, float intensity, float dt) override;
};

/// A sinusoidal wobble along the set's direction.
class JellyShake : public ShakeBehaviourOf<DirectionalShakeParameters> {
protected:
    void OnShakeStarted() override { phase = 0; }
    void UpdateShake(const DirectionalShakeParameters& parameters, float intensity, float dt) override;

private:
    float phase = 0;
};

/// A wobble in the plane that also turns the object to keep looking at a point ahead.
class FerrandShake : public ShakeBehaviourOf<FerrandShakeParams> {
public:
    using Params = FerrandShakeParams;

protected:
    void OnShakeStarted() override;
    void UpdateShake(const FerrandShakeParams& parameters, float intensity, float dt) override;

private:
    float dist = 0;
    float phase = 0;
};

}  // namespace Pellmont
