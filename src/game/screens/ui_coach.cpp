#include "game/screens/ui_coach.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "game/data/story.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_card_placement.h"
#include "game/screens/ui_screens_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/selection_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

using Target = UICoach::Target;

GameState State() {
    const GameManager* game = GameManager::Instance();
    return game ? game->State() : GameState::Startup;
}

Card* Held() {
    SelectionManager* selection = SelectionManager::Instance();
    return selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
}

Data::Player* Active() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayer() : nullptr;
}

int QuartersOf(const Card& card) {
    const glm::vec3 right = card.GetTransform().Rotation() * glm::vec3(1, 0, 0);
    const float degrees = glm::degrees(std::atan2(right.y, right.x));
    return ((static_cast<int>(std::lround(-degrees / 90.0f)) % 4) + 4) % 4;
}

bool Rests(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    return !grid || glm::distance(glm::vec2(card.GetTransform().Position()), glm::vec2(grid->Goal())) < 1e-4f;
}

UICardPlacement* PanelOf(Card& card) { return card.GetGameObject().GetComponentInChildren<UICardPlacement>(true); }

Platform::GameObject* ObjectOf(const Platform::Ref<Platform::Button>& button) {
    Platform::Button* b = button.Get();
    return b ? &b->GetGameObject() : nullptr;
}

// Whether a finger on the object would work it now (shown, enabled, in a group that allows it).
bool Ready(const Platform::GameObject* object) {
    if (!object || object->IsDestroyPending() || !object->ActiveInHierarchy()) return false;
    for (const Platform::GameObject* o = object; o; o = o->GetParent()) {
        if (const auto* c = o->GetComponent<Platform::Canvas>(); c && !c->Enabled()) return false;
    }
    if (const auto* control = object->GetComponent<Platform::Control>()) {
        if (!control->Enabled() || !control->Interactable()) return false;
        if (!Platform::UiGroup::AllowsInteraction(*object)) return false;
    }
    return true;
}

Target ControlIfReady(Platform::GameObject* object) {
    Target t;
    if (Ready(object)) t.control = object;
    return t;
}

// A panel button of the held card, once the card rests and the button can be pressed.
Target PanelButton(Platform::Ref<Platform::Button> UICardPlacement::*which) {
    Card* card = Held();
    if (!card || State() != GameState::CardPlacement || card->IsLocked() || !Rests(*card)) return {};
    UICardPlacement* panel = PanelOf(*card);
    Target t = panel ? ControlIfReady(ObjectOf(panel->*which)) : Target{};
    t.card = t.control ? card : nullptr;
    return t;
}

}  // namespace

void UICoach::OnEnable() {
    PMBehaviour::OnEnable();
    Listen();
}

void UICoach::Listen() {
    if (Platform::Button* b = skip.Get(); b && !skipListener) skipListener = b->Clicked().Add([this] { Skip(); });
    if (Platform::Button* b = next.Get(); b && !nextListener) nextListener = b->Clicked().Add([this] { Next(); });
}

void UICoach::OnDestroy() {
    if (Platform::Button* b = skip.Get()) b->Clicked().Remove(skipListener);
    if (Platform::Button* b = next.Get()) b->Clicked().Remove(nextListener);
    PMBehaviour::OnDestroy();
}

std::vector<std::string> UICoach::StepNames() const {
    std::vector<std::string> names;
    for (const Step& s : steps) names.push_back(s.name);
    return names;
}

std::string UICoach::Shown() const { return shown && current < steps.size() ? steps[current].name : std::string(); }

Target UICoach::CurrentTarget() const {
    if (!shown || current >= steps.size()) return {};
    return steps[current].target();
}

void UICoach::Skip() {
    // The reload starts the title afresh, the setup with it; until then the game stays guided,
    // so nothing of it is saved or counted in the frame that is left.
    Hide();
    finished = false;
    if (UIScreensManager* screens = UIScreensManager::Instance()) screens->ReloadScene();
}

void UICoach::Next() { nextPressed = true; }

