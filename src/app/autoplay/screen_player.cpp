/*
 * Plays a whole game through its screens with taps and drags. Play loops: it checks whether to
 * end, then lets Act hand the shown screen to its handler, which asks the bot in choices what to
 * do and carries it out through the robot. A handler does a small piece per pass and remembers
 * which question it has asked, so the bot decides once while the taps for that decision spread
 * over several passes. Progress sums up the game as text, and a text that stays the same too long
 * ends the run as stuck. Robot calls can run frames, so cards and panels are looked up again after
 * them.
 */
#include "app/autoplay/screen_player.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/robot/scene_queries.h"
#include "game/data/board.h"
#include "game/data/player.h"
#include "game/flow/board_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/scene/screen_paths.h"
#include "game/screens/ui_card_placement.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_scoring_screen.h"
#include "game/screens/ui_total_scoreboard.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "game/screens/ui_squire_selection_squire.h"
#include "game/tableau/active_player.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/card.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/input/input.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/input/input_collector.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_hit_test.h"

namespace Bagwright {

namespace {

// These are looked up as text at run time, so renaming an object in the scene breaks them without
// any error from the build.
constexpr const char* SquireContinue = "UI/SquireSelectScreen/ContinueButton";
constexpr const char* SquireCarousel = "UI/SquireSelectScreen/Carousel";
constexpr const char* SquireRow = "UI/SquireSelectScreen/Carousel/Viewport/Row";
constexpr const char* QuestRows = "UI/QuestListScreen/QuestList/Viewport/Content";
constexpr const char* QuestList = "UI/QuestListScreen/QuestList";

GameManager* Flow() { return GameManager::Instance(); }

int ActiveIndex() {
    TurnManager* turns = TurnManager::Instance();
    return turns ? turns->ActivePlayerIndex() : -1;
}

// Gives -1 without a board or deck, which keeps that case apart from an empty deck's 0 in the
// texts built from it.
int DeckCount() {
    BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    return board && board->Deck ? board->Deck->Count() : -1;
}

// A selection that is not a card gives null, the same as no selection at all.
Card* HeldCard() {
    SelectionManager* selection = SelectionManager::Instance();
    return selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
}

// Falls back to 1 for a missing grid or a pitch that is not positive, because PoseOf divides by
// the result.
float PitchOf(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    const float pitch = grid ? grid->Pitch() : 0.0f;
    return pitch > 0 ? pitch : 1.0f;
}

glm::vec2 OffsetOf(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    return grid ? grid->Offset : glm::vec2(0);
}

// Where the card's centre lies when it rests on the pose's lattice point at its present turn.
glm::vec3 WorldOf(const Card& card, const Pose& pose) {
    // The offset is in lattice units, so it is added before scaling: with pitch 2 and offset (0.5,
    // 0), the pose point (3, 1) lies at (7, 2).
    const glm::vec2 at = (glm::vec2(float(pose.x), float(pose.y)) + OffsetOf(card)) * PitchOf(card);
    return {at.x, at.y, card.GetTransform().Position().z};
}

bool AtBottom(const Card& card) {
    const CardOrientation* orientation = card.GetComponent<CardOrientation>();
    return orientation && orientation->Layer() == 0;
}

// A card without an order to lie in counts as on top. A missing orientation also leaves the order
// null, so the second test never reads through it.
bool AtTop(const Card& card) {
    const CardOrientation* orientation = card.GetComponent<CardOrientation>();
    const InventoryOrder* order = orientation ? orientation->FindOrder() : nullptr;
    return !order || orientation->Layer() == order->Layers() - 1;
}

// Compares the place with the grid's goal in x and y, leaving depth out; a card without a grid has
// nowhere to travel to and counts as resting.
bool Rests(const Card& card) {
    const CardGrid* grid = card.GetComponent<CardGrid>();
    if (!grid) return true;
    return glm::distance(glm::vec2(card.GetTransform().Position()), glm::vec2(grid->Goal())) < 1e-4f;
}

// The pose a card shows now, read off its turn, lattice point and layer.
Pose PoseOf(const Card& card) {
    // The inverse of WorldOf: (7, 2) divided by pitch 2, less offset (0.5, 0), gives (3, 1).
    // Rounding takes up the small error left by a card that has nearly reached its point.
    const glm::vec2 lattice = glm::vec2(card.GetTransform().Position()) / PitchOf(card) - OffsetOf(card);
    // A card that is the sole layer is at the bottom and the top at once, and is reported as not
    // at the bottom.
    return {static_cast<int>(std::lround(lattice.x)), static_cast<int>(std::lround(lattice.y)), card.QuarterTurns(),
            AtBottom(card) && !AtTop(card)};
}

UICardPlacement* PanelOf(Card& card) { return card.GetGameObject().GetComponentInChildren<UICardPlacement>(true); }

// An empty reference gives null, which Ready and BringIntoView both answer with false, so callers
// can pass the result straight on.
Platform::GameObject* ObjectOf(const Platform::Ref<Platform::Button>& button) {
    Platform::Button* b = button.Get();
    return b ? &b->GetGameObject() : nullptr;
}

}  // namespace

// The parameter has been moved from by the time choices is built, hence this->settings. Members
// are built in the order the class declares them, so settings must be declared before choices.
ScreenPlayer::ScreenPlayer(Robot& robot, ScreenPlayerSettings settings)
    : robot(robot), settings(std::move(settings)), choices(this->settings.bot) {}

// Ends in one of three ways: stopped by the caller's condition, finished at game over, or stuck
// with a screen and a reason. The limits are tested between acts, and an act may run many frames,
// so the frame count can pass maxFrames somewhat.
ScreenPlayerResult ScreenPlayer::Play() {
    ScreenPlayerResult result;
    const int start = robot.FramesStepped();
    std::string last = Progress();
    int lastChange = start;
    while (true) {
        const int now = robot.FramesStepped();
        result.frames = now - start;
        // Tested first, so a condition that comes true on the very frame the game ends gives a
        // stopped result without scores.
        if (settings.stopWhen && settings.stopWhen()) {
            result.stopped = true;
            return result;
        }
        // Scores are listed in the board's player order. If the board or the score manager is gone
        // the run still counts as finished, with an empty list.
        if (GameManager* game = Flow(); game && game->State() == GameState::GameOver) {
            ScoreManager* scores = ScoreManager::Instance();
            BoardManager* boards = BoardManager::Instance();
            const Data::Board* board = boards ? boards->Board() : nullptr;
            if (board && board->Players && scores) {
                for (const auto& player : *board->Players) result.scores.push_back(scores->GetPlayerScore(*player).Total());
            }
            result.finished = true;
            result.continued = continued;
            return result;
        }
        if (!choices.Stats().stuck.empty() || now - lastChange > settings.stallFrames || result.frames > settings.maxFrames) {
            result.stuckScreen = robot.ShownScreen();
            // The bot's own reason comes first, then the last refusal a handler noted, and the
            // bare stall text when neither was left.
            result.why = !choices.Stats().stuck.empty() ? choices.Stats().stuck
                         : !why.empty()                  ? why
                                                         : "nothing changed for " + std::to_string(now - lastChange) + " frames";
            return result;
        }
        // When Act gives false the game is granted one frame, so whatever the screen waits for can
        // happen. Without it the frame count would stand still and the stall limit could not be
        // reached.
        if (!Act()) robot.Step();
        const std::string progress = Progress();
        if (progress != last) {
            last = progress;
            // Counted from after the act, so the frames a long drag took are not held against the
            // next one. The noted reason goes too, since it belonged to a hindrance now past.
            lastChange = robot.FramesStepped();
            why.clear();
        }
    }
}

// Whatever is absent from this text does not count as progress: zooming and panning alone, for
// instance, will not hold off the stall limit. A new kind of slow but healthy activity needs its
// own part here, as the scoring reveal has.
std::string ScreenPlayer::Progress() const {
    std::string p = ShownScreen();
    if (GameManager* game = Flow()) p += "|" + std::to_string(static_cast<int>(game->State()));
    p += "|" + std::to_string(ActiveIndex()) + "|" + std::to_string(DeckCount());
    if (const Data::Player* player = ActivePlayer())
        p += "|" + std::to_string(player->Squires.size()) + "|" + std::to_string(player->CardsInBag().size());
    // A long reveal is a game going on: its count moves.
    const Platform::GameObject* scoringRoot = robot.Find("UI/ScoringScreen");
    if (const UIScoringScreen* scoring = scoringRoot ? scoringRoot->GetComponent<UIScoringScreen>() : nullptr;
        scoring && scoring->Revealing() && scoring->scoreboard)
        p += "|reveal " + std::to_string(scoring->scoreboard->DisplayedValue());
    // An unlocked card named Fox at (2, -1), turned once and not at the bottom, adds
    // "|FoxU2,-1,1t", so a turn, a move, a change of layer or the lock each show.
    if (const Card* card = HeldCard()) {
        const Pose pose = PoseOf(*card);
        p += "|" + card->GetName() + (card->IsLocked() ? "L" : "U") + std::to_string(pose.x) + "," +
             std::to_string(pose.y) + "," + std::to_string(pose.turns) + (pose.bottom ? "b" : "t");
    }
    return p;
}

std::string ScreenPlayer::ShownScreen() const {
    UIScreensManager* screens = UIScreensManager::Instance();
    const Platform::Canvas* shown = screens ? screens->CurrentScreen() : nullptr;
    return shown ? shown->GetGameObject().GetName() : std::string();
}

// The query explains in words why an object cannot be pressed; an empty answer means that it can.
bool ScreenPlayer::Ready(const Platform::GameObject* object) const {
    return object && SceneQueries::WhyNotInteractable(robot.Scene(), *object).empty();
}

// Refuses quietly, for controls that may simply not be ready yet. Press is the variant that also
// records a reason for Play to report.
bool ScreenPlayer::TapWhenReady(const Platform::GameObject* object) {
    if (!Ready(object)) return false;
    const std::optional<glm::vec2> at = SceneQueries::CenterOf(*object);
    if (!at) return false;
    robot.Tap(*at);
    return true;
}

bool ScreenPlayer::TapWhenReady(const std::string& path) { return TapWhenReady(robot.Find(path)); }

bool ScreenPlayer::Press(const std::string& path) {
    const Platform::GameObject* object = robot.Find(path);
    if (TapWhenReady(object)) return true;
    why = path + (object ? " cannot be pressed: " + SceneQueries::WhyNotInteractable(robot.Scene(), *object)
                         : " is not in the scene");
    return false;
}

// Does at most one handler's work and tells whether it acted. The handlers return false both while
// waiting and when blocked; the difference is whether why was filled in.
bool ScreenPlayer::Act() {
    const std::string screen = ShownScreen();
    // Help and information panels that a tap may have opened are closed again.
    for (const char* close : {"UI/InfoModal/CloseButton", "UI/SquireInfoModal/CloseButton"}) {
        if (TapWhenReady(close)) return true;
    }
    if (screen == "TitleScreen") return OnTitle();
    // OnTitle clears resume, so the way back is taken when play meets this question before it has
    // been at the title.
    if (screen == "NewGameQuestion")
        return Press(settings.resume ? Paths::NewGameQuestion::Back : Paths::NewGameQuestion::NewGame);
    if (screen == "PlayerCountScreen")
        return Press(Paths::PlayerCount::Players(settings.bot.players));
    if (screen == "DeckSelectScreen") {
        using Selection = BoardWizard::DeckSelection;
        return Press(settings.bot.decks == Selection::Bagwright     ? Paths::Decks::Base
                     : settings.bot.decks == Selection::Glimmerfall ? Paths::Decks::Expansion
                                                                    : Paths::Decks::Both);
    }
    if (screen == "StackingScreen")
        return Press(settings.bot.stacking ? Paths::Stacking::Two : Paths::Stacking::Single);
    if (screen == "ConfirmScreen") return Press(Paths::Summary::Start);
    if (screen == "QuestListScreen") return OnQuestList();
    if (screen == "QuestInfoScreen") return Press("UI/QuestInfoScreen/StartQuestButton");
    if (screen == "StartTurnScreen") return Press("UI/StartTurnScreen/StartTurnButton");
    if (screen == "SquireSelectScreen") return OnSquireSelect();
    if (screen == "StoryScreen") return OnStory();
    if (screen == "DrawNextStoryScreen") return OnDraw();
    if (screen == "TableauScreen") return OnTableau();
    if (screen == "MorphRuneScreen") return OnMorphRune();
    if (screen == "ScoringScreen") {
        // The points are watched as they count up before the game goes on.
        const Platform::GameObject* root = robot.Find("UI/ScoringScreen");
        const UIScoringScreen* scoring = root ? root->GetComponent<UIScoringScreen>() : nullptr;
        // Returning false lets Play step frame by frame, while the moving count in Progress keeps
        // a long reveal from looking like a stall.
        if (scoring && scoring->Revealing()) return false;
        return Press("UI/ScoringScreen/ContinueButton");
    }
    if (screen == "ViewBagScreen") return Press("UI/ViewBagScreen/BackButton");
    // An unknown screen does not end the run at once: it may pass by itself, and if it stays, this
    // reason is reported at the stall limit.
    why = screen.empty() ? "no screen is shown" : "the screen \"" + screen + "\" offers nothing the robot knows";
    return false;
}

// ---- Before the game ---------------------------------------------------------------------

bool ScreenPlayer::OnTitle() {
    // The title again after Continue: the save was refused and set aside, and a new game follows.
    continued = false;
    // Resume is cleared on both paths below, so Continue gets one try, and a later return to the
    // title starts a new game.
    if (settings.resume) {
        if (TapWhenReady(Paths::Title::Continue)) {
            continued = true;
            settings.resume = false;
            return true;
        }
        // No game to go on with: a new one, as the flags ask.
        settings.resume = false;
    }
    return TapWhenReady(settings.bot.quest ? Paths::Title::Campaign
                                           : Paths::Title::SingleGame);
}

bool ScreenPlayer::OnQuestList() {
    const Data::Quest* quest = settings.bot.quest.Get();
    // Without a quest in the settings there is nothing to pick here, so the player goes back.
    if (!quest) return TapWhenReady("UI/QuestListScreen/BackButton");
    const std::string row = std::string(QuestRows) + "/" + quest->GetName();
    if (TapWhenReady(row)) return true;
    const Platform::GameObject* target = robot.Find(row);
    const Platform::GameObject* list = robot.Find(QuestList);
    if (!target || !list) {
        why = "the quest list has no row for \"" + quest->GetName() + "\"";
        return false;
    }
    // A row out of sight: the list is pushed up (or down) by a finger, a row's height at a time.
    const std::optional<glm::vec2> at = SceneQueries::CenterOf(*target);
    const std::optional<glm::vec2> middle = SceneQueries::CenterOf(*list);
    if (!at || !middle) return false;
    // For a row at y 900 and a list centred on 500 the difference of -400 is cut to -160, so the
    // finger moves from 500 to 340. Later passes repeat this until the row itself can be tapped.
    const float step = std::clamp(middle->y - at->y, -160.0f, 160.0f);
    robot.Drag(*middle, *middle + glm::vec2(0, step), 12);
    robot.Step(20);
    return true;
}

bool ScreenPlayer::OnSquireSelect() {
    const Data::Player* player = ActivePlayer();
    if (!player) return false;
    const std::string ask = std::to_string(ActiveIndex()) + "/" + std::to_string(player->Squires.size());
    // The carousel offers a choice once its spin has stopped: then the bot says whom to recruit.
    Platform::GameObject* next = robot.Find(SquireContinue);
    if (!Ready(next)) return false;
    // The key joins player and squire count, such as "0/2". It stays the same while the carousel
    // is dragged over several passes, and recruiting changes the count, which makes the next
    // choice a new question.
    if (squireAskedFor != ask) {
        squireAskedFor = ask;
        squireWanted = choices.SquireToRecruit();
        if (!squireWanted) return false;
    }
    const Platform::GameObject* root = robot.Find("UI/SquireSelectScreen");
    const UISquireSelectionScreen* screen = root ? root->GetComponent<UISquireSelectionScreen>() : nullptr;
    const Data::Squire* shown = screen ? screen->SelectedSquire() : nullptr;
    if (shown == squireWanted) return TapWhenReady(next);

    // The nearest portrait of the wanted squire is brought to the middle by a slow drag of the
    // carousel, held still before the finger lifts so that it does not glide on.
    Platform::GameObject* row = robot.Find(SquireRow);
    Platform::GameObject* carousel = robot.Find(SquireCarousel);
    const std::optional<glm::vec2> middle = carousel ? SceneQueries::CenterOf(*carousel) : std::nullopt;
    if (!row || !middle) return false;
    std::optional<glm::vec2> best;
    // The row may show the same squire more than once, so the portrait with the least sideways
    // distance from the middle is taken, which keeps the drag short.
    for (Platform::GameObject* portrait : row->GetChildren()) {
        const auto* entry = portrait->GetComponentInChildren<UISquireSelectionSquire>(true);
        if (!entry || entry->Squire.Get() != squireWanted) continue;
        const std::optional<glm::vec2> at = SceneQueries::CenterOf(*portrait);
        if (at && (!best || std::abs(at->x - middle->x) < std::abs(best->x - middle->x))) best = at;
    }
    if (!best) {
        why = "the carousel shows no portrait of " + squireWanted->GetName();
        return false;
    }
    // A portrait at x 900 with the middle at 540 gives a shift of -360, made in 30 steps of 12
    // pixels, one per frame. Short shifts still take 8 steps.
    const glm::vec2 shift{middle->x - best->x, 0};
    const int steps = std::max(8, static_cast<int>(std::abs(shift.x) / 12));
    robot.Press(*middle);
    robot.Step();
    for (int i = 1; i <= steps; ++i) {
        // Each position is worked out from the starting point rather than added to the last, so
        // the final step lands on the full shift without gathered rounding error.
        robot.MoveTo(*middle + shift * (float(i) / float(steps)));
        robot.Step();
    }
    robot.Step(6);
    robot.Release(*middle + shift);
    robot.Step();
    // How the wait ended is not looked at: the next pass compares the middle squire with the
    // wanted one and drags again if they differ.
    robot.WaitUntil("the carousel to rest", [&] { return Ready(robot.Find(SquireContinue)); }, 600);
    return true;
}

// ---- A turn ------------------------------------------------------------------------------

bool ScreenPlayer::OnStory() {
    // The screen may be shown while the flow is in another state; the bot is not asked until both
    // agree.
    if (!Flow() || Flow()->State() != GameState::Story) return false;
    // The screen is ready once a way out of it can be pressed.
    if (!Ready(robot.Find("UI/StoryScreen/PassButton"))) return false;
    const std::string ask = std::to_string(ActiveIndex()) + "/" + std::to_string(DeckCount());
    // Player and deck count name the decision, so the answer is kept while the option and then the
    // pile are tapped on separate passes. A new decision also forgets the earlier option tap.
    if (storyAskedFor != ask) {
        storyAskedFor = ask;
        story = choices.FaceStory();
        optionTapped = false;
    }
    if (!story.take) return TapWhenReady("UI/StoryScreen/PassButton");
    // The option first, which opens the piles, then the pile.
    if (!optionTapped) {
        // The bot counts options from 0 and the scene's names from 1, so option 0 is "Option1".
        const std::string option = "UI/StoryScreen/Option" + std::to_string(story.option + 1) + "/Button";
        if (!TapWhenReady(option)) {
            why = "the option the bot chose cannot be pressed";
            return false;
        }
        // Remembered so that the next pass goes on to the pile instead of tapping the option
        // again.
        optionTapped = true;
        robot.Step(2);
        return true;
    }
    if (TapWhenReady(story.pile == 0 ? "UI/StoryScreen/LeftPile" : "UI/StoryScreen/RightPile")) return true;
    why = "the pile the bot chose cannot be pressed";
    return false;
}

bool ScreenPlayer::OnDraw() {
    const std::string ask = std::to_string(ActiveIndex()) + "/" + std::to_string(DeckCount());
    if (drawAskedFor != ask) {
        drawAskedFor = ask;
        pileWanted = choices.PileToCover();
    }
    // With one pile empty the screen sends the card there itself; otherwise the bot's pile.
    if (pileWanted >= 0 && TapWhenReady(pileWanted == 0 ? "UI/DrawNextStoryScreen/LeftPile"
                                                        : "UI/DrawNextStoryScreen/RightPile")) {
        pileWanted = -1;  // once sent, the card is not sent again
        robot.Step(2);
        return true;
    }
    // Reached once the card has been sent, or when the wanted pile cannot be pressed; the button's
    // own readiness decides whether the turn can end now.
    return TapWhenReady("UI/DrawNextStoryScreen/EndTurnButton");
}

// Works in stages over several passes: bring the panel into view, ask the bot for a pose, lay the
// card there, confirm it, and end the turn once the card is locked. Each pass reads the stage from
// the card itself, so a step that fell short is simply tried again.
bool ScreenPlayer::OnTableau() {
    Card* card = HeldCard();
    if (!card || !Flow() || Flow()->State() != GameState::CardPlacement) return false;
    UICardPlacement* panel = PanelOf(*card);
    if (card->IsLocked()) return Press("UI/TableauScreen/BottomBar/EndTurnButton");
    if (!panel || !Rests(*card)) return false;
    // The panel around the card may lie past the screen's edge or under a bar.
    if (!BringIntoView(ObjectOf(panel->RotateCWButton))) return false;
    // Bringing it into view ran frames: what the finger works on is looked up again.
    card = HeldCard();
    panel = card ? PanelOf(*card) : nullptr;
    // Frames have run and the card is no longer as it was, so this pass ends here and the next one
    // starts from a fresh look.
    if (!card || !panel || card->IsLocked()) return true;
    // Remembers which card the bot has been asked about, so the trial happens once per card.
    if (cardPosed.Get() != card) {
        // The bot tries the card where it would lie; it is then put back as it came, for the
        // finger to lay it. The next look finds it there.
        const glm::vec3 position = card->GetTransform().Position();
        const int quarters = card->QuarterTurns();
        const bool top = AtTop(*card);
        cardPosed = card;
        if (!choices.PoseCard(*card, poseWanted)) return false;
        CardOrientation* orientation = card->GetComponent<CardOrientation>();
        // Four turns pass through every quarter, so the old one is met on the way; the bound also
        // ends the loop should the number never match.
        for (int i = 0; orientation && i < 4 && card->QuarterTurns() != quarters; ++i) orientation->Rotate(-1);
        if (orientation && top && !AtTop(*card)) orientation->MoveToTop();
        // Set after the turning, so that any shift the trial or the turns gave the card is undone.
        card->GetTransform().SetPosition(position);
        if (CardGrid* grid = card->GetComponent<CardGrid>()) grid->Snap();
        robot.Step();
        return true;
    }
    // Confirming waits until point, turn and layer all match the wanted pose, as read from the
    // card and not assumed from the presses made.
    if (PoseOf(*card) != poseWanted) return LayCard(Platform::Ref<Card>(card), poseWanted);
    if (!BringIntoView(ObjectOf(panel->ConfirmButton))) return false;
    card = HeldCard();
    panel = card ? PanelOf(*card) : nullptr;
    return panel && TapWhenReady(ObjectOf(panel->ConfirmButton));
}

// The turn comes before the drag because WorldOf uses the card's offset at its present turn: a
// target worked out earlier could be the wrong point. The layer is set last, with the card in
// place. A false return leaves the rest to a later pass.
bool ScreenPlayer::LayCard(const Platform::Ref<Card>& card, const Pose& pose) {
    // Every wait may change the table: the card and its panel are looked up again after each.
    auto panel = [&]() -> UICardPlacement* { return card ? PanelOf(*card) : nullptr; };
    // Takes a member pointer instead of a button, so that the button is found on the present panel
    // at each use, even after bringing it into view has run frames.
    auto button = [&](Platform::Ref<Platform::Button> UICardPlacement::*which) -> Platform::GameObject* {
        UICardPlacement* p = panel();
        return p ? ObjectOf(p->*which) : nullptr;
    };
    auto press = [&](Platform::Ref<Platform::Button> UICardPlacement::*which, const char* what) {
        if (BringIntoView(button(which)) && TapWhenReady(button(which))) return true;
        why = std::string("the ") + what + " button cannot be pressed";
        return false;
    };
    // Turning goes one way only; a card can be at most three quarters off, so four presses are
    // enough to come round to any turn.
    for (int i = 0; i < 4 && card && card->QuarterTurns() != pose.turns; ++i) {
        if (!press(&UICardPlacement::RotateCWButton, "turn")) return false;
        robot.WaitUntil("the card to rest after its turn", [&] { return !card || Rests(*card); }, 120);
    }
    if (!card) return false;
    // A card already on its point is not picked up again.
    if (glm::distance(glm::vec2(card->GetTransform().Position()), glm::vec2(WorldOf(*card, pose))) > 1e-4f &&
        !DragCardTo(card, WorldOf(*card, pose)))
        return false;
    if (!card) return false;
    // One press per call: if the card is still not at the bottom, OnTableau finds the pose unequal
    // and calls again.
    if (pose.bottom && !AtBottom(*card) && !press(&UICardPlacement::LayerDownButton, "layer")) return false;
    if (card && !pose.bottom && !AtTop(*card) && !press(&UICardPlacement::LayerUpButton, "layer")) return false;
    robot.Step(2);
    return true;
}

// A camera without the pan component has no target to glide to and counts as resting. Depth is
// left out of the distance.
bool ScreenPlayer::CameraAtRest() const {
    const Platform::GameObject* cameraObject = robot.Find("Main Camera");
    const CameraPanInput* pan = cameraObject ? cameraObject->GetComponent<CameraPanInput>() : nullptr;
    if (!pan) return true;
    return glm::distance(glm::vec2(cameraObject->GetTransform().Position()), glm::vec2(pan->TargetPosition())) < 1e-2f;
}

// Turns the wheel one notch and tells whether the view grew. False means that zooming brings
// nothing more, which is how BringIntoView and SeeOnTable know to stop relying on it.
bool ScreenPlayer::ZoomOut() {
    const Platform::GameObject* cameraObject = robot.Find("Main Camera");
    const Platform::Camera* camera = cameraObject ? cameraObject->GetComponent<Platform::Camera>() : nullptr;
    if (!camera) return false;
    const float before = camera->OrthographicSize();
    // The pointer is moved to mid-screen first, so the wheel does not act wherever the last touch
    // ended.
    robot.Collector().MouseMove({float(Platform::Screen::Width()) / 2, float(Platform::Screen::Height()) / 2});
    robot.Collector().MouseWheel({0, -1});
    robot.Step(2);
    return camera->OrthographicSize() != before;
}

bool ScreenPlayer::BringIntoView(const Platform::GameObject* object) {
    if (!object) return false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string hidden = SceneQueries::WhyNotInteractable(robot.Scene(), *object);
        if (hidden.empty()) return true;
        // This depends on the exact wording of the reasons given by SceneQueries: change those
        // phrases there and hidden controls are no longer zoomed or panned to.
        const bool outOfSight = hidden.find("off the screen") != std::string::npos ||
                                hidden.find("lies over it") != std::string::npos;
        if (!outOfSight) return false;  // not yet: it may be waiting for the rules
        // Zooming is tried first and repeated while it helps; panning begins when the view is as
        // wide as it gets.
        if (ZoomOut()) continue;
        if (!PanToward(*object)) {
            why = "no way to bring " + SceneQueries::PathOf(*object) + " into view: " + hidden;
            return false;
        }
    }
    // The last attempt may have succeeded, and the loop ends without looking again.
    return SceneQueries::WhyNotInteractable(robot.Scene(), *object).empty();
}

