// The base of the controls a finger works (buttons, toggles, scroll bars): the interactable
// flag, the visual state (normal, highlighted, pressed, disabled) and the tint each state
// gives the target graphic.
#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/render/color.h"
#include "platform/ui/graphic.h"

namespace Platform {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ControlTints {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    /// Seconds a change of state takes to fade in.
    float fadeDuration = 0.1f;

    Color For(ControlState state) const;
};

class Control : public Component {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// The own flag, and every UI group above allowing interaction.
    bool IsInteractable() const;

    /// The graphic the state tints go to: the graphic on the control's own object unless set.
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ControlTints& Tints() const { return tints; }
    void SetTints(const ControlTints& value);
    ControlState State() const { return state; }

    // Called by the pointer dispatcher.
    void PointerDown(int pointerId);
    void PointerOver(int pointerId, bool over);
    void PointerUp(int pointerId);
    void SetHovered(bool value);
    /// A press that began and ended on this control, which was interactable at the end.
    virtual void Click() {}

protected:
    /// Shows `newState`; the default tints the target graphic with the state's colour.
    virtual void ApplyStateTint(ControlState newState, bool instant);
    void RefreshState(bool instant);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Press {
        int pointerId = -1;
        bool over = false;
    };

    bool interactable = true;
    bool hovered = false;
    bool targetChosen = false;
    Ref<Graphic> targetGraphic;
    ControlTints tints;
    ControlState state = ControlState::Normal;
    std::array<Press, 10> presses{};
};

}  // namespace Platform
