// How long a window waits after a frame: to the target frame rate when vertical sync is off
// and a rate is set, otherwise only enough not to spin faster than ~250 frames a second.
#pragma once

namespace Platform {

/// Seconds to wait after a frame whose work took `spentSeconds`.
double FrameWaitSeconds(double spentSeconds, bool vsync, int targetFrameRate);
/// The same after a frame that showed nothing new and so presented nothing: no vertical sync
/// paced it, so it waits out a whole display refresh (`refreshSeconds`) or the paced frame,
/// whichever is longer.
double UnchangedFrameWaitSeconds(double spentSeconds, double refreshSeconds, bool vsync, int targetFrameRate);

/// A window's pacing from frame to frame. With vertical sync on, presenting waits for the
/// display, unless it does not: a virtual or headless display presents at once. The pacer
/// tells so from presents one after the other that come less than a refresh apart on average,
/// and from then on waits out the refresh itself (until vertical sync is turned off), so a
/// screen that moves is drawn at the display's rate.
class FramePacer {
public:
    /// Presents in a row whose pace is measured at a time.
    static constexpr int kMeasuredPresents = 30;

    explicit FramePacer(double refreshSeconds) : refresh(refreshSeconds) {}

    /// Seconds to wait after a frame whose work, and present when it `presented`, took
    /// `spentSeconds`.
    double Wait(double spentSeconds, bool presented, bool vsync, int targetFrameRate);
    bool VSyncHolds() const { return holds; }
    /// Whether the wait just asked for may end early for input. A frame that showed nothing
    /// new right after one that did waits out its time: input that streams in while a screen
    /// moves (a drag) would otherwise run a frame for every event; once a screen rests, a touch
    /// is answered at once.
    bool WakesForInput() const { return wakes; }

private:
    double refresh;
    bool previousPresented = false;
    bool wakes = true;
    bool holds = true;
    int measured = 0;
    double measuredSeconds = 0;
};

}  // namespace Platform
