#include "game/screens/placement_panel_layout.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace Bagwright {

bool PanelBox::Contains(const PanelBox& other) const {
    constexpr float slack = 0.01f;
    return other.min.x >= min.x - slack && other.min.y >= min.y - slack && other.max.x <= max.x + slack &&
           other.max.y <= max.y + slack;
}

bool PanelBox::Overlaps(const PanelBox& other) const {
    constexpr float slack = 0.01f;
    return other.min.x < max.x - slack && min.x < other.max.x - slack && other.min.y < max.y - slack &&
           min.y < other.max.y - slack;
}

namespace {

PanelBox BoxAt(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

// A centre that keeps a box of `size` inside `view`, as near `p` as it can.
glm::vec2 ClampInto(glm::vec2 p, glm::vec2 size, const PanelBox& view) {
    const glm::vec2 low = view.min + size * 0.5f;
    const glm::vec2 high = glm::max(low, view.max - size * 0.5f);
    return glm::clamp(p, low, high);
}

struct Placer {
    const PanelLayoutAsk& ask;
    PanelLayoutScratch& room;
    std::vector<PanelBox>& taken = room.taken;

    // A button off the card wins unless the nearest free place off it is this much further
    // than one on it; the note, which would hide the card's items, goes over it only when
    // nothing off it is free.
    float ButtonPenalty() const { return 2 * (ask.button + ask.gap); }
    static constexpr float NotePenalty = 1e6f;

    bool Free(const PanelBox& box) const {
        if (!ask.view.Contains(box)) return false;
        const glm::vec2 pad(ask.gap * 0.5f);
        const PanelBox padded{box.min - pad, box.max + pad};
        return std::none_of(taken.begin(), taken.end(), [&](const PanelBox& t) { return t.Overlaps(padded); });
    }

    // The cheapest free centre for a box of `size` that would rather sit at `home`: the given
    // places first, then a grid over the view. None when nothing is free.
    std::optional<glm::vec2> TryPlace(glm::vec2 home, glm::vec2 size, std::span<const glm::vec2> given,
                                      float penalty) const {
        std::vector<glm::vec2>& places = room.places;
        places.assign(given.begin(), given.end());
        places.push_back(home);
        places.push_back(ClampInto(home, size, ask.view));
        // Rows and columns over the view: a grid, its edges, and hard against every box already
        // there and the card, where the gaps between them are.
        const glm::vec2 half = size * 0.5f;
        const glm::vec2 low = ask.view.min + half, high = ask.view.max - half;
        const float pad = ask.gap * 0.5f + 0.02f;
        std::vector<float>& xs = room.xs;
        std::vector<float>& ys = room.ys;
        xs.assign({low.x, high.x});
        ys.assign({low.y, high.y});
        const glm::vec2 step = glm::max(glm::vec2(ask.button + ask.gap) * 0.5f, glm::vec2(8));
        for (float x = low.x + step.x; x < high.x; x += step.x) xs.push_back(x);
        for (float y = low.y + step.y; y < high.y; y += step.y) ys.push_back(y);
        auto against = [&](const PanelBox& b) {
            xs.push_back(b.min.x - pad - half.x);
            xs.push_back(b.max.x + pad + half.x);
            ys.push_back(b.min.y - pad - half.y);
            ys.push_back(b.max.y + pad + half.y);
        };
        for (const PanelBox& t : taken) against(t);
        against(ask.card);
        for (const float y : ys) {
            for (const float x : xs) {
                if (x >= low.x - 0.01f && x <= high.x + 0.01f && y >= low.y - 0.01f && y <= high.y + 0.01f)
                    places.emplace_back(x, y);
            }
        }
        float best = std::numeric_limits<float>::infinity();
        std::optional<glm::vec2> chosen;
        for (const glm::vec2 p : places) {
            const PanelBox box = BoxAt(p, size);
            if (!Free(box)) continue;
            const float cost = glm::distance(p, home) + (box.Overlaps(ask.card) ? penalty : 0);
            if (cost < best) {
                best = cost;
                chosen = p;
            }
        }
        return chosen;
    }

    glm::vec2 Take(glm::vec2 at, glm::vec2 size) {
        taken.push_back(BoxAt(at, size));
        return at;
    }

    glm::vec2 Place(glm::vec2 home, glm::vec2 size, std::span<const glm::vec2> places) {
        // No free place at all (a view smaller than the panel): as near home as the view allows.
        return Take(TryPlace(home, size, places, ButtonPenalty()).value_or(ClampInto(home, size, ask.view)), size);
    }
};

}  // namespace

PanelLayout LayOutPanel(const PanelLayoutAsk& ask) {
    PanelLayoutScratch scratch;
    return LayOutPanel(ask, scratch);
}

PanelLayout LayOutPanel(const PanelLayoutAsk& ask, PanelLayoutScratch& scratch) {
    const PanelBox& c = ask.card;
    const float b = ask.button, g = ask.gap, half = b * 0.5f;
    const glm::vec2 size(b);
    const glm::vec2 centre = c.Centre();
    const float left = c.min.x - g - half, right = c.max.x + g + half;
    const float below = c.min.y - g - half, above = c.max.y + g + half;
    const float low = c.min.y + half, high = c.max.y - half;

    struct Want {
        glm::vec2 home;
        std::array<glm::vec2, 3> others;
        size_t count = 3;
    };
    // In the order they are given room: Confirm first, then the turns, then the layers.
    const std::array<Want, PanelControlCount> wants = {{
        {{centre.x, below}, {{{centre.x, above}, {right, centre.y}, {left, centre.y}}}},
        {{right, low}, {{{right, centre.y}, {c.max.x - half, below}, {c.max.x - half, above}}}},
        {{left, low}, {{{left, centre.y}, {c.min.x + half, below}, {c.min.x + half, above}}}},
        {{right, high}, {{{right, centre.y}, {c.max.x - half, above}}}, 2},
        {{left, high}, {{{left, centre.y}, {c.min.x + half, above}}}, 2},
    }};

    scratch.taken.assign(ask.keepClear.begin(), ask.keepClear.end());
    Placer placer{ask, scratch};
    PanelLayout layout;
    for (int i = 0; i < PanelControlCount; ++i) {
        if (!ask.shown[static_cast<size_t>(i)]) continue;
        const Want& want = wants[static_cast<size_t>(i)];
        layout.centres[static_cast<size_t>(i)] = placer.Place(want.home, size, std::span(want.others.data(), want.count));
    }
    if (ask.note) {
        const glm::vec2 confirm = layout.centres[static_cast<size_t>(PanelControl::Confirm)];
        const bool confirmBelow = ask.shown[static_cast<size_t>(PanelControl::Confirm)] && confirm.y < c.min.y;
        // Where the view is crowded the note narrows, its text wrapping onto more lines.
        const glm::vec2 widest = *ask.note;
        const glm::vec2 sizes[] = {widest, {widest.x * 0.7f, widest.y * 1.4f}, {widest.x * 0.5f, widest.y * 1.9f}};
        // Off the card in any of the sizes before over it in the widest.
        std::optional<glm::vec2> at;
        std::optional<std::pair<glm::vec2, glm::vec2>> overCard;
        for (const glm::vec2 note : sizes) {
            // Under the confirm button when it hangs below the card, else under the card.
            const glm::vec2 home = confirmBelow ? glm::vec2(confirm.x, confirm.y - half - g - note.y * 0.5f)
                                                : glm::vec2(centre.x, c.min.y - g - note.y * 0.5f);
            const glm::vec2 over = ClampInto({centre.x, c.max.y + g + note.y * 0.5f}, note, ask.view);
            const auto found = placer.TryPlace(home, note, std::span(&over, 1), Placer::NotePenalty);
            if (!found) continue;
            if (!BoxAt(*found, note).Overlaps(c)) {
                at = found;
                layout.noteSize = note;
                break;
            }
            if (!overCard) overCard = std::make_pair(*found, note);
        }
        if (!at && overCard) {
            at = overCard->first;
            layout.noteSize = overCard->second;
        }
        if (!at) {
            layout.noteSize = widest;
            at = ClampInto({centre.x, c.min.y - g - widest.y * 0.5f}, widest, ask.view);
        }
        layout.noteCentre = placer.Take(*at, layout.noteSize);
    }
    return layout;
}

glm::vec2 ShiftIntoView(const PanelBox& card, const PanelBox& view) {
    glm::vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (card.Size()[axis] > view.Size()[axis]) {
            shift[axis] = view.Centre()[axis] - card.Centre()[axis];
        } else if (card.min[axis] < view.min[axis]) {
            shift[axis] = view.min[axis] - card.min[axis];
        } else if (card.max[axis] > view.max[axis]) {
            shift[axis] = view.max[axis] - card.max[axis];
        }
    }
    return shift;
}

}  // namespace Bagwright