std::optional<glm::vec3> UICoach::SpotFor(Card& card, const std::function<bool(const PlacementCandidate&)>& wanted) {
    if (spotCard.Get() == &card) return spot;
    Data::Player* player = Active();
    if (!player) return std::nullopt;
    spotCard = &card;
    spot.reset();
    // The search moves the card as it reads it and leaves it upright: asked only of an upright
    // card, it is put back where the player left it.
    if (QuartersOf(card) != 0) return std::nullopt;
    const glm::vec3 position = card.GetTransform().Position();
    CardOrientation* orientation = card.GetComponent<CardOrientation>();
    const int layer = orientation ? orientation->Layer() : 0;
    const PlacementCandidate* best = nullptr;
    std::vector<PlacementCandidate> candidates;
    {
        PlacementSearch search(card, *player);
        PlacementChoice choice;
        if (CardPlacement* placement = CardPlacement::Instance()) choice.requirement = placement->ActiveRequirement();
        candidates = search.Enumerate({choice});
        std::erase_if(candidates, [&](const PlacementCandidate& c) { return c.pose.bottom || !wanted(c); });
        // The best guesses first, nearest the centre among equals; then the real scoring of the
        // first few (squire pairs and junk rules count there), so the spot is a good move too.
        auto key = [](const PlacementCandidate& c) { return std::abs(c.pose.x) + std::abs(c.pose.y); };
        std::stable_sort(candidates.begin(), candidates.end(), [&](const PlacementCandidate& a, const PlacementCandidate& b) {
            return a.estimate != b.estimate ? a.estimate > b.estimate : key(a) < key(b);
        });
        int bestTotal = 0;
        for (size_t i = 0; i < candidates.size() && i < 8; ++i) {
            // Only upright trials: a trial lays the card, and a turned one would stay turned.
            if (candidates[i].pose.turns != 0) {
                if (!best) best = &candidates[i];
                break;
            }
            const int total = search.ScoreAfter(candidates[i]);
            if (!best || total > bestTotal) {
                best = &candidates[i];
                bestTotal = total;
            }
        }
    }
    if (orientation && orientation->Layer() != layer) orientation->MoveToTop();
    card.GetTransform().SetPosition(position);
    if (CardGrid* grid = card.GetComponent<CardGrid>()) grid->Snap();
    if (ScoreManager* scores = ScoreManager::Instance()) scores->UpdatePlayerScore(*player);
    if (!best) {
        LogError("The guided game finds no place for " + card.GetName() + " that its lesson needs");
        return std::nullopt;
    }
    spotPose = best->pose;
    spot = glm::vec3(0);
    return spot;
}

glm::vec3 UICoach::SpotWorld(const Card& card) const {
    // The lattice point's centre at the card's present turn (a turn moves the grid's offset).
    const CardGrid* grid = card.GetComponent<CardGrid>();
    const float pitch = grid && grid->Pitch() > 0 ? grid->Pitch() : 1.0f;
    const glm::vec2 offset = grid ? grid->Offset : glm::vec2(0);
    const glm::vec2 at = (glm::vec2(float(spotPose.x), float(spotPose.y)) + offset) * pitch;
    return {at.x, at.y, card.GetTransform().Position().z};
}

