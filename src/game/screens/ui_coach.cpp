#include "game/screens/ui_coach.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "framework/presentation/reduce_motion.h"
#include "game/data/junk_rule.h"
#include "game/data/squire.h"
#include "game/data/story.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/tableau_point.h"
#include "game/screens/ui_card_placement.h"
#include "game/screens/ui_fit_text.h"
#include "game/screens/ui_scoring_screen.h"
#include "game/screens/ui_tableau_point.h"
#include "game/screens/ui_screens_manager.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/input/input.h"
#include "platform/loop/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/control.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_hit_test.h"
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

float Overlap(const PanelBox& a, const PanelBox& b) {
    const glm::vec2 low = glm::max(a.min, b.min), high = glm::min(a.max, b.max);
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0.0f;
}

}  // namespace

void UICoach::OnEnable() {
    PMBehaviour::OnEnable();
    Listen();
}

void UICoach::Listen() {
    if (Platform::Button* b = skip.Get(); b && !skipListener.Connected())
        skipListener = b->Clicked().Connect([this] { Skip(); });
    if (Platform::Button* b = next.Get(); b && !nextListener.Connected())
        nextListener = b->Clicked().Connect([this] { Next(); });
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
    ReleaseRefusal();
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
    if (card.QuarterTurns() != 0) return std::nullopt;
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
    markedFor = static_cast<size_t>(-1);
    panelBottom.reset();
    SetNudge({});
    auto control = [this](std::string path) {
        return [this, path] {
            const Platform::GameObject* ui = canvas ? canvas->GetGameObject().GetParent() : nullptr;
            return ui ? ControlIfReady(ui->Find(path)) : Target{};
        };
    };
    auto state = [](GameState s) { return [s] { return State() == s; }; };
    auto held = std::make_shared<Platform::Ref<Card>>();

    steps.push_back({"recruit", control("SquireSelectScreen/ContinueButton"),
                     [] { return Active() && !Active()->Squires.empty(); }, false, {"SquireSelectScreen/Carousel"}});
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
                         if (t.card && t.card->QuarterTurns() == 0) SpotFor(*t.card, quarterTurn);
                         return t;
                     },
                     [] { return Held() && Held()->QuarterTurns() == 1; }});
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
               card->QuarterTurns() == ((spotPose.turns % 4) + 4) % 4;
    };
    steps.push_back({"place_start", place(quarterTurn), atSpot});
    steps.push_back({"confirm_start", [] { return PanelButton(&UICardPlacement::ConfirmButton); },
                     [] { return !Held() || Held()->IsLocked() || State() != GameState::CardPlacement; }});
    steps.push_back({"start_end", control("TableauScreen/BottomBar/EndTurnButton"),
                     [] { return State() != GameState::CardPlacement; }, true});

    const char* sides[] = {"LeftPile", "RightPile"};
    const std::vector<std::string> story{"StoryScreen/StoryCard"}, drawn{"DrawNextStoryScreen/FlippingCard"};
    for (size_t i = 0; i < guided.Turns().size(); ++i) {
        const Data::GuidedTurn turn = guided.Turns()[i];
        const std::string t = "t" + std::to_string(i + 1) + "_";
        if (turn.option < 0) {
            steps.push_back({t + "pass", control("StoryScreen/PassButton"), state(GameState::DrawNextStory), false, story});
        } else {
            steps.push_back({t + "option", control("StoryScreen/Option" + std::to_string(turn.option + 1) + "/Button"),
                             [] {
                                 const CardPlacement* p = CardPlacement::Instance();
                                 return (p && p->ActiveRequirement()) || State() == GameState::CardPlacement;
                             },
                             false, story});
            steps.push_back({t + "pile", control(std::string("StoryScreen/") + sides[turn.pile]),
                             state(GameState::CardPlacement), false, story});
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
                         true, drawn});
        steps.push_back({t + "done", control("DrawNextStoryScreen/EndTurnButton"),
                         [] { return State() != GameState::DrawNextStory; }, true, drawn});
    }
    auto nextButton = [this] {
        Target t;
        if (State() == GameState::PlayerScoring) t.control = next ? &next->GetGameObject() : nullptr;
        return t;
    };
    // Kind by kind, each step showing the labels of its own kind and marking what scored.
    using Constants::PointType;
    const std::vector<std::string> totals{"ScoringScreen/Head", "ScoringScreen/Categories"};
    for (const auto& [name, kind] : {std::pair("score_items", PointType::Item), std::pair("score_pairs", PointType::Adjacent),
                                     std::pair("score_junk", PointType::Junk)}) {
        steps.push_back({name, nextButton, [this] { return std::exchange(nextPressed, false); }, false, totals,
                         static_cast<int>(kind)});
    }
    steps.push_back({"score_continue", control("ScoringScreen/ContinueButton"), state(GameState::GameOver), false,
                     totals, AllScoring});
    // The last: New game reloads the scene, which ends the coach with it.
    steps.push_back({"game_over", control("GameOverScreen/RestartButton"), [] { return false; }, false,
                     {"GameOverScreen/Banner", "GameOverScreen/Portraits"}});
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
        ReleaseRefusal();
        Hide();
        SetNudge({});
        panelBottom.reset();
        heldFrom.reset();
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
    // Out of the way of the table's own layout, which keeps clear of them only while shown.
    if (Platform::UiRect* p = panel.Get()) p->GetGameObject().SetActive(false);
    if (Platform::UiRect* o = outline.Get()) o->GetGameObject().SetActive(false);
}

