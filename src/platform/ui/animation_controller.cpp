/*
 * Plays keyframed clips on a tree of objects as a state machine. Entering a state rewinds the
 * clock and looks up the object for each track; each frame then takes at most one triggered
 * transition, advances the clock, handles the clip's end and writes the sampled values to the
 * objects. The target list runs parallel to the current clip's tracks, so the two must change
 * together, which is why state changes go through one function. Playing a state by name or
 * enabling the controller for the first time also writes the pose at once, without waiting for a
 * frame.
 */
#include "platform/ui/animation_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/component.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Platform {
namespace {

// Writes one number into one property, reading the current value first so the other axes or
// channels keep theirs. Position goes to the UiRect when there is one and otherwise to the
// transform; size has no such fallback and does nothing without a UiRect.
void SetProperty(GameObject& o, AnimatedProperty property, float v) {
    Transform& t = o.GetTransform();
    UiRect* rect = o.GetComponent<UiRect>();
    switch (property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY: {
            const int a = property == AnimatedProperty::PositionX ? 0 : 1;
            if (rect) {
                glm::vec2 p = rect->AnchoredPosition();
                p[a] = v;
                rect->SetAnchoredPosition(p);
            } else {
                glm::vec3 p = t.LocalPosition();
                p[a] = v;
                t.SetLocalPosition(p);
            }
            break;
        }
        case AnimatedProperty::SizeX:
        case AnimatedProperty::SizeY:
            if (rect) {
                glm::vec2 s = rect->SizeDelta();
                s[property == AnimatedProperty::SizeX ? 0 : 1] = v;
                rect->SetSizeDelta(s);
            }
            break;
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            glm::vec3 s = t.LocalScale();
            // The offset from ScaleX is the axis index, so ScaleX, ScaleY and ScaleZ must stay
            // consecutive and in that order in the enum. The colour channels below depend on the
            // same arrangement.
            s[static_cast<int>(property) - static_cast<int>(AnimatedProperty::ScaleX)] = v;
            t.SetLocalScale(s);
            break;
        }
        case AnimatedProperty::RotationZ: {
            glm::vec3 e = t.LocalEulerAngles();
            e.z = v;
            t.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::Alpha:
            // A UiGroup takes precedence, so an object with both fades through its group and its
            // Graphic's own colour stays unchanged.
            if (UiGroup* g = o.GetComponent<UiGroup>()) {
                g->SetAlpha(v);
            } else if (Graphic* gr = o.GetComponent<Graphic>()) {
                gr->SetColor(gr->GetColor().WithAlpha(v));
            }
            break;
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (Graphic* gr = o.GetComponent<Graphic>()) {
                Color c = gr->GetColor();
                float* channel[4] = {&c.r, &c.g, &c.b, &c.a};
                *channel[static_cast<int>(property) - static_cast<int>(AnimatedProperty::ColorR)] =
                    v;
                gr->SetColor(c);
            }
            break;
        case AnimatedProperty::Active:
            // A curve yields numbers, so 0.5 is the threshold between off and on.
            o.SetActive(v >= 0.5f);
            break;
    }
}

}  // namespace

AnimationTrack AnimationTrack::Linear(std::string target, AnimatedProperty property,
                                      std::initializer_list<std::pair<float, float>> points) {
    // Each key's tangents are the slopes of its two segments, so every segment is straight.
    std::vector<std::pair<float, float>> p(points);
    std::vector<Keyframe> keys;
    for (size_t i = 0; i < p.size(); ++i) {
        auto slope = [&](size_t a, size_t b) {
            // Two points at the same time, or out of order, get slope 0, which avoids dividing by
            // zero. For points (0,0), (2,10), (3,10) the middle key comes in at 5 and leaves at 0.
            return p[b].first > p[a].first ? (p[b].second - p[a].second) / (p[b].first - p[a].first)
                                           : 0.0f;
        };
        const float in = i > 0 ? slope(i - 1, i) : 0;
        const float out = i + 1 < p.size() ? slope(i, i + 1) : 0;
        keys.push_back({p[i].first, p[i].second, in, out});
    }
    return {std::move(target), property, AnimationCurve(std::move(keys))};
}

AnimationTrack AnimationTrack::Smooth(std::string target, AnimatedProperty property,
                                      std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    // Zero slopes on both sides make the value level off at each key, easing in and out between
    // them.
    for (const auto& [time, value] : points) keys.push_back({time, value, 0, 0});
    return {std::move(target), property, AnimationCurve(std::move(keys))};
}

void AnimationController::AddState(AnimationState state) {
    states.push_back(std::move(state));
}

void AnimationController::AddTransition(AnimationTransition transition) {
    transitions.push_back(std::move(transition));
}

// With duplicate names the first state added wins; -1 means there is none.
int AnimationController::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