bool ScreenPlayer::PanToward(const Platform::GameObject& object) {
    const Platform::GameObject* cameraObject = robot.Find("Main Camera");
    const CameraPanInput* pan = cameraObject ? cameraObject->GetComponent<CameraPanInput>() : nullptr;
    const Platform::Camera* camera = Platform::Camera::Main();
    const std::optional<glm::vec2> at = SceneQueries::CenterOf(object);
    if (!pan || !camera || !at) return false;
    const float width = float(Platform::Screen::Width());
    const float height = float(Platform::Screen::Height());
    // The stroke leads from the object to the screen's middle, at most 240 pixels long: on an 800
    // by 600 screen an object at (900, 300) gives (-500, 0), cut to (-240, 0).
    glm::vec2 toward = glm::vec2(width / 2, height / 2) - *at;
    if (glm::length(toward) > 240) toward *= 240 / glm::length(toward);
    auto onScreen = [&](glm::vec2 p) { return p.x > 8 && p.x < width - 8 && p.y > 8 && p.y < height - 8; };
    // The finger lands on bare table: no control there, no card within reach of the touch. A
    // full table leaves little bare, so shorter strokes are tried too.
    for (float scale : {1.0f, 0.5f, 0.25f}) {
        const glm::vec2 shift = toward * scale;
        // Starting points are tried on a 16 pixel grid, and the first that fits is used; the
        // shorter strokes get their turn when no point fits the longer one.
        for (float y = 12; y < height - 12; y += 16) {
            for (float x = 12; x < width - 12; x += 16) {
                const glm::vec2 p{x, y};
                // The stroke must also end on the screen, and a control under the finger would
                // take the press in place of the table.
                if (!onScreen(p + shift) || Platform::UiHitTest::At(robot.Scene(), p)) continue;
                const glm::vec3 world = camera->ScreenToWorldPoint({p.x, p.y, 0});
                // The reach tested is 0.1 wider than the pan input's own, so a spot just beside a
                // card, where the pan might be refused, is passed over.
                if (Platform::Physics2D::OverlapCircle({world.x, world.y}, pan->overlapRadius + 0.1f,
                                                       Platform::ContactFilter(pan->blockingLayers)))
                    continue;
                constexpr int steps = 12;
                robot.Press(p);
                robot.Step();
                for (int i = 1; i <= steps; ++i) {
                    robot.MoveTo(p + shift * (float(i) / float(steps)));
                    robot.Step();
                }
                robot.Step(4);
                robot.Release(p + shift);
                robot.Step(30);  // the glide comes to rest
                // True says that a stroke was made, not that the object is now in view; callers
                // check again.
                return true;
            }
        }
    }
    return false;
}