std::string UICoach::LessonText(const std::string& step) const {
    const auto found = lessons.find(step);
    std::string words = found != lessons.end() && found->second ? found->second->Text() : step;
    Data::Player* player = Active();
    ScoreManager* scores = ScoreManager::Instance();
    const int total = player && scores ? scores->GetPlayerScore(*player).Total() : 0;
    const int goal = scores ? scores->WinScore() : Constants::Rules::DefaultWinScore;
    std::string rule;
    if (const Data::Squire* squire = deal ? deal->OfferedSquire() : nullptr) {
        for (const auto& junk : squire->JunkRules()) {
            if (const Data::JunkRule* r = junk.Get()) rule += (rule.empty() ? "" : " ") + r->FlavorText();
        }
    }
    auto verdict = [&] {
        const auto v = lessons.find(total >= goal ? "verdict_hired" : "verdict_short");
        return v != lessons.end() && v->second ? v->second->Text() : std::string();
    };
    auto fill = [&](const std::string& blank, const std::string& value) {
        for (size_t at = words.find(blank); at != std::string::npos; at = words.find(blank, at + value.size()))
            words.replace(at, blank.size(), value);
    };
    // The verdict first: it has blanks of its own.
    if (words.find("{verdict}") != std::string::npos) fill("{verdict}", verdict());
    fill("{squire}", deal && deal->OfferedSquire() ? deal->OfferedSquire()->Name() : std::string());
    fill("{squire_rule}", rule);
    fill("{total}", std::to_string(total));
    fill("{goal}", std::to_string(goal));
    return words;
}

void UICoach::SetNudge(const std::string& kind, const std::string& said) {
    std::string words = said;
    if (words.empty() && !kind.empty()) {
        const auto found = lessons.find(kind);
        if (found != lessons.end() && found->second) words = found->second->Text();
    }
    Platform::TextLabel* label = nudge.Get();
    if (kind == nudgeKind && !kind.empty()) {
        // Pressed elsewhere again: the line stays, the panel pulses once more. A refusal that
        // stays the same is not news.
        const bool news = label && label->Text() != words;
        if (label && news) label->SetText(words);
        if (news || kind != "refusal") nudgeSince = Platform::Time::SinceStart();
        return;
    }
    nudgeKind = kind;
    nudgeSince = kind.empty() ? -1.0f : Platform::Time::SinceStart();
    if (label) {
        label->SetText(words);
        label->GetGameObject().SetActive(!kind.empty());
    }
}

void UICoach::ReleaseRefusal() {
    Card* card = clearedFor.Get();
    if (UICardPlacement* placement = card ? PanelOf(*card) : nullptr) placement->ShowRefusalElsewhere(false);
}