void UICoach::Build(const Data::GuidedDeal& guided) {
    Listen();
    deal = &guided;
    steps.clear();
    passed.clear();
    current = 0;
    auto control = [this](std::string path) {
        return [this, path] {
            const Platform::GameObject* ui = canvas ? canvas->GetGameObject().GetParent() : nullptr;
            return ui ? ControlIfReady(ui->Find(path)) : Target{};
        };
    };
    auto state = [](GameState s) { return [s] { return State() == s; }; };
    auto held = std::make_shared<Platform::Ref<Card>>();

    steps.push_back({"recruit", control("SquireSelectScreen/ContinueButton"),
                     [] { return Active() && !Active()->Squires.empty(); }});
    steps.push_back({"first_card",
                     [held] {
                         Target t = PanelButton(&UICardPlacement::ConfirmButton);
                         if (t.control) *held = t.card;
                         return t;
                     },
                     [held] { return Held() && Held() != held->Get(); }});
    auto quarterTurn = [](const PlacementCandidate& c) { return c.pose.turns == 1; };
    steps.push_back({"turn",
                     [this, quarterTurn] {
                         // The spot is found while the card stands upright, as the search leaves it.
                         Target t = PanelButton(&UICardPlacement::RotateCWButton);
                         if (t.card && QuartersOf(*t.card) == 0) SpotFor(*t.card, quarterTurn);
                         return t;
                     },
                     [] { return Held() && QuartersOf(*Held()) == 1; }});
    // Places on the table: the spot the rules allow that the lesson wants.
    auto place = [this](std::function<bool(const PlacementCandidate&)> wanted) {
        return [this, wanted]() -> Target {
            Card* card = Held();
            if (!card || State() != GameState::CardPlacement || card->IsLocked()) return {};
            if (!Rests(*card)) return {};
            if (!SpotFor(*card, wanted)) return {};
            Target t;
            t.spot = SpotWorld(*card);
            t.card = card;
            return t;
        };
    };
    auto atSpot = [this] {
        Card* card = Held();
        return card && spot && spotCard.Get() == card && Rests(*card) &&
               glm::distance(glm::vec2(card->GetTransform().Position()), glm::vec2(SpotWorld(*card))) < 1e-3f &&
               QuartersOf(*card) == ((spotPose.turns % 4) + 4) % 4;
    };
    steps.push_back({"place_start", place(quarterTurn), atSpot});
    steps.push_back({"confirm_start", [] { return PanelButton(&UICardPlacement::ConfirmButton); },
                     [] { return !Held() || Held()->IsLocked() || State() != GameState::CardPlacement; }});
    steps.push_back({"start_end", control("TableauScreen/BottomBar/EndTurnButton"),
                     [] { return State() != GameState::CardPlacement; }, true});

    const char* sides[] = {"LeftPile", "RightPile"};
    for (size_t i = 0; i < guided.Turns().size(); ++i) {
        const Data::GuidedTurn turn = guided.Turns()[i];
        const std::string t = "t" + std::to_string(i + 1) + "_";
        if (turn.option < 0) {
            steps.push_back({t + "pass", control("StoryScreen/PassButton"), state(GameState::DrawNextStory)});
        } else {
            steps.push_back({t + "option", control("StoryScreen/Option" + std::to_string(turn.option + 1) + "/Button"),
                             [] {
                                 const CardPlacement* p = CardPlacement::Instance();
                                 return (p && p->ActiveRequirement()) || State() == GameState::CardPlacement;
                             }});
            steps.push_back({t + "pile", control(std::string("StoryScreen/") + sides[turn.pile]),
                             state(GameState::CardPlacement)});
            // The first loot card buries an item (its option uses one); later ones go where they
            // score best.
            const bool bury = i == 0;
            steps.push_back({t + "place", place([bury](const PlacementCandidate& c) {
                                 return c.pose.turns == 0 && (!bury || !c.buried.empty());
                             }),
                             atSpot});
            steps.push_back({t + "confirm", [] { return PanelButton(&UICardPlacement::ConfirmButton); },
                             [] { return Held() == nullptr || Held()->IsLocked() || State() != GameState::CardPlacement; }});
            // Where the confirmed card ends the turn by itself, this step passes unseen.
            steps.push_back({t + "end", control("TableauScreen/BottomBar/EndTurnButton"),
                             [] { return State() != GameState::CardPlacement; }, true});
        }
        const int storyTo = turn.storyTo;
        // Chosen once End Turn can be pressed: the screen sends the card itself when a pile is
        // empty, and the step then passes unseen.
        steps.push_back({t + "story", control(std::string("DrawNextStoryScreen/") + sides[storyTo]),
                         [control] {
                             return State() != GameState::DrawNextStory ||
                                    control("DrawNextStoryScreen/EndTurnButton")().control != nullptr;
                         },
                         true});
        steps.push_back({t + "done", control("DrawNextStoryScreen/EndTurnButton"),
                         [] { return State() != GameState::DrawNextStory; }, true});
    }
    auto nextButton = [this] {
        Target t;
        if (State() == GameState::PlayerScoring) t.control = next ? &next->GetGameObject() : nullptr;
        return t;
    };
    for (const char* name : {"score_items", "score_pairs", "score_junk"}) {
        steps.push_back({name, nextButton, [this] { return std::exchange(nextPressed, false); }});
    }
    steps.push_back({"score_continue", control("ScoringScreen/ContinueButton"), state(GameState::GameOver)});
    // The last: New game reloads the scene, which ends the coach with it.
    steps.push_back({"game_over", control("GameOverScreen/RestartButton"), [] { return false; }});
}

void UICoach::OnAfterFrame() {
    // The guided game is chosen on the title, after the scene was made.
    const Data::GuidedDeal* guided = BoardWizard::Instance().Guided.Get();
    if (guided && guided != deal) Build(*guided);
    if (!guided || !deal || current >= steps.size()) {
        Hide();
        return;
    }
    const Step& step = steps[current];
    if ((shown || step.unseen) && step.done()) {
        passed.push_back(step.name);
        ++current;
        Hide();
        return;
    }
    const Target target = step.target();
    if (!target.control && !target.spot) {
        Hide();
        return;
    }
    if (step.name == "game_over") finished = true;
    Show(step, target);
}

