// UICardPlacement: the panel of buttons that travels with the card being placed: confirm (lock
// or unlock), the two quarter turns and the two layer moves. Confirm becomes usable once the
// card has stood still for a moment and the placement is legal; while it is not, the panel
// says why in a player's words. The buttons keep one size on screen whatever the zoom and lie
// in the free view between the screen's bars, where there is room around the card; a card
// that comes to rest partly out of that view has the camera move just enough to show it.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/screens/placement_panel_layout.h"
#include "game/data/item.h"
#include "platform/render/color.h"
#include "platform/scene/ref.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class Card;
class CardOrientation;

class UICardPlacement : public Pellmont::PMBehaviour {
public:
    Platform::Ref<Platform::Button> ConfirmButton;
    Platform::Ref<Platform::Button> RotateCWButton;
    Platform::Ref<Platform::Button> RotateCCWButton;
    Platform::Ref<Platform::Button> LayerUpButton;
    Platform::Ref<Platform::Button> LayerDownButton;
    /// Owning it allows layering under a Have requirement.
    Platform::Ref<const Data::Item> hideRune;
    Platform::Ref<Platform::Image> confirmButtonImage;
    Platform::Color confirmUnlockedColor{1, 1, 1, 1};
    Platform::Color confirmLockedColor{0, 1, 0, 1};
    /// Authored, may be none: where the refusal of the pose is written.
    Platform::Ref<Platform::TextLabel> refusalText;
    /// Authored, may be none: shown exactly while there is a refusal to read.
    Platform::Ref<Platform::GameObject> refusalPanel;
    /// Authored, may be none: the bars the view for the buttons lies between, and the screen
    /// canvas they are on (whose units the buttons are measured in).
    Platform::Ref<Platform::UiRect> topBar;
    Platform::Ref<Platform::UiRect> bottomBar;
    Platform::Ref<Platform::Canvas> screen;
    /// Authored, or added by what lies over the table (the coach's panel): more of the screen
    /// to leave uncovered while shown (a tip, say).
    std::vector<Platform::Ref<Platform::UiRect>> keepClear;
    /// In screen canvas units.
    float buttonSize = 88;
    float buttonGap = 10;
    float viewMargin = 12;
    glm::vec2 noteSize{460, 64};

    static constexpr float validateDelay = 0.1f;
    /// Said instead of the pose's refusal when no turn, layer or spot would do.
    static constexpr const char* NoRoomText = "Fits nowhere on your table: tap Put back";

    bool LayersEnabled() const { return layersEnabled; }
    /// While another says why the pose is refused (the guided game's coach, in its panel), the
    /// note stays hidden; its text is kept for the other to read.
    void ShowRefusalElsewhere(bool elsewhere);
    bool RefusalShownElsewhere() const { return refusalElsewhere; }

protected:
    void SafeInitialize() override;
    void AddEventListeners() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    // Each subscription leaves with this component.
    std::vector<Platform::Connection> listening;
    void Confirm();
    void RotateCW();
    void RotateCCW();
    void LayerUp();
    void LayerDown();
    void OrientationChanged();
    void UpdateLayerButtons();
    void SetConfirmUsable(bool usable);
    void SetRefusal(const std::string& text);
    void ShowControls();
    /// The card and the free view on screen, in screen canvas units; false without a camera.
    bool Measure(PanelBox& cardBox, PanelBox& view, float& pixelsPerUnit, float& pixelsPerWorld) const;
    /// The screen's other controls shown between its bars, in its canvas units.
    void OtherControls(float pixelsPerUnit, std::vector<PanelBox>& boxes);
    void Arrange();
    /// Whether Confirm may be used, once the card rests.
    void Judge();
    /// Moves the camera's target just enough to show the whole card, once it rests.
    bool FollowCard();

    /// Where and how the card lies: a change of either is a new pose to judge.
    struct Pose {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        bool operator==(const Pose&) const = default;
    };

    Platform::Ref<Card> card;
    Platform::Ref<Platform::Canvas> canvas;
    Platform::Ref<CardOrientation> orientation;
    Pose lastPose;
    float restingSince = 0;
    /// The pose at rest has been judged.
    bool checked = false;
    bool roomKnown = false;
    bool fitsNowhere = false;
    bool followed = false;
    struct Arranged {
        PanelBox card, view;
        std::array<bool, PanelControlCount> shown{};
        bool note = false;
        std::vector<PanelBox> others;
        bool operator==(const Arranged& o) const {
            auto same = [](const PanelBox& a, const PanelBox& b) { return a.min == b.min && a.max == b.max; };
            return same(card, o.card) && same(view, o.view) && shown == o.shown && note == o.note &&
                   std::equal(others.begin(), others.end(), o.others.begin(), o.others.end(), same);
        }
    };
    std::optional<Arranged> arranged;
    /// Filled every frame and compared with what was arranged; kept to keep its room.
    Arranged measuring;
    /// Kept from one layout to the next, so a dragged card's panel is laid out without allocating.
    PanelLayoutAsk layoutAsk;
    PanelLayoutScratch layoutRoom;
    std::vector<Platform::Ref<Platform::Button>> screenButtons;
    bool screenButtonsFound = false;
    bool layersEnabled = false;
    bool refusalElsewhere = false;
};

}  // namespace Bagwright