bool UICoach::PressedOutside() const {
    const Platform::InputSnapshot& input = Platform::Input::Current();
    std::vector<glm::vec2> presses;
    for (int i = 0; i < input.touchCount && i < Platform::InputSnapshot::kMaxTouches; ++i) {
        if (input.touches[static_cast<size_t>(i)].phase == Platform::TouchPhase::Began)
            presses.push_back(input.touches[static_cast<size_t>(i)].position);
    }
    if (input.mousePresent && input.buttonPressed[0]) presses.push_back(input.mousePosition);
    for (const glm::vec2 at : presses) {
        const Platform::UiHit hit = Platform::UiHitTest::At(GetScene(), at);
        if (!hit) continue;
        // The panel's own words too, though not its buttons.
        if (const Platform::UiRect* p = panel.Get(); p && hit.IsOnOrBelow(p->GetGameObject())) {
            const bool onButton = (skip && hit.IsOnOrBelow(skip->GetGameObject())) ||
                                  (next && hit.IsOnOrBelow(next->GetGameObject()));
            if (!onButton) return true;
        }
        for (const auto* pool : {&dims, &blocks}) {
            for (const auto& ref : *pool) {
                if (const Platform::Image* image = ref.Get(); image && hit.IsOnOrBelow(image->GetGameObject())) return true;
            }
        }
    }
    return false;
}

void UICoach::KeepPanelClear(Card& card) {
    if (clearedFor.Get() == &card) return;
    clearedFor = &card;
    UICardPlacement* placement = PanelOf(card);
    if (!placement) return;
    // The card's own buttons and its refusal keep out from under the instruction and the
    // outline of the card's place, as they do from the table's bars.
    for (Platform::UiRect* rect : {panel.Get(), outline.Get()}) {
        if (!rect) continue;
        const bool known = std::any_of(placement->keepClear.begin(), placement->keepClear.end(),
                                       [&](const Platform::Ref<Platform::UiRect>& r) { return r.Get() == rect; });
        if (!known) placement->keepClear.emplace_back(rect);
    }
}

PanelBox UICoach::SpotBox(const Card& card) const {
    const Platform::Camera* camera = Platform::Camera::Main();
    const Platform::BoxCollider2D* box = card.Collider();
    if (!camera || !box) return {};
    // The card's footprint as it lies, turned to the spot's quarter when that differs.
    const Platform::Bounds bounds = box->GetBounds();
    glm::vec2 size = glm::vec2(bounds.Size());
    if ((card.QuarterTurns() - spotPose.turns) % 2 != 0) size = {size.y, size.x};
    const glm::vec3 at = SpotWorld(card);
    const glm::vec2 a(camera->WorldToScreenPoint(at - glm::vec3(size * 0.5f, 0)));
    const glm::vec2 b(camera->WorldToScreenPoint(at + glm::vec3(size * 0.5f, 0)));
    return {glm::min(a, b), glm::max(a, b)};
}

std::vector<PanelBox> UICoach::MarkScoring(int kind) {
    std::vector<PanelBox> boxes;
    Data::Player* player = Active();
    ScoreManager* scores = ScoreManager::Instance();
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!player || !scores || !camera) return boxes;
    const bool all = kind < 0;
    if (UIScoringScreen* screen = GetScene().FindObjectOfType<UIScoringScreen>()) {
        if (markedFor != current) {
            // Once per step: the reveal ends, and only the labels of the kind explained show.
            markedFor = current;
            screen->SkipReveal();
            for (const auto& ref : screen->TableauPoints()) {
                UITableauPoint* point = ref.Get();
                if (!point || point->Type == Constants::PointType::Quest) continue;
                if (all || static_cast<int>(point->Type) == kind) {
                    point->Appear();
                } else {
                    point->Hide();
                }
            }
        }
    }
    if (all) return boxes;
    auto boxOf = [&](const Item& item) {
        PanelBox b{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const auto& ref : item.Colliders()) {
            const Platform::BoxCollider2D* c = ref.Get();
            if (!c) continue;
            const Platform::Bounds bounds = c->GetBounds();
            for (const glm::vec3 corner : {bounds.Min, bounds.Max}) {
                const glm::vec2 p(camera->WorldToScreenPoint(corner));
                b.min = glm::min(b.min, p);
                b.max = glm::max(b.max, p);
            }
        }
        return b;
    };
    for (const TableauPoint& e : scores->GetPlayerScore(*player).Scores) {
        if (static_cast<int>(e.Type) != kind) continue;
        // A pair is marked as one; an item or a piece of junk on its own.
        PanelBox together{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const auto& ref : e.Items) {
            const Item* item = ref.Get();
            if (!item) continue;
            const PanelBox b = boxOf(*item);
            if (b.min.x > b.max.x) continue;
            if (e.IsAdjacent) {
                together = {glm::min(together.min, b.min), glm::max(together.max, b.max)};
            } else {
                boxes.push_back(b);
            }
        }
        if (e.IsAdjacent && together.min.x <= together.max.x) boxes.push_back(together);
    }
    return boxes;
}

