// UIPopup: a pop-up that scales and fades in, stays for a while and goes away. Hidden keeps
// its canvas off; Visible plays the in-animations and counts its time down; Out plays the
// out-animations until the fade has ended, then hides again.
#pragma once

#include "framework/core/state_machine.h"
#include "framework/core/timer.h"
#include "framework/presentation/animation_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_group.h"

namespace Pellmont::UI {

enum class PopupAnimationState : int { Hidden = 0, Visible = 1, Out = 2 };

class UIPopup : public StateMachineBehaviour<UIPopup, PopupAnimationState> {
public:
    using AnimationState = PopupAnimationState;

    /// Seconds the pop-up stays visible.
    float Duration = 3;
    Platform::Ref<Animation::AnimationObject> InScaleAnim;
    Platform::Ref<Animation::AnimationObject> InOpacityAnim;
    Platform::Ref<Animation::AnimationObject> OutScaleAnim;
    Platform::Ref<Animation::AnimationObject> OutOpacityAnim;
    Platform::Signal<> OnAnimStarted;
    Platform::Signal<> OnAnimFinished;

    /// Shows the pop-up (again from the start when it is going away) and raises OnAnimStarted.
    void StartAnimation();

protected:
    void SafeInitialize() override;
    void EnterState(AnimationState state) override;
    void UpdateState(AnimationState state) override;
    void LeaveState(AnimationState state) override;

private:
    void UpdateVisible(float dt);
    void UpdateOut(float dt);
    void SetScale(float scale);

    Platform::Ref<Platform::UiGroup> uiGroup;
    Platform::Ref<Platform::Canvas> canvas;
    Timer timer;
    float opacityT = 0;
    float scaleT = 0;
};

}  // namespace Pellmont::UI

template <>
struct Platform::EnumTable<Pellmont::UI::PopupAnimationState> {
    using E = Pellmont::UI::PopupAnimationState;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Hidden, "Hidden"}, {E::Visible, "Visible"}, {E::Out, "Out"}};
};
