// Where the placement panel's controls go: at their usual places beside the card while there is
// room, and elsewhere in the view, never over one another, when there is not.
#include <gtest/gtest.h>

#include "game/screens/placement_panel_layout.h"

namespace {

using Bagwright::LayOutPanel;
using Bagwright::PanelBox;
using Bagwright::PanelControl;
using Bagwright::PanelLayoutAsk;

// The box's low corner comes first, then its high one, each half of size away from centre.
PanelBox Around(glm::vec2 centre, glm::vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
// The enum's value is the index into centres, so the two must keep the same order.
glm::vec2 At(const Bagwright::PanelLayout& layout, PanelControl c) { return layout.centres[static_cast<size_t>(c)]; }

// All five controls are shown and a 300 by 60 note is asked for, so both tests lay out the fullest
// panel.
PanelLayoutAsk Ask(PanelBox card, PanelBox view) {
    PanelLayoutAsk ask;
    ask.card = card;
    ask.view = view;
    ask.shown = {true, true, true, true, true};
    ask.note = glm::vec2(300, 60);
    return ask;
}

TEST(PlacementPanelLayoutTest, WithRoomEveryControlIsAtItsUsualPlace) {
    // The card spans 350 to 650 across and 300 to 700 up. Controls are 88 square with gaps of 10,
    // so Confirm's centre is 10 + 44 below the card's low edge, at 246.
    const PanelBox card = Around({500, 500}, {300, 400});
    const auto layout = LayOutPanel(Ask(card, {{0, 0}, {1000, 1000}}));
    EXPECT_EQ(At(layout, PanelControl::Confirm), glm::vec2(500, 300 - 10 - 44));
    EXPECT_EQ(At(layout, PanelControl::RotateCW), glm::vec2(650 + 10 + 44, 300 + 44));
    EXPECT_EQ(At(layout, PanelControl::RotateCCW), glm::vec2(350 - 10 - 44, 300 + 44));
    EXPECT_EQ(At(layout, PanelControl::LayerUp), glm::vec2(650 + 10 + 44, 700 - 44));
    EXPECT_EQ(At(layout, PanelControl::LayerDown), glm::vec2(350 - 10 - 44, 700 - 44));
    EXPECT_EQ(layout.noteCentre, glm::vec2(500, 300 - 10 - 88 - 10 - 30)) << "under Confirm";
}

TEST(PlacementPanelLayoutTest, WithoutRoomTheControlsStayInTheViewAndApart) {
    struct Case {
        const char* name;
        PanelBox card;
    };
    // The view is too small for the usual places: the card at the left edge starts at -12.5, which
    // would put RotateCCW's centre at -66.5.
    const PanelBox view{{0, 0}, {540, 560}};
    const Case cases[] = {
        {"at the left edge", Around({100, 280}, {225, 300})},
        {"past the right edge", Around({560, 280}, {225, 300})},
        {"under the bottom", Around({270, 20}, {225, 300})},
        {"filling the view", Around({270, 280}, {700, 900})},
        {"out of sight", Around({-400, 900}, {225, 300})},
    };
    for (const Case& c : cases) {
        const auto layout = LayOutPanel(Ask(c.card, view));
        std::vector<PanelBox> boxes;
        for (const glm::vec2 centre : layout.centres) boxes.push_back(Around(centre, glm::vec2(88)));
        // The note is measured by the size the layout gives back, not the one asked for. It goes
        // in last, so index 5 in a failure message means the note.
        boxes.push_back(Around(layout.noteCentre, layout.noteSize));
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(view.Contains(boxes[i])) << c.name << ": control " << i << " leaves the view";
            // Starting at i + 1 compares each pair once and no box with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << c.name << ": " << i << " overlaps " << j;
        }
    }
}

}  // namespace