void UICoach::Show(const Step& step, const Target& target) {
    Platform::Canvas* c = canvas.Get();
    if (!c) return;
    if (!shown) nextPressed = false;
    shown = true;
    c->SetEnabled(true);
    if (Platform::UiRect* p = panel.Get()) p->GetGameObject().SetActive(true);
    if (Platform::Button* b = next.Get()) b->GetGameObject().SetActive(target.control == &b->GetGameObject());
    const bool own = next && target.control == &next->GetGameObject();
    const float scale = c->ScaleFactor() > 0 ? c->ScaleFactor() : 1.0f;
    const glm::vec2 pixels(Platform::Screen::Width(), Platform::Screen::Height());
    const glm::vec2 size = pixels / scale;
    auto units = [&](PanelBox b) { return PanelBox{b.min / scale, b.max / scale}; };
    auto grow = [](PanelBox b, float by) { return PanelBox{b.min - glm::vec2(by), b.max + glm::vec2(by)}; };
    auto join = [](PanelBox a, PanelBox b) { return PanelBox{glm::min(a.min, b.min), glm::max(a.max, b.max)}; };
    const Platform::Camera* mainCamera = Platform::Camera::Main();

    // The open spot and what the ring or outline goes round, in screen pixels.
    std::optional<PanelBox> open, pointAt;
    // Between the table's bars, on a drag step: nothing of the coach's is drawn over them.
    PanelBox tableView{glm::vec2(0), pixels};
    std::vector<PanelBox> marked, closed;
    Card* held = target.card;
    if (step.scoring != NoScoring) marked = MarkScoring(step.scoring);
    if (own) {
        for (const PanelBox& b : marked) open = open ? join(*open, b) : b;
        if (open) open = grow(*open, 12);
    } else if (target.control) {
        if (const std::optional<PanelBox> box = ScreenBox(*target.control)) {
            open = grow(*box, 6);
            pointAt = *box;
        }
    } else if (target.spot && held && mainCamera) {
        KeepPanelClear(*held);
        pointAt = SpotBox(*held);
        const PanelBox now = ScreenBox(held->GetGameObject(), held->Collider()).value_or(*pointAt);
        open = grow(join(now, *pointAt), 8);
        UICardPlacement* placement = PanelOf(*held);
        if (placement) {
            // The table's bars stay dimmed: the card is dragged between them.
            PanelBox view = tableView;
            if (const Platform::UiRect* bar = placement->topBar.Get(); bar && bar->GetGameObject().ActiveInHierarchy()) {
                if (const std::optional<PanelBox> box = ScreenBox(bar->GetGameObject())) view.max.y = box->min.y;
            }
            if (const Platform::UiRect* bar = placement->bottomBar.Get(); bar && bar->GetGameObject().ActiveInHierarchy()) {
                if (const std::optional<PanelBox> box = ScreenBox(bar->GetGameObject())) view.min.y = box->max.y;
            }
            open->min.y = std::max(open->min.y, view.min.y);
            open->max.y = std::min(open->max.y, view.max.y);
            tableView = view;
            // The card and its place are brought into that view, once the card rests and the
            // finger has let the table go.
            if (broughtFor != current) BringIntoView(*held, join(now, *pointAt), *pointAt, view);
            // The card's own buttons wait for the next step: the card goes on the outline first.
            for (Platform::Button* b : {placement->ConfirmButton.Get(), placement->RotateCWButton.Get(),
                                        placement->RotateCCWButton.Get(), placement->LayerUpButton.Get(),
                                        placement->LayerDownButton.Get()}) {
                if (!b || !b->GetGameObject().ActiveInHierarchy()) continue;
                if (const std::optional<PanelBox> box = ScreenBox(b->GetGameObject())) closed.push_back(*box);
            }
            // A refused pose says why in the panel, under the instruction, where nothing of the
            // coach's can hide it; a legal pose that is not the outline's is answered too, once
            // the player moved the card.
            placement->ShowRefusalElsewhere(true);
            const Platform::TextLabel* why = placement->refusalText.Get();
            const Platform::Button* confirm = placement->ConfirmButton.Get();
            const glm::vec3 at = held->GetTransform().Position();
            if (!heldFrom) heldFrom = at;
            const bool moved = glm::distance(glm::vec2(at), glm::vec2(*heldFrom)) > 1e-3f;
            if (why && !why->Text().empty()) {
                SetNudge("refusal", why->Text());
            } else if (confirm && confirm->Interactable() && Rests(*held) && moved) {
                SetNudge("nudge_off_ring");
            } else if (nudgeKind == "nudge_off_ring" || nudgeKind == "refusal") {
                SetNudge({});
            }
        }
    }
    // Other controls of the screen that the open spot takes in stay closed too.
    if (target.spot && open) {
        const Platform::GameObject* ui = c->GetGameObject().GetParent();
        for (Platform::Button* b : GetScene().FindObjectsOfType<Platform::Button>()) {
            const Platform::GameObject& o = b->GetGameObject();
            if ((ui && !o.IsChildOf(*ui)) || o.IsChildOf(c->GetGameObject()) || !Ready(&o)) continue;
            if (const std::optional<PanelBox> box = ScreenBox(o); box && Overlap(*box, *open) > 0) closed.push_back(*box);
        }
    }
    if (PressedOutside()) {
        // A refusal stays said: the panel only pulses with it.
        if (nudgeKind == "refusal") {
            nudgeSince = Platform::Time::SinceStart();
        } else {
            SetNudge(target.spot ? "nudge_drag" : own ? "nudge_next" : "nudge_tap");
        }
    }
    const bool lasting = nudgeKind == "nudge_off_ring" || nudgeKind == "refusal";
    if (!lasting && nudgeSince >= 0 && Platform::Time::SinceStart() - nudgeSince > NudgeSeconds)
        SetNudge({});

    // Four bands around the open rectangle: below, above, left and right of it. Without one
    // (a scoring step with nothing to mark) the whole screen is dimmed but the panel.
    PanelBox o = open ? units(*open) : PanelBox{size * 0.5f, size * 0.5f};
    o.min = glm::clamp(o.min, glm::vec2(0), size);
    o.max = glm::clamp(o.max, o.min, size);
    const glm::vec4 bands[4] = {{0, 0, size.x, o.min.y},
                                {0, o.max.y, size.x, size.y - o.max.y},
                                {0, o.min.y, o.min.x, o.max.y - o.min.y},
                                {o.max.x, o.min.y, size.x - o.max.x, o.max.y - o.min.y}};
    for (size_t i = 0; i < dims.size() && i < 4; ++i) {
        Platform::Image* dim = dims[i].Get();
        if (!dim) continue;
        Platform::UiRect& rect = *dim->Rect();
        rect.SetAnchoredPosition({bands[i].x, bands[i].y});
        rect.SetSizeDelta({std::max(0.0f, bands[i].z), std::max(0.0f, bands[i].w)});
    }
    auto put = [&](Platform::UiRect& rect, PanelBox b) {
        rect.SetAnchoredPosition(b.Centre());
        rect.SetSizeDelta(b.Size());
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        Platform::Image* block = blocks[i].Get();
        if (!block) continue;
        block->GetGameObject().SetActive(i < closed.size());
        if (i < closed.size()) put(*block->Rect(), units(closed[i]));
    }
    // A control is ringed (round, or an oval round a wide one); the card's place is outlined in
    // the card's own shape; a scoring step rings what it explains.
    if (Platform::Image* image = ring.Get()) {
        const bool onControl = target.control && !own && pointAt;
        image->GetGameObject().SetActive(onControl);
        if (onControl) put(*image->Rect(), grow(units(*pointAt), 18));
    }
    if (Platform::UiRect* rect = outline.Get()) {
        const bool onSpot = target.spot && pointAt;
        rect->GetGameObject().SetActive(onSpot);
        if (onSpot) {
            // Where the place runs under a bar (a short view), the outline stops at the bar.
            PanelBox drawn = grow(*pointAt, 4 * scale);
            drawn.min.y = std::max(drawn.min.y, tableView.min.y);
            drawn.max.y = std::min(drawn.max.y, tableView.max.y);
            put(*rect, units(drawn));
        }
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        Platform::Image* mark = marks[i].Get();
        if (!mark) continue;
        mark->GetGameObject().SetActive(i < marked.size());
        if (i < marked.size()) put(*mark->Rect(), grow(units(marked[i]), 10));
    }

    if (Platform::TextLabel* label = text.Get()) label->SetText(LessonText(step.name));
    PlacePanel(step, open ? units(*open) : PanelBox{}, size);
    if (own) {
        for (Platform::Image* image : {arrow.Get(), arrowSide.Get()}) {
            if (image) image->GetGameObject().SetActive(false);
        }
    } else if (pointAt) {
        PlaceArrow(grow(units(*pointAt), target.control ? 18.0f : 4.0f), target, size);
    }
    // A press elsewhere is answered at once: the panel swells a little and settles (without
    // motion its words alone answer).
    if (Platform::UiRect* p = panel.Get()) {
        const bool still = Pellmont::Animation::ReduceMotion::On();
        const float since = nudgeSince >= 0 && !still ? Platform::Time::SinceStart() - nudgeSince : 1.0f;
        const float swell = since < PulseSeconds ? 0.05f * std::sin(since / PulseSeconds * 3.14159f) : 0.0f;
        p->GetTransform().SetLocalScale(glm::vec3(1 + swell, 1 + swell, 1));
    }
}

