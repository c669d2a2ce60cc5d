// UIScoringScreen: one player's score revealed on their tableau. The camera frames the cards,
// a floating label appears over every scored item or pair, stage by stage (pairs, items, junk,
// quest), while the total counts along and the category totals fade in. A player still holding
// an unassigned morph rune is sent to the rune screen first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "framework/core/pm_behaviour.h"
#include "framework/presentation/ui_fader.h"
#include "game/data/constants.h"
#include "game/screens/camera_framing.h"
#include "game/screens/screen_interfaces.h"
#include "platform/loop/routine.h"
#include "platform/render/color.h"
#include "platform/scene/object_template.h"
#include "platform/scene/ref.h"
#include "platform/text/color_gradient.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

namespace Data {
class Item;
class Player;
}  // namespace Data
class Item;
class PlayerScore;
class UITableauPoint;
class UITotalScoreboard;

class UIScoringScreen : public Pellmont::PMBehaviour, public IUpdatableScreen, public IDisableableScreen {
public:
    /// One floating label; its root carries a UITableauPoint.
    Platform::ObjectTemplate tableauPoint;
    /// The glow behind a neighbouring pair as it is revealed.
    std::string haloPicture = "art/scoring/halo.svg";
    float totalPointDisplayTime = 10;
    float timeBetweenStages = 0.5f;
    float maxPointDisplayTime = 0.8f;
    float minPointDisplayTime = 0.25f;
    /// The total of one kind of points: its label and the fader that shows it.
    struct Category {
        Constants::PointType type = Constants::PointType::Item;
        Platform::Ref<Platform::TextLabel> score;
        Platform::Ref<Pellmont::UI::GroupFader> fader;
    };
    /// One per kind of points, in the order they are revealed.
    std::vector<Category> categories;
    /// Where the category totals stand, in reading order: the totals a player scored fill them
    /// in the order they are counted, so no gap is left where a category scored nothing.
    std::vector<glm::vec2> categorySlots;
    Platform::Ref<UITotalScoreboard> scoreboard;
    /// The halo's size against the picture it surrounds.
    float highlightScale = 1.25f;
    /// The cards are framed between the lowest panel over the table and the highest control
    /// under it (either none: that edge of the screen), this many canvas units clear of both.
    Platform::Ref<Platform::UiRect> panelAbove;
    Platform::Ref<Platform::UiRect> panelBelow;
    float framingGap = 12;
    Platform::Ref<Platform::Canvas> morphRuneItemSelection;
    Platform::Ref<const Data::Item> morphRune;

    float ScoreboardTotalPoints = 0;

    void UpdateUI() override;
    /// Stops the reveal and takes the labels off the table when the screen goes.
    void DisableScreen() override;
    bool ShouldShowMorphRuneScreen(const Data::Player& player) const;
    void EnsureEnoughTableauPoints(const PlayerScore& score);
    void UpdateUITableauPoints(Data::Player& player);
    void UpdateScoreText(Data::Player& player);
    void AddHighlight(Item& item);
    void HideAllFaders();

    const std::vector<Platform::Ref<UITableauPoint>>& TableauPoints() const { return uiTableauPoints; }
    /// The pause after each label for `labels` labels.
    float PointDisplayTime(size_t labels) const;
    bool Revealing() const;
    /// Ends a running reveal at once: every stage and label shown, the total on its final value.
    void SkipReveal();

protected:
    void SafeInitialize() override;
    void OnDestroy() override;

private:
    Platform::Routine ShowPointsWithDelay();
    void StopReveal();
    void RemoveTableauPoints();

    std::vector<Platform::Ref<UITableauPoint>> uiTableauPoints;
    CameraFraming camera;
    Platform::RoutineHandle reveal;
    /// The total the reveal ends on: the record's own, whatever the labels' fractions add to.
    int revealTotal = 0;
};

}  // namespace Bagwright
