// A UI group: opacity, interactivity and touch blocking for everything below its object.
// Nested groups multiply their opacity and combine their flags, unless a group ignores the
// groups above it.
#pragma once

#include "platform/scene/component.h"

namespace Platform {

class UiGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    /// Clamped to [0, 1]; not a number is refused (the opacity stays as it was).
    void SetAlpha(float value) {
        if (value != value) return;
        alpha = value < 0 ? 0 : (value > 1 ? 1 : value);
    }
    /// Whether controls below may be used.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether graphics below catch touches; when off, touches pass through to what lies beneath.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    /// Combined over the object and its ancestors (enabled groups on active objects only).
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsTouches(const GameObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
    bool ignoreParentGroups = false;
};

/// Clips what is drawn below its object to its rectangle, and ignores touches outside it
/// (a scroll view's viewport).
class UiMask final : public Component {};

}  // namespace Platform