// Triggers form a set: raising one twice before it is used fires once. It stays raised until a
// transition consumes it or it is reset.
void AnimationController::Trigger(std::string_view name) {
    if (!IsTriggerSet(name)) triggers.emplace_back(name);
}

void AnimationController::ResetTrigger(std::string_view name) {
    std::erase_if(triggers, [&](const std::string& t) { return t == name; });
}

bool AnimationController::IsTriggerSet(std::string_view name) const {
    return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

const std::string& AnimationController::CurrentState() const {
    // Gives the returned reference something lasting to point at before any state is entered.
    static const std::string none;
    return current >= 0 ? states[size_t(current)].name : none;
}

// Playing the current state restarts it from zero. An unknown name is logged and leaves the
// running state alone.
void AnimationController::Play(std::string_view state) {
    int index = IndexOf(state);
    if (index < 0) {
        Log::Error("Animation controller has no state \"" + std::string(state) + "\"", this);
        return;
    }
    Enter(index);
    ApplyPose();
}

// The index must be valid. Targets are looked up only here, so an object created or renamed later
// isn't picked up until the state is entered again.
void AnimationController::Enter(int index) {
    current = index;
    time = 0;
    endReported = false;
    targets.clear();
    for (const AnimationTrack& track : states[size_t(index)].clip.tracks) {
        GameObject* target =
            track.target.empty() ? &GetGameObject() : GetGameObject().Find(track.target);
        if (!target) {
            Log::Error("Animation \"" + states[size_t(index)].clip.name + "\": no object \"" +
                           track.target + "\" below \"" + GetGameObject().GetName() + "\"",
                       this);
        }
        // A missing object is stored as null too, because ApplyPose pairs targets and tracks by
        // index and skipping one would shift the rest.
        targets.emplace_back(target);
    }
}

void AnimationController::ApplyPose() {
    if (current < 0) return;
    const AnimationClip& clip = states[size_t(current)].clip;
    for (size_t i = 0; i < clip.tracks.size() && i < targets.size(); ++i) {
        if (GameObject* target = targets[i].Get())
            SetProperty(*target, clip.tracks[i].property, clip.tracks[i].Evaluate(time));
    }
}

void AnimationController::OnEnable() {
    // Once a state has been entered, enabling again carries on from where it stopped instead of
    // returning to the default state.
    if (current >= 0 || states.empty()) return;
    int index = defaultState.empty() ? 0 : IndexOf(defaultState);
    if (index < 0) {
        Log::Error("Animation controller: default state \"" + defaultState + "\" does not exist",
                   this);
        index = 0;
    }
    Enter(index);
    ApplyPose();
}

void AnimationController::OnFrame() {
    if (current < 0) return;
    // Transitions are tried in the order they were added and the first usable one wins; an empty
    // `from` matches any state. Triggers it didn't use stay raised for later frames.
    for (const AnimationTransition& t : transitions) {
        if (!IsTriggerSet(t.trigger) || (!t.from.empty() && t.from != CurrentState())) continue;
        int to = IndexOf(t.to);
        // The trigger is consumed before the target is checked, so a bad target is reported once
        // per trigger and not on every frame.
        ResetTrigger(t.trigger);
        if (to < 0) {
            Log::Error("Animation controller: trigger \"" + t.trigger +
                           "\" leads to unknown state \"" + t.to + "\"",
                       this);
            continue;
        }
        Enter(to);
        break;
    }
    const AnimationState& state = states[size_t(current)];
    const float length = std::max(state.clip.length, 0.0f);
    // After a transition, this frame's time already counts towards the new state. At speed 2, a
    // delta of 0.016 advances the clip by 0.032.
    time += (unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * state.speed;
    if (time >= length) {
        if (state.clip.loop && length > 0) {
            // The remainder is kept so looping doesn't drift: a 1-second clip at 2.3 continues at
            // 0.3. The end is reported once here even when several loops passed in one frame.
            time = std::fmod(time, length);
            const std::string name = state.name;
            clipEnded.Invoke(name);
        } else {
            // A looping clip of zero length lands here as well, since fmod by zero would give NaN.
            // The clip holds its last frame, and endReported keeps its end from being announced
            // again until a state is entered.
            time = length;
            if (!endReported) {
                endReported = true;
                // Copies are taken because a listener can call back into the controller and change
                // its states while the event runs.
                const std::string name = state.name;
                const std::string next = state.next;
                clipEnded.Invoke(name);
                if (!next.empty()) {
                    ApplyPose();  // the last frame shows before the next state starts
                    int index = IndexOf(next);
                    if (index >= 0) {
                        Enter(index);
                    } else {
                        Log::Error("Animation controller: state \"" + name +
                                       "\" leads to unknown state \"" + next + "\"",
                                   this);
                    }
                }
            }
        }
    }
    // When `next` was just entered, this samples the new clip at time zero; the time left over
    // from the old clip is dropped.
    ApplyPose();
}

}  // namespace Platform