// Zooms out until the points lie at least 24 pixels inside the screen, or until it cannot. It
// reports nothing, so DragCardTo must still cope with points that stayed out of reach.
void ScreenPlayer::SeeOnTable(const std::vector<glm::vec3>& points) {
    const float width = float(Platform::Screen::Width());
    const float height = float(Platform::Screen::Height());
    auto allInView = [&] {
        for (const glm::vec3& p : points) {
            const std::optional<glm::vec2> at = robot.WorldToScreen(p);
            if (!at || at->x < 24 || at->x > width - 24 || at->y < 24 || at->y > height - 24) return false;
        }
        return true;
    };
    for (int i = 0; i < 12 && !allInView(); ++i) {
        if (!ZoomOut()) break;  // as wide as it goes
    }
}

bool ScreenPlayer::DragCardTo(const Platform::Ref<Card>& card, glm::vec3 world) {
    for (int attempt = 0; attempt < 4 && card; ++attempt) {
        const glm::vec3 from = card->GetTransform().Position();
        // Both ends of the drag must be on the screen, and zooming has to come before any screen
        // position is taken, as it would make them stale.
        SeeOnTable({from, world});
        // A grab point on the card that no control lies over.
        std::optional<glm::vec2> grab;
        // The centre is tried first, then points 0.6 world units around it, for when the card's
        // own panel or a bar covers the middle.
        for (glm::vec2 nudge : {glm::vec2(0, 0), glm::vec2(0, 0.6f), glm::vec2(0, -0.6f), glm::vec2(0.6f, 0),
                                glm::vec2(-0.6f, 0), glm::vec2(0.6f, 0.6f), glm::vec2(-0.6f, -0.6f)}) {
            const std::optional<glm::vec2> at = robot.WorldToScreen(from + glm::vec3(nudge, 0));
            if (at && !Platform::UiHitTest::At(robot.Scene(), *at)) {
                grab = at;
                break;
            }
        }
        const std::optional<glm::vec2> fromScreen = robot.WorldToScreen(from);
        const std::optional<glm::vec2> toScreen = robot.WorldToScreen(world);
        // After the pan the screen positions above are out of date, so a new attempt works them
        // all out again; the pan uses up one of the four.
        if (!grab && PanToward(card->GetGameObject())) continue;  // the card lay under a bar
        if (!grab || !fromScreen || !toScreen) {
            why = "no part of the card can be taken by a finger";
            return false;
        }
        // The finger moves by the same amount as the card's centre, wherever it took hold: grabbed
        // at (410, 260), with the centre going from (400, 300) to (600, 300), it ends at (610,
        // 260).
        const glm::vec2 to = *grab + (*toScreen - *fromScreen);
        robot.Drag(*grab, to, 12, 0, 2);
        robot.WaitUntil("the card to rest", [&] { return !card || Rests(*card); }, 120);
        // A card that settled elsewhere is dragged again from where it now lies.
        if (card && glm::distance(glm::vec2(card->GetTransform().Position()), glm::vec2(world)) < 1e-3f) return true;
    }
    why = "the card would not come to rest where it was dragged";
    return false;
}