void UICoach::BringIntoView(Card& card, const PanelBox& both, const PanelBox& place, const PanelBox& view) {
    Platform::Camera* camera = Platform::Camera::Main();
    CameraPanInput* pan = camera ? camera->GetComponent<CameraPanInput>() : nullptr;
    const bool still = pan && !pan->Panning() && !card.IsBeingMoved && Rests(card);
    stillFrames = still && stillCard.Get() == &card ? stillFrames + 1 : 0;
    stillCard = &card;
    if (!still || camera->OrthographicSize() <= 0) return;
    // After the card's own panel has framed the card (on the card's first still frame, then
    // the glide there): a few frames on, once the camera stands still.
    if (stillFrames < 3) return;
    const float pixelsPerWorld = camera->PixelRect().w / (2 * camera->OrthographicSize());
    const glm::vec2 glide =
        (glm::vec2(camera->GetTransform().Position()) - glm::vec2(pan->TargetPosition())) * pixelsPerWorld;
    if (glm::length(glide) > 0.5f) return;
    broughtFor = current;
    PanelBox room{view.min + glm::vec2(Margin), view.max - glm::vec2(Margin)};
    // The instruction's panel where it lies against the top or the foot of that view.
    if (const Platform::UiRect* p = panel.Get(); p && p->GetGameObject().ActiveInHierarchy()) {
        if (const std::optional<PanelBox> b = ScreenBox(p->GetGameObject())) {
            if (b->max.y >= room.max.y && b->min.y < room.max.y) room.max.y = std::max(room.min.y, b->min.y - Margin);
            else if (b->min.y <= room.min.y && b->max.y > room.min.y) room.min.y = std::min(room.max.y, b->max.y + Margin);
        }
    }
    // Both when they fit; else the place the card goes, which the finger must see.
    const PanelBox& shown = both.Size().x <= room.Size().x && both.Size().y <= room.Size().y ? both : place;
    const PanelBox ahead{shown.min + glide, shown.max + glide};
    const glm::vec2 shift = ShiftIntoView(ahead, room);
    if (glm::length(shift) > 0.5f) pan->SetPosition(glm::vec2(pan->TargetPosition()) - shift / pixelsPerWorld);
}

