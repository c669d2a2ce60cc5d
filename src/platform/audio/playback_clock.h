// One sound's place in its clip, worked out from the frame clock: a start delay, pitch,
// pausing, looping and the end of a clip that does not loop.
#pragma once

namespace Platform {

/// A value type with no clock of its own: every call takes `now`, the caller's reading of
/// the unscaled time since start, so two clocks fed the same readings always agree.
class PlaybackClock {
public:
    /// Starts the clip `length` seconds long, `delay` real seconds from `now`, at `offset`
    /// seconds into the clip.
    void Start(float now, float length, float pitch, bool loop, float delay = 0, float offset = 0);
    void Stop() { running = false; }
    void Pause(float now);
    void Resume(float now);
    void SetPitch(float now, float value);
    void SetLoop(float now, bool value);

    /// Started and neither stopped nor at the end of a clip that does not loop; paused or not.
    bool IsActive(float now) const { return running && !ReachedEnd(now); }
    /// Active and not paused: waiting out its delay or sounding.
    bool IsRunning(float now) const { return IsActive(now) && !paused; }
    bool IsPaused() const { return running && paused; }
    /// Active with its delay over.
    bool IsSounding(float now) const { return IsActive(now) && DelayLeft(now) <= 0; }
    /// Seconds into the clip (wrapped when looping); 0 while waiting and once inactive.
    float Position(float now) const;
    float DelayLeft(float now) const;
    float Pitch() const { return pitch; }
    bool Loop() const { return loop; }
    float Length() const { return length; }

private:
    float Elapsed(float now) const;
    float Unwrapped(float now) const;
    bool ReachedEnd(float now) const;
    /// Folds the time run so far into the anchor, before a change of rate or mode.
    void Rebase(float now);

    float anchorNow = 0;
    float anchorPosition = 0;
    float anchorDelay = 0;
    float length = 0;
    float pitch = 1;
    bool loop = false;
    bool running = false;
    bool paused = false;
};

}  // namespace Platform
