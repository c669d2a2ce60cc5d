/*
 * Keeps a copy of one frame's draw list and compares later lists with it, command by command at
 * equal positions. SameCommand is the shared test: Same turns it into a yes or no, Damage into the
 * screen area that changed. Until Take has run, or after Clear, any list counts as new.
 */
#include "platform/render/draw_list_snapshot.h"

#include <algorithm>

#include "platform/text/text_layout.h"

namespace Platform {
namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

}  // namespace

// Compares content, not addresses: Take nulls the pointers in the kept command, so the texture
// path and run id come from the copies beside it. A new command lacking its texture or run never
// matches.
bool DrawListSnapshot::SameCommand(const Kept& kept, const DrawCommand& now) {
    const DrawCommand& was = kept.command;
    if (was.source != now.source || was.clipped != now.clipped || (now.clipped && !(was.clip == now.clip)))
        return false;
    for (size_t i = 0; i < now.quad.size(); ++i) {
        if (!SameVertex(was.quad[i], now.quad[i])) return false;
    }
    switch (now.source) {
        case DrawSource::Solid:
            return true;
        case DrawSource::Texture:
            return was.sourceRect == now.sourceRect && now.texture && kept.texture == *now.texture;
        case DrawSource::Text:
            // A run's id stands for its text and style: a changed text is laid out anew.
            return was.pixelSize == now.pixelSize && now.run && kept.run == now.run->id && kept.family == now.family;
    }
    return false;
}

bool DrawListSnapshot::Same(const DrawList& list) const {
    if (!taken || list.Size() != commands.size() || !(list.clearColor == clearColor) ||
        list.screenSize != screenSize)
        return false;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (!SameCommand(commands[i], list[i])) return false;
    }
    return true;
}

Rect DrawListSnapshot::Damage(const DrawList& list) const {
    if (!taken || !(list.clearColor == clearColor) || list.screenSize != screenSize)
        return {0, 0, list.screenSize.x, list.screenSize.y};
    // Command by command: where either frame draws something the other does not draw alike.
    Rect damage;
    const size_t both = std::min(list.Size(), commands.size());
    for (size_t i = 0; i < both; ++i) {
        // Both places count: a quad that moved from x 0-10 to x 20-30 must vanish from one and
        // appear in the other, so the damage spans 0-30.
        if (!SameCommand(commands[i], list[i]))
            damage = Rect::Union(damage, Rect::Union(CommandBounds(commands[i].command), CommandBounds(list[i])));
    }
    // With 5 kept commands and 3 new ones, this loop adds the bounds of kept commands 3 and 4, and
    // the next loop does nothing.
    for (size_t i = both; i < commands.size(); ++i) damage = Rect::Union(damage, CommandBounds(commands[i].command));
    for (size_t i = both; i < list.Size(); ++i) damage = Rect::Union(damage, CommandBounds(list[i]));
    return damage;
}

void DrawListSnapshot::Take(const DrawList& list) {
    // Resizing without clearing first leaves surviving entries in place, along with their string
    // storage.
    commands.resize(list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
        const DrawCommand& c = list[i];
        Kept& k = commands[i];
        k.command = c;
        k.command.texture = nullptr;
        k.command.run = nullptr;
        k.command.family = {};
        // Assigned, not copied through a temporary: the kept strings reuse their storage.
        if (c.texture) {
            k.texture.assign(*c.texture);
        } else {
            k.texture.clear();
        }
        k.run = c.run ? c.run->id : 0;
        k.family.assign(c.family);
    }
    clearColor = list.clearColor;
    screenSize = list.screenSize;
    taken = true;
}

}  // namespace Platform