std::optional<PanelBox> UICoach::ScreenBox(const Platform::GameObject& object, const Platform::BoxCollider2D* box) const {
    PanelBox b{glm::vec2(1e9f), glm::vec2(-1e9f)};
    auto add = [&](glm::vec2 p) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    };
    if (box) {
        const Platform::Camera* camera = Platform::Camera::Main();
        if (!camera) return std::nullopt;
        const Platform::Bounds bounds = box->GetBounds();
        add(glm::vec2(camera->WorldToScreenPoint(bounds.Min)));
        add(glm::vec2(camera->WorldToScreenPoint(bounds.Max)));
        return b;
    }
    const auto* rect = object.GetComponent<Platform::UiRect>();
    if (!rect) return std::nullopt;
    // A control on a card's panel lies in the world: its corners are seen through a camera.
    const Platform::Canvas* root = nullptr;
    for (const Platform::GameObject* o = &object; o; o = o->GetParent()) {
        if (const auto* found = o->GetComponent<Platform::Canvas>()) root = found;
    }
    const Platform::Camera* camera = root && root->Mode() == Platform::CanvasMode::WorldSpace ? root->GetCamera() : nullptr;
    if (root && root->Mode() == Platform::CanvasMode::WorldSpace && !camera) return std::nullopt;
    for (const glm::vec3& corner : rect->WorldCorners())
        add(camera ? glm::vec2(camera->WorldToScreenPoint(corner)) : glm::vec2(corner));
    return b;
}

