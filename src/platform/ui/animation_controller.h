// An animation controller: named states, each playing a clip of keyframe tracks over control
// properties (position, size, scale, turn, opacity, colour, active), moved between by named
// triggers, with a callback when a clip reaches its end.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"

namespace Platform {

class GameObject;

enum class AnimatedProperty {
    PositionX,
    PositionY,  // anchored position on UI elements, local position elsewhere
    SizeX,
    SizeY,  // size difference of a UI rectangle
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,  // degrees
    Alpha,      // a UI group's opacity, or else the graphic's
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,  // the object is active while the value is at least 0.5
};

struct AnimationTrack {
    /// Path of the animated object below the controller's object; empty for the object itself.
    std::string target;
    AnimatedProperty property = AnimatedProperty::Alpha;
    AnimationCurve curve;

    float Evaluate(float time) const { return curve.Evaluate(time); }

    /// A track moving at an even pace between (time, value) points.
    static AnimationTrack Linear(std::string target, AnimatedProperty property,
                                 std::initializer_list<std::pair<float, float>> points);
    /// A track that eases in and out of every (time, value) point.
    static AnimationTrack Smooth(std::string target, AnimatedProperty property,
                                 std::initializer_list<std::pair<float, float>> points);
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimationState {
    std::string name;
    AnimationClip clip;
    /// The state to go to when a clip that does not loop ends; empty stays on the last frame.
    std::string next;
    float speed = 1;
};

/// A trigger moves from `from` (any state when empty) to `to`.
struct AnimationTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

class AnimationController : public Component {
public:
    /// States and transitions are checked when added: unknown names are reported when used.
    void AddState(AnimationState state);
    void AddTransition(AnimationTransition transition);
    /// The state entered when the controller is enabled; the first state added unless set.
    void SetDefaultState(std::string name) { defaultState = std::move(name); }

    /// Sets a trigger; the next frame takes the first transition it matches from the current
    /// state. A trigger no transition uses stays set until it does or is reset.
    void Trigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// Jumps to a state now, from its start.
    void Play(std::string_view state);
    /// Empty before the first state is entered.
    const std::string& CurrentState() const;
    /// Seconds into the current clip.
    float StateTime() const { return time; }

    bool UsesUnscaledTime() const { return unscaled; }
    void SetUseUnscaledTime(bool value) { unscaled = value; }

    /// Raised with the state's name each time its clip reaches the end (every loop for looping
    /// clips).
    Signal<const std::string&>& ClipEnded() { return clipEnded; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    int IndexOf(std::string_view name) const;
    void Enter(int index);
    void ApplyPose();

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    std::vector<std::string> triggers;
    std::vector<Ref<GameObject>> targets;  // per track of the current clip
    std::string defaultState;
    int current = -1;
    float time = 0;
    bool endReported = false;
    bool unscaled = false;
    Signal<const std::string&> clipEnded;
};

}  // namespace Platform
