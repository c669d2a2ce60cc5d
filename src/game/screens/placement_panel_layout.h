// Where the placement panel's buttons and refusal go around the card being placed, in screen
// canvas units: each at its usual place beside the card when that lies in the free view, else at
// the nearest free place, off the card if one is near enough, over it otherwise. Never outside
// the view, never over one another.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace Bagwright {

struct PanelBox {
    glm::vec2 min{0};
    glm::vec2 max{0};

    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
    bool Contains(const PanelBox& other) const;
    bool Overlaps(const PanelBox& other) const;
};

enum class PanelControl { Confirm, RotateCW, RotateCCW, LayerUp, LayerDown };
inline constexpr int PanelControlCount = 5;

struct PanelLayoutAsk {
    /// The card on screen and the part of the screen free to put controls in.
    PanelBox card;
    PanelBox view;
    float button = 88;
    float gap = 10;
    std::array<bool, PanelControlCount> shown{true, true, true, false, false};
    /// The refusal's widest size; none while there is nothing to say.
    std::optional<glm::vec2> note;
    /// Other controls in the view, which the panel must leave uncovered.
    std::vector<PanelBox> keepClear;
};

struct PanelLayout {
    /// The centres of the shown controls (hidden ones are left at the origin).
    std::array<glm::vec2, PanelControlCount> centres{};
    glm::vec2 noteCentre{0};
    /// The note's size: narrower and taller than asked where the view is crowded.
    glm::vec2 noteSize{0};
};

/// The room a layout works in, kept by a caller that lays out every frame so that, once grown,
/// laying out allocates nothing.
struct PanelLayoutScratch {
    std::vector<PanelBox> taken;
    std::vector<glm::vec2> places;
    std::vector<float> xs, ys;
};

PanelLayout LayOutPanel(const PanelLayoutAsk& ask);
PanelLayout LayOutPanel(const PanelLayoutAsk& ask, PanelLayoutScratch& scratch);

/// The least move of the card on screen that brings it wholly inside `view` (centred on an axis
/// where it is larger than the view).
glm::vec2 ShiftIntoView(const PanelBox& card, const PanelBox& view);

}  // namespace Bagwright