void UICoach::PlacePanel(const Step& step, const PanelBox& open, glm::vec2 size) {
    Platform::UiRect* p = panel.Get();
    Platform::TextLabel* label = text.Get();
    if (!p || !label) return;
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // As tall as the lesson needs (a long one shrinks to fit its most), the nudge under it.
    Platform::UiRect& words = *label->Rect();
    words.SetSizeDelta({words.SizeDelta().x, TextMost});
    if (UIFitText* fit = label->GetGameObject().GetComponent<UIFitText>()) fit->Fit();
    const float textHeight = std::clamp(label->PreferredSize().y + 2, 30.0f, TextMost);
    words.SetSizeDelta({words.SizeDelta().x, textHeight});
    float nudgeHeight = 0;
    if (Platform::TextLabel* line = nudge.Get(); line && line->GetGameObject().ActiveSelf()) {
        nudgeHeight = std::clamp(line->PreferredSize().y + 2, 24.0f, 60.0f);
        line->Rect()->SetSizeDelta({line->Rect()->SizeDelta().x, nudgeHeight});
        line->Rect()->SetAnchoredPosition({0, -PanelTop - textHeight - 4});
        nudgeHeight += 4;
    }
    const float height = PanelTop + textHeight + nudgeHeight + PanelGap + PanelButtons;
    // Where the panel covers least of what the lesson points at or talks about: the open spot
    // above all, then what it names; at an edge of the screen where that is as good.
    std::vector<PanelBox> watched;
    const Platform::GameObject* ui = canvas ? canvas->GetGameObject().GetParent() : nullptr;
    for (const std::string& path : step.watch) {
        const Platform::GameObject* o = ui ? ui->Find(path) : nullptr;
        if (!o || !o->ActiveInHierarchy()) continue;
        if (const std::optional<PanelBox> box = ScreenBox(*o)) watched.push_back({box->min / scale, box->max / scale});
    }
    const float margin = 24;
    const float lowest = margin, highest = std::max(lowest, size.y - margin - height);
    const bool any = open.max.x > open.min.x;
    auto cost = [&](float bottom) {
        const PanelBox box{{margin, bottom}, {size.x - margin, bottom + height}};
        float c = any ? 1000 * Overlap(box, open) : 0.0f;
        for (const PanelBox& w : watched) c += 10 * Overlap(box, w);
        // Nearer an edge is better, all else being equal.
        c += std::min(bottom - lowest, highest - bottom) * 0.01f;
        return c;
    };
    float best = highest;
    float bestCost = cost(best);
    for (float y = lowest; y <= highest; y += 8) {
        if (const float c = cost(y); c < bestCost - 1e-3f) {
            best = y;
            bestCost = c;
        }
    }
    if (const float c = cost(highest); c <= bestCost + 1e-3f) best = highest, bestCost = c;
    // The panel stays put unless it now covers more than the best place would.
    if (panelBottom && std::clamp(*panelBottom, lowest, highest) == *panelBottom && cost(*panelBottom) <= bestCost + 1)
        best = *panelBottom;
    panelBottom = best;
    p->SetAnchorMin({0, 0});
    p->SetAnchorMax({1, 0});
    p->SetPivot({0.5f, 0.5f});
    p->SetSizeDelta({-2 * margin, height});
    p->SetAnchoredPosition({0, best + height * 0.5f});
}

