// The last frame's drawing, kept by value: a window compares each new draw list with it and
// skips presenting a frame that would show nothing new, so a still screen costs next to nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace Platform {

class DrawListSnapshot {
public:
    /// True when `list` draws exactly what was last taken: the same quads, pictures, text runs,
    /// clips, clear colour and screen size. Never true before the first Take.
    bool Same(const DrawList& list) const;
    /// Where `list` would change the frame taken, in screen pixels: empty when it draws the same,
    /// the whole screen when there is nothing to compare with (before the first Take, after
    /// Clear, at another screen size or clear colour). Outside it every pixel stays as it is, so
    /// a window need only draw the frame again there.
    Rect Damage(const DrawList& list) const;
    /// Keeps `list` as the frame on screen.
    void Take(const DrawList& list);
    /// Forgets the frame, so the next one counts as new (the window was uncovered or resized).
    void Clear() { taken = false; }

private:
    struct Kept {
        /// Its pointers are not followed: they are only valid while their frame is drawn.
        DrawCommand command;
        std::string texture;
        uint64_t run = 0;
        std::string family;
    };
    static bool SameCommand(const Kept& kept, const DrawCommand& now);

    std::vector<Kept> commands;
    Color clearColor;
    glm::vec2 screenSize{0};
    bool taken = false;
};

}  // namespace Platform
