// The list of development lines and its expiry on the unscaled clock.
#include "platform/render/debug_draw.h"

#include <algorithm>
#include <cstdint>

#include "platform/loop/time.h"

namespace Platform {
namespace {

struct LineList {
    std::vector<DebugLine> lines;
    uint64_t prunedAtFrame = UINT64_MAX;
};

LineList& TheLines() {
    thread_local LineList list;
    return list;
}

void Prune(LineList& list) {
    const float now = Time::UnscaledSinceStart();
    std::erase_if(list.lines, [now](const DebugLine& l) { return l.ExpiresAt < now; });
    list.prunedAtFrame = Time::FrameCount();
}

}  // namespace

void DebugDraw::Line(glm::vec3 from, glm::vec3 to, glm::vec4 colour, float duration) {
    LineList& list = TheLines();
    // Once a frame is enough to keep the list bounded when nothing draws it (headless runs).
    if (list.prunedAtFrame != Time::FrameCount()) Prune(list);
    list.lines.push_back({from, to, colour, Time::UnscaledSinceStart() + std::max(0.0f, duration)});
}

const std::vector<DebugLine>& DebugDraw::Lines() {
    LineList& list = TheLines();
    Prune(list);
    return list.lines;
}

void DebugDraw::Clear() {
    TheLines().lines.clear();
}

}  // namespace Platform
