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
#include "game/sim/placement_search.h"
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

    /// Authored: the coach's canvas, the four dimmed bands around the open spot, the ring, the
    /// arrow, the instruction's panel (placed at the top or the bottom, away from the spot)
    /// and its text, Skip and Next.
    Platform::Ref<Platform::Canvas> canvas;
    std::vector<Platform::Ref<Platform::Image>> dims;
    Platform::Ref<Platform::Image> ring, arrow;
    Platform::Ref<Platform::UiRect> panel;
    Platform::Ref<Platform::TextLabel> text;
    Platform::Ref<Platform::Button> skip, next;
    /// Authored: the lesson texts by step name.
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

    void Skip();
    void Next();

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    struct Step {
        std::string name;
        /// The control or spot, once the step's moment has come; nothing before.
        std::function<Target()> target;
        std::function<bool()> done;
        /// The game may take the step itself (a story card sent to the one empty pile).
        bool unseen = false;
    };
    void Build(const Data::GuidedDeal& deal);
    void Listen();
    void Show(const Step& step, const Target& target);
    void Hide();
    /// The spot for the held card: a legal pose picked by `better` among those the rules allow.
    std::optional<glm::vec3> SpotFor(Card& card, const std::function<bool(const PlacementCandidate&)>& wanted);
    glm::vec3 SpotWorld(const Card& card) const;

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
    Platform::ListenerId skipListener, nextListener;
};

}  // namespace Bagwright