void UICoach::PlaceArrow(const PanelBox& around, const Target& target, glm::vec2 size) {
    Platform::Image* image = arrow.Get();
    Platform::Image* sideways = arrowSide.Get();
    if (!image || !sideways) return;
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    const glm::vec2 long_ = image->Rect()->SizeDelta();
    std::optional<PanelBox> panelBox;
    if (const Platform::UiRect* p = panel.Get()) {
        if (const std::optional<PanelBox> b = ScreenBox(p->GetGameObject())) panelBox = PanelBox{b->min / scale, b->max / scale};
    }
    // Words and other controls on the screens under the coach, which the arrow must not lie
    // over: it would seem to point at them.
    std::vector<PanelBox> words;
    auto shownBox = [&](const Platform::GameObject& o) -> std::optional<PanelBox> {
        if (o.IsChildOf(GetGameObject()) || !o.ActiveInHierarchy()) return std::nullopt;
        for (const Platform::GameObject* up = &o; up; up = up->GetParent()) {
            if (const auto* cv = up->GetComponent<Platform::Canvas>(); cv && !cv->Enabled()) return std::nullopt;
        }
        const std::optional<PanelBox> b = ScreenBox(o);
        return b ? std::optional(PanelBox{b->min / scale, b->max / scale}) : std::nullopt;
    };
    for (const Platform::TextLabel* label : GetScene().FindObjectsOfType<Platform::TextLabel>()) {
        if (label->Text().empty()) continue;
        if (const std::optional<PanelBox> b = shownBox(label->GetGameObject())) words.push_back(*b);
    }
    for (const Platform::Button* button : GetScene().FindObjectsOfType<Platform::Button>()) {
        if (&button->GetGameObject() == target.control) continue;
        if (const std::optional<PanelBox> b = shownBox(button->GetGameObject())) words.push_back(*b);
    }
    // On the table the bars are kept clear above all: the arrow is never drawn over them.
    std::vector<PanelBox> bars;
    if (UICardPlacement* placement = target.card ? PanelOf(*target.card) : nullptr) {
        for (const Platform::UiRect* bar : {placement->topBar.Get(), placement->bottomBar.Get()}) {
            if (!bar) continue;
            if (const std::optional<PanelBox> b = shownBox(bar->GetGameObject())) bars.push_back(*b);
        }
    }
    std::optional<PanelBox> card;
    if (target.spot && target.card) {
        if (const std::optional<PanelBox> b = ScreenBox(target.card->GetGameObject(), target.card->Collider()))
            card = PanelBox{b->min / scale, b->max / scale};
    }
    struct Side {
        glm::vec2 centre;
        glm::vec2 extent;
        float degrees;
    };
    const glm::vec2 mid = around.Centre();
    const float gap = 4;
    const Side sides[4] = {
        {{mid.x, around.max.y + gap + long_.y * 0.5f}, long_, 0},
        {{mid.x, around.min.y - gap - long_.y * 0.5f}, long_, 180},
        {{around.min.x - gap - long_.y * 0.5f, mid.y}, {long_.y, long_.x}, 90},
        {{around.max.x + gap + long_.y * 0.5f, mid.y}, {long_.y, long_.x}, -90},
    };
    float bestCost = 1e30f;
    const Side* best = &sides[0];
    for (size_t i = 0; i < 4; ++i) {
        const Side& s = sides[i];
        const PanelBox box{s.centre - s.extent * 0.5f, s.centre + s.extent * 0.5f};
        float c = static_cast<float>(i);
        if (box.min.x < 0 || box.min.y < 0 || box.max.x > size.x || box.max.y > size.y) c += 1e7f;
        if (panelBox) c += 100 * Overlap(box, *panelBox);
        for (const PanelBox& w : words) c += 10 * Overlap(box, w);
        for (const PanelBox& b : bars) c += 100 * Overlap(box, b);
        // Pointing the way the card goes: from where it is, not over it.
        if (card) {
            c += 3 * Overlap(box, *card);
            if (glm::dot(s.centre - mid, card->Centre() - mid) > 0) c -= 8;
        }
        if (c < bestCost) {
            bestCost = c;
            best = &s;
        }
    }
    // Upright or sideways: a half turn points either picture the other way.
    const bool upright = best->degrees == 0 || best->degrees == 180;
    Platform::Image* shown = upright ? image : sideways;
    image->GetGameObject().SetActive(upright);
    sideways->GetGameObject().SetActive(!upright);
    shown->Rect()->SetAnchoredPosition(best->centre);
    const float turn = best->degrees == 0 || best->degrees == 90 ? 0.0f : 180.0f;
    shown->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0, 0, 1)));
}

}  // namespace Bagwright
