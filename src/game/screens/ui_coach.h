// UICoach: the guided first game's coach. One short instruction at a time, a ring and an arrow
// on the control or the spot it means, and the rest of the screen dimmed and closed to input
// until the asked-for action is done; Skip leaves for the title at any step. The steps follow
// the guided deal's turns; where a card should lie is found by the placement rules when the
// card is dealt, so the lesson holds whatever the cards' values are.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/core/pm_behaviour.h"
#include "game/data/guided_deal.h"
#include "game/data/info.h"
#include "game/screens/placement_panel_layout.h"
#include "game/sim/placement_search.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace Bagwright {

class Card;

class UICoach : public Pellmont::PMBehaviour {
public:
    // It decides when its own canvas shows, so it watches while that is off.
    UICoach() { RunWhileHidden(); }

    /// Authored: the coach's canvas, the four dimmed bands around the open spot, the patches
    /// that close the held card's buttons while it is to be dragged, the ring, the outline of
    /// the card's place, the marks of the scoring steps, the arrow, the instruction's panel and
    /// its text, the line that answers a press elsewhere, Skip and Next.
    Platform::Ref<Platform::Canvas> canvas;
    std::vector<Platform::Ref<Platform::Image>> dims;
    std::vector<Platform::Ref<Platform::Image>> blocks;
    Platform::Ref<Platform::Image> ring, arrow, arrowSide;
    Platform::Ref<Platform::UiRect> outline;
    std::vector<Platform::Ref<Platform::Image>> marks;
    Platform::Ref<Platform::UiRect> panel;
    Platform::Ref<Platform::TextLabel> text, nudge;
    Platform::Ref<Platform::Button> skip, next;
    /// Authored: the lesson texts by step name, the nudges by kind ("nudge_tap", "nudge_next",
    /// "nudge_drag", "nudge_off_ring") and the verdicts at the end ("verdict_hired",
    /// "verdict_short").
    std::map<std::string, Platform::Ref<const Data::Info>> lessons;

    /// What the coach points at: a control to press, or a spot on the table for the held card.
    struct Target {
        Platform::GameObject* control = nullptr;
        std::optional<glm::vec3> spot;
        Card* card = nullptr;
    };

    /// The step shown, or empty while the coach waits for its moment (or is not coaching).
    std::string Shown() const;
    /// The step the coach is at, shown or not; empty once past the last.
    std::string Current() const { return current < steps.size() ? steps[current].name : std::string(); }
    Target CurrentTarget() const;
    /// Every step's name, in order, for the guided deal being played.
    std::vector<std::string> StepNames() const;
    bool Finished() const { return finished; }
    /// The steps done so far, shown or taken by the game itself, in order.
    const std::vector<std::string>& Passed() const { return passed; }
    /// The lesson as shown, its blanks filled from the game.
    std::string LessonText(const std::string& step) const;

    void Skip();
    void Next();

protected:
    void OnEnable() override;
    void OnAfterFrame() override;

private:
    static constexpr int NoScoring = -2, AllScoring = -1;
    static constexpr float NudgeSeconds = 4, PulseSeconds = 0.35f, Margin = 12;
    /// The panel's parts, top to bottom, in canvas units; the lesson's text at its tallest.
    static constexpr float PanelTop = 26, TextMost = 140, PanelGap = 12, PanelButtons = 72 + 24;
    struct Step {
        std::string name;
        /// The control or spot, once the step's moment has come; nothing before.
        std::function<Target()> target;
        std::function<bool()> done;
        /// The game may take the step itself (a story card sent to the one empty pile).
        bool unseen = false;
        /// What the lesson talks about, which the panel leaves in sight (paths under the UI).
        std::vector<std::string> watch;
        /// The scoring kind the step explains (a point type): its labels alone show, its items
        /// are marked; every kind's labels for AllScoring.
        int scoring = NoScoring;
    };
    void Build(const Data::GuidedDeal& deal);
    void Listen();
    void Show(const Step& step, const Target& target);
    void Hide();
    /// The spot for the held card: a legal pose picked by `better` among those the rules allow.
    std::optional<glm::vec3> SpotFor(Card& card, const std::function<bool(const PlacementCandidate&)>& wanted);
    glm::vec3 SpotWorld(const Card& card) const;
    /// The held card's outline at the spot, in screen pixels.
    PanelBox SpotBox(const Card& card) const;
    /// Marks the items of the kind a scoring step explains; their boxes in screen pixels.
    std::vector<PanelBox> MarkScoring(int kind);
    /// A press this frame that the dim took, not the open spot.
    bool PressedOutside() const;
    void PlacePanel(const Step& step, const PanelBox& open, glm::vec2 screen);
    void PlaceArrow(const PanelBox& pointAt, const Target& target, glm::vec2 screen);
    /// The line under the lesson: a nudge by its kind, or what was refused ("refusal").
    void SetNudge(const std::string& kind, const std::string& said = {});
    /// The held card's panel writes its refusals itself again.
    void ReleaseRefusal();
    void KeepPanelClear(Card& card);
    /// Moves the camera just enough to show the held card and its place between the bars, once
    /// a step.
    void BringIntoView(Card& card, const PanelBox& both, const PanelBox& place, const PanelBox& view);
    /// Where an object is on the screen, in pixels: its rectangle, or the box given.
    std::optional<PanelBox> ScreenBox(const Platform::GameObject& object,
                                      const Platform::BoxCollider2D* box = nullptr) const;

    std::vector<Step> steps;
    std::vector<std::string> passed;
    size_t current = 0;
    bool shown = false;
    bool nextPressed = false;
    bool finished = false;
    const Data::GuidedDeal* deal = nullptr;
    // The spot chosen for each card, once: the rules are asked when the card is first held.
    Platform::Ref<Card> spotCard;
    std::optional<glm::vec3> spot;
    Pose spotPose;
    Platform::Connection skipListener, nextListener;
    // The panel's place, kept while it covers nothing it should not.
    std::optional<float> panelBottom;
    std::string nudgeKind;
    float nudgeSince = -1;
    Platform::Ref<Card> clearedFor;
    /// Where the held card lay when its drag step was first shown.
    std::optional<glm::vec3> heldFrom;
    size_t markedFor = static_cast<size_t>(-1), broughtFor = static_cast<size_t>(-1);
    Platform::Ref<Card> stillCard;
    int stillFrames = 0;
};

}  // namespace Bagwright
