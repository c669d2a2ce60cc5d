/*
 * Spin arms the component, and OnFrame then waits until no drag is on and the glide has slowed
 * enough. From there it moves the carousel by shares of the centre offset that the screen reports,
 * and has the screen select the squire once it arrives.
 */
#include "game/screens/ui_carousel_center_on_element.h"

#include <algorithm>
#include <cmath>

#include "framework/presentation/reduce_motion.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"

namespace Bagwright {

namespace {
// Closer than this to the centre line counts as there (content units).
constexpr float SnapTolerance = 0.25f;
}  // namespace

void UICarouselCenterOnElement::OnCreate() {
    if (Platform::ScrollView* view = scrollView.Get()) {
        beganListener = view->DragBegan().Connect(*this, &UICarouselCenterOnElement::BeginDrag);
        endedListener = view->DragEnded().Connect(*this, &UICarouselCenterOnElement::EndDrag);
    }
}

void UICarouselCenterOnElement::BeginDrag() {
    dragging = true;
    if (UISquireSelectionScreen* screen = selectionScreen.Get()) screen->CancelCentring();
}

void UICarouselCenterOnElement::Spin() {
    Platform::ScrollView* view = scrollView.Get();
    if (!view) return;
    view->StopMovement();
    squireSelected = false;
    active = true;
    // With no fling the velocity stays at zero, so OnFrame snaps at once, in a single full step.
    if (Pellmont::Animation::ReduceMotion::On()) return;
    Platform::RandomStream& show = Platform::Random::Show();
    const float speed = show.Range(minSpinSpeed, maxSpinSpeed);
    const float direction = show.Range(-1, 1) == -1 ? -1.0f : 1.0f;
    view->SetVelocity({speed * direction, 0});
}

void UICarouselCenterOnElement::OnFrame() {
    Platform::ScrollView* view = scrollView.Get();
    UISquireSelectionScreen* screen = selectionScreen.Get();
    if (dragging || !active || !view || !screen || view->IsDragging()) return;
    if (std::abs(view->Velocity().x) >= velocityThreshold) return;
    // From here the snap moves the carousel, not the glide.
    view->StopMovement();
    const std::optional<float> offset = screen->CentreOffset();
    if (!offset) return;
    // Capped at 1 so that a long frame cannot overshoot. At lerpSpeed 10 a frame of 0.02 s closes
    // 0.2 of the distance: an offset of 100 moves 20 and leaves 80.
    const float share = Pellmont::Animation::ReduceMotion::On() ? 1.0f : std::min(1.0f, lerpSpeed * Platform::Time::DeltaTime());
    const float step = *offset * share;
    const float remaining = *offset - step;
    if (std::abs(remaining) < SnapTolerance) {
        // Moves the whole offset, not the step, to land exactly on the line; squireSelected keeps
        // the selection from repeating every frame at rest.
        screen->MoveCarousel(*offset);
        if (!squireSelected) {
            squireSelected = true;
            screen->SelectCenterSquire();
        }
    } else {
        screen->MoveCarousel(step);
        squireSelected = false;
    }
}

}  // namespace Bagwright