void UICoach::Hide() {
    shown = false;
    if (Platform::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

void UICoach::Show(const Step& step, const Target& target) {
    Platform::Canvas* c = canvas.Get();
    if (!c) return;
    if (!shown) nextPressed = false;
    shown = true;
    c->SetEnabled(true);
    const auto lesson = lessons.find(step.name);
    if (Platform::TextLabel* label = text.Get())
        label->SetText(lesson != lessons.end() && lesson->second ? lesson->second->Text() : step.name);
    if (Platform::Button* b = next.Get()) b->GetGameObject().SetActive(target.control == &b->GetGameObject());

    // The open spot, in screen pixels: the control, or the card and the spot it goes to.
    glm::vec2 low(1e9f), high(-1e9f);
    auto add = [&](glm::vec2 p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    glm::vec2 centre(0);
    float radius = 48;
    glm::vec2 ringSize(96);
    if (target.control) {
        // A control on a card's panel lies in the world: its corners are seen through a camera.
        const Platform::Canvas* root = nullptr;
        for (const Platform::GameObject* o = target.control; o; o = o->GetParent()) {
            if (const auto* found = o->GetComponent<Platform::Canvas>()) root = found;
        }
        const Platform::Camera* camera =
            root && root->Mode() == Platform::CanvasMode::WorldSpace ? root->GetCamera() : nullptr;
        if (const auto* rect = target.control->GetComponent<Platform::UiRect>()) {
            for (const glm::vec3& corner : rect->WorldCorners())
                add(camera ? glm::vec2(camera->WorldToScreenPoint(corner)) : glm::vec2(corner));
        }
        centre = (low + high) * 0.5f;
        // Round a square control, an oval around a wide one.
        ringSize = (high - low) + glm::vec2(36);
        radius = ringSize.y * 0.5f;
    } else if (const Platform::Camera* camera = Platform::Camera::Main(); camera && target.spot) {
        centre = glm::vec2(camera->WorldToScreenPoint(*target.spot));
        // The card's own extent at both ends, so the finger can take it and let it go.
        const float reach = glm::distance(glm::vec2(camera->WorldToScreenPoint(*target.spot + glm::vec3(2.2f, 0, 0))),
                                          centre);
        radius = reach;
        ringSize = glm::vec2(2 * reach);
        for (glm::vec3 at : {*target.spot, target.card ? target.card->GetTransform().Position() : *target.spot}) {
            const glm::vec2 p(camera->WorldToScreenPoint(at));
            add(p - glm::vec2(reach));
            add(p + glm::vec2(reach));
        }
    }
    const float scale = c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    const glm::vec2 screen(Platform::Screen::Width(), Platform::Screen::Height());
    low = glm::clamp(low, glm::vec2(0), screen) / scale;
    high = glm::clamp(high, glm::vec2(0), screen) / scale;
    const glm::vec2 size = screen / scale;
    // Four bands around the open rectangle: below, above, left and right of it.
    const glm::vec4 bands[4] = {{0, 0, size.x, low.y},
                                {0, high.y, size.x, size.y - high.y},
                                {0, low.y, low.x, high.y - low.y},
                                {high.x, low.y, size.x - high.x, high.y - low.y}};
    for (size_t i = 0; i < dims.size() && i < 4; ++i) {
        Platform::Image* dim = dims[i].Get();
        if (!dim) continue;
        Platform::UiRect& rect = *dim->Rect();
        rect.SetAnchoredPosition({bands[i].x, bands[i].y});
        rect.SetSizeDelta({std::max(0.0f, bands[i].z), std::max(0.0f, bands[i].w)});
    }
    const glm::vec2 at = centre / scale;
    const float r = radius / scale;
    if (Platform::Image* image = ring.Get()) {
        image->Rect()->SetAnchoredPosition(at);
        image->Rect()->SetSizeDelta(ringSize / scale);
    }
    // The instruction stays clear of the spot: at the top when the spot is low, else the foot;
    // the arrow stands between them, pointing at the ring.
    // Next sits in the panel itself: the panel then keeps to the top, where the ring finds it.
    const bool own = next && target.control == &next->GetGameObject();
    const bool spotLow = own || at.y < size.y * 0.5f;
    if (Platform::UiRect* p = panel.Get()) {
        p->SetAnchorMin({0, spotLow ? 1.0f : 0.0f});
        p->SetAnchorMax({1, spotLow ? 1.0f : 0.0f});
        p->SetPivot({0.5f, spotLow ? 1.0f : 0.0f});
        p->SetAnchoredPosition({0, spotLow ? -24.0f : 24.0f});
    }
    if (Platform::Image* image = arrow.Get()) {
        const float h = image->Rect()->SizeDelta().y;
        image->Rect()->SetAnchoredPosition({at.x, spotLow ? at.y + r + h * 0.5f + 4 : at.y - r - h * 0.5f - 4});
        image->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(spotLow ? 0.0f : 180.0f), glm::vec3(0, 0, 1)));
    }
}

}  // namespace Bagwright
