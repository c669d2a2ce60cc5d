// Brings the carousel to rest on a portrait: once it glides slower than a threshold, it eases
// the nearest portrait onto the centre line and tells the screen a squire is chosen. It also
// flings the carousel for the opening spin.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/signal.h"
#include "platform/ui/scroll_view.h"

namespace Bagwright {

class UISquireSelectionScreen;

class UICarouselCenterOnElement : public Platform::Component {
public:
    int numberOfElements = 0;
    Platform::Ref<Platform::ScrollView> scrollView;
    /// Share of the remaining distance closed per second while snapping.
    float lerpSpeed = 10;
    /// Content units a second below which snapping takes over from the glide.
    float velocityThreshold = 150;
    float minSpinSpeed = 1600, maxSpinSpeed = 3200;
    Platform::Ref<UISquireSelectionScreen> selectionScreen;
    bool dragging = false;
    bool squireSelected = false;
    bool active = false;

    /// Flings the carousel one way or the other at a speed drawn from the show stream.
    void Spin();
    /// Still, with a portrait on the centre line and chosen.
    bool AtRest() const { return active && squireSelected && !dragging; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void BeginDrag();
    void EndDrag() { dragging = false; }

    Platform::Connection beganListener, endedListener;
};

}  // namespace Bagwright
