/*
 * Works out a clip position on demand from an anchor (a time, a position and the delay left) plus
 * the time passed since, so nothing has to be advanced frame by frame. Changes of pitch or
 * looping, and pausing, first fold the progress so far into a new anchor through Rebase, because
 * the formula applies one rate to the whole span since the anchor.
 */
#include "platform/audio/playback_clock.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void PlaybackClock::Start(float now, float clipLength, float clipPitch, bool looping, float delay,
                          float offset) {
    anchorNow = now;
    anchorDelay = std::max(0.0f, delay);
    length = std::max(0.0f, clipLength);
    anchorPosition = std::clamp(offset, 0.0f, length);
    pitch = std::max(0.0f, clipPitch);
    loop = looping;
    running = true;
    paused = false;
}

void PlaybackClock::Pause(float now) {
    if (!running || paused) return;
    Rebase(now);
    paused = true;
}

void PlaybackClock::Resume(float now) {
    if (!running || !paused) return;
    // Pause already folded the progress in, so moving only the time anchor leaves the paused span
    // out.
    anchorNow = now;
    paused = false;
}

void PlaybackClock::SetPitch(float now, float value) {
    Rebase(now);
    pitch = std::max(0.0f, value);
}

void PlaybackClock::SetLoop(float now, bool value) {
    Rebase(now);
    loop = value;
}

float PlaybackClock::Elapsed(float now) const {
    // A clock set back (a restart of the whole engine) must not run playback backwards.
    return paused ? 0.0f : std::max(0.0f, now - anchorNow);
}

float PlaybackClock::DelayLeft(float now) const {
    if (!running) return 0;
    return std::max(0.0f, anchorDelay - Elapsed(now));
}

float PlaybackClock::Unwrapped(float now) const {
    // The delay is not scaled by pitch: from position 0 with delay 1 and pitch 2, 3 seconds
    // elapsed give (3 - 1) * 2 = 4.
    return anchorPosition + std::max(0.0f, Elapsed(now) - anchorDelay) * pitch;
}

bool PlaybackClock::ReachedEnd(float now) const {
    if (DelayLeft(now) > 0) return false;
    // An empty clip has nothing to loop over: it ends at once either way.
    if (length <= 0) return true;
    return !loop && Unwrapped(now) >= length;
}

float PlaybackClock::Position(float now) const {
    if (!IsActive(now)) return 0;
    float position = Unwrapped(now);
    return loop ? std::fmod(position, length) : position;
}

void PlaybackClock::Rebase(float now) {
    if (!running) return;
    // The end is judged under the old settings, so turning looping on afterwards does not revive a
    // finished clip.
    if (ReachedEnd(now)) {
        running = false;
        return;
    }
    // Read before anchorDelay changes, since Position still needs the old delay.
    const float position = Position(now);
    anchorDelay = DelayLeft(now);
    anchorPosition = position;
    anchorNow = now;
}

}  // namespace Platform