// ---- The end -----------------------------------------------------------------------------

bool ScreenPlayer::OnMorphRune() {
    const Platform::GameObject* root = robot.Find("UI/MorphRuneScreen");
    const UIMorphRuneScreen* screen = root ? root->GetComponent<UIMorphRuneScreen>() : nullptr;
    if (!screen) return false;
    std::vector<UISetMorphRuneButton*> entries;
    // The list is gathered anew on each pass, and elements without an item or a rune are left out.
    for (const auto& element : screen->ListElements()) {
        UISetMorphRuneButton* entry = element ? element->GetComponent<UISetMorphRuneButton>() : nullptr;
        if (entry && entry->EntryItem() && entry->Rune()) entries.push_back(entry);
    }
    if (entries.empty()) return TapWhenReady("UI/MorphRuneScreen/Head/DoneButton");
    Item* rune = entries.front()->Rune();
    // The bot is asked once per rune, and its answer is kept until the entry can be tapped.
    if (runeAskedFor.Get() != rune) {
        // The rune is looked at before it is chosen for: the camera comes to rest on it first.
        if (!Ready(&entries.front()->GetGameObject()) || !CameraAtRest()) return false;
        runeAskedFor = rune;
        std::vector<const Data::Item*> items;
        for (const UISetMorphRuneButton* entry : entries) items.push_back(entry->EntryItem());
        // Each entry adds one item in the same order, so the bot's index into items also serves
        // for entries.
        const int pick = choices.MorphRuneEntry(*rune, items, entries.front()->morphRuneData.Get());
        // The object is kept rather than the index, which could point to another entry once the
        // list is gathered again. A negative pick means no entry, which leads on to the done
        // button.
        runeEntryWanted = pick >= 0 ? &entries[static_cast<size_t>(pick)]->GetGameObject() : nullptr;
    }
    if (Platform::GameObject* entry = runeEntryWanted.Get(); entry && TapWhenReady(entry)) {
        // Forgotten once tapped, so that a further pass with the same rune goes to the done button
        // instead of tapping again.
        runeEntryWanted.Reset();
        robot.Step(2);
        return true;
    }
    // The chosen entry exists but cannot be pressed yet: wait for it, as pressing done now would
    // skip the bot's choice.
    if (runeEntryWanted.Get()) return false;
    return TapWhenReady("UI/MorphRuneScreen/Head/DoneButton");
}

}  // namespace Bagwright
