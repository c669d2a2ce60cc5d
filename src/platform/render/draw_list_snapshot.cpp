/*
 * Tells whether a new draw list would show the same picture as the last one taken. Take copies
 * each command and keeps, in place of its pointers, owned copies of what they lead to: the texture
 * string, the run's id and the family name. Same compares the screen-wide values and the command
 * count first, then the commands pair by pair, so the same quads in another order count as a
 * change.
 */
#include "platform/render/draw_list_snapshot.h"

#include "platform/text/text_layout.h"

namespace Platform {
namespace {

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color;
}

}  // namespace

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
            // A texture command without a texture, or a text command without a run, matches
            // nothing, not even its own earlier copy, so its frame counts as new.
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

void DrawListSnapshot::Take(const DrawList& list) {
    // Entries that stay keep their family string's storage, which the assign below can reuse.
    commands.resize(list.Size());
    for (size_t i = 0; i < list.Size(); ++i) {
        const DrawCommand& c = list[i];
        Kept& k = commands[i];
        k.command = c;
        k.command.texture = nullptr;
        k.command.run = nullptr;
        k.command.family = {};
        k.texture = c.texture ? *c.texture : std::string();
        k.run = c.run ? c.run->id : 0;
        k.family.assign(c.family);
    }
    clearColor = list.clearColor;
    screenSize = list.screenSize;
    taken = true;
}

}  // namespace Platform
