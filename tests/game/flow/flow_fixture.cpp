/*
 * Builds a complete game scene from the test content and drives it by setting states and clicking
 * controls, as the screens would. The constructor resets the shared time, random, preference and
 * wizard state, loads the scene and runs one frame, which leaves the game in Setup. A test then
 * starts an ordinary or quest game, after which Answer makes the move that the current state calls
 * for and PlayUntil repeats it up to a limit. The managers are looked up through their Instance
 * accessors on each call, while the content and the scene belong to the fixture.
 */
#include "flow_fixture.h"

#include <iostream>
#include <sstream>

#include "game/content/check_content.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_start_turn.h"
#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/selection_manager.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"
#include "platform/loop/time.h"

namespace FlowTest {

using Bagwright::GameState;

namespace {
// Gives null both when nothing is selected and when the selection is not a card, so callers have
// to test the result.
Bagwright::Card* SelectedCard() {
    return dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current());
}
}  // namespace

FlowFixture::FlowFixture() {
    Platform::Time::Reset();
    // A fixed seed keeps the random sequence the same from run to run, so tests can rely on how a
    // game unfolds.
    Platform::Random::Seed(5);
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>());
    // The wizard is not part of the scene, so choices left by an earlier test would otherwise
    // carry over into this one.
    Bagwright::BoardWizard::Reset();
    std::ostringstream errors;
    content = Bagwright::LoadContentOrReport(PM_SOURCE_DIR "/tests/game/content/fixtures", errors);
    if (!content) std::cerr << errors.str();
    Bagwright::GameSceneNames names;
    names.baseDeck = "Base Deck";
    names.expansionDeck = "Glimmerfall Deck";
    names.snapDistance = "Snap Distance";
    names.teamEffort = {"Bram", "Wren"};
    std::vector<std::string> missing;
    // Names that cannot be resolved are collected and printed, and construction carries on.
    sceneContent = Bagwright::ResolveGameScene(*content, names, missing);
    for (const std::string& m : missing) std::cerr << m << "\n";
    scene = std::make_unique<Platform::Scene>();
    loop = std::make_unique<Platform::FrameLoop>(*scene);
    Bagwright::RegisterGameScene(*scene, sceneContent);
    scene->LoadNow(Bagwright::GameSceneName);
    Step();  // Startup -> Init before the first frame, Init -> Setup on it
}

FlowFixture::~FlowFixture() {
    // The loop refers to the scene, so it goes first. The wizard is reset while the content is
    // still alive, since the decks and quests it was given belong to that content.
    loop.reset();
    scene.reset();
    Bagwright::BoardWizard::Reset();
}

// Each frame lasts a thirtieth of a second, so Step(3) advances the game by a tenth of a second.
void FlowFixture::Step(int frames) { loop->RunFrames(frames, 1.0f / 30.0f); }

void FlowFixture::StartOrdinaryGame(int players, bool bothDecks) {
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    wizard.SelectOrdinaryGame(players);
    // The deck list and the selection passed below must agree: the base deck alone goes with
    // Bagwright, and both decks go with Both.
    std::vector<Platform::Ref<const Bagwright::Data::Deck>> decks{sceneContent.baseDeck};
    if (bothDecks) decks.emplace_back(sceneContent.expansionDeck);
    wizard.SelectDecks(bothDecks ? Bagwright::BoardWizard::DeckSelection::Both
                                 : Bagwright::BoardWizard::DeckSelection::Bagwright,
                       decks);
    Game().SetState(GameState::SquireSelect);
}

void FlowFixture::StartQuest(const std::string& quest) {
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    wizard.SelectCampaign();
    // The lookup result is dereferenced at once, so the name must be that of a quest in the test
    // content.
    wizard.SelectQuest(*content->Find<Bagwright::Data::Quest>(quest));
    wizard.StartQuest();
    Game().SetState(GameState::SquireSelect);
}

void FlowFixture::ChooseSquires(int count) {
    Bagwright::Data::Player* player = Bagwright::TurnManager::Instance()->ActivePlayer();
    const auto squires = content->All<Bagwright::Data::Squire>();
    // The index wraps, so asking for more squires than the content has repeats them: with three
    // squires, a count of four picks 0, 1, 2 and 0 again. The content needs at least one squire.
    for (int i = 0; i < count; ++i) player->Squires.emplace_back(squires[size_t(i) % squires.size()]);
    Game().SetState(GameState::InventorySelect);
    Step();  // the next frame moves on to placing them
}

void FlowFixture::PlaceStartingCards() {
    Bagwright::Card* first = SelectedCard();
    if (first) first->LockPlacement();  // the placement controls' confirm
    // The selection is read again because locking the first card can pass it to the next one. If
    // there is no second card, or the same one is still selected, nothing is moved.
    Bagwright::Card* second = SelectedCard();
    if (second && first && second != first) {
        // Squarely on top of the first: every item of the first is wholly covered.
        second->GetTransform().SetPosition(first->GetTransform().Position());
    }
    Game().SetState(GameState::NextPlayer);  // the tableau screen's end turn
}

void FlowFixture::Answer() {
    switch (Game().State()) {
        case GameState::SquireSelect: ChooseSquires(); break;
        case GameState::CardPlacement: PlaceStartingCards(); break;
        case GameState::Story: Game().SetState(GameState::DrawNextStory); break;  // pass
        case GameState::DrawNextStory:
            // With the draw screen up, the game waits for a choice, so one is made here and the
            // turn is ended. Without it there is nothing to choose.
            if (Bagwright::UIScreensManager::Instance()->CurrentScreen() == Game().drawNextStoryScreen.Get()) {
                Bagwright::BoardManager::Instance()->ClearCurrentStory(1);
                Game().SetState(GameState::NextPlayer);
            } else {
                Step();  // one card or none: the manager moves on by itself next frame
            }
            break;
        case GameState::NextPlayer: {
            auto* handOver = Game().startTurnScreen->GetComponent<Bagwright::UIStartTurn>();
            // The button is clicked instead of a state being set, because the state that follows
            // depends on the round: squire selection during setup, then a story, and scoring at
            // the end.
            handOver->startTurn->Click();
            break;
        }
        // Scoring goes back through the hand-over, which leads to the next player's scoring or,
        // after the last player, to the end of the game.
        case GameState::PlayerScoring: Game().SetState(GameState::NextPlayer); break;
        default: Step(); break;
    }
}

// The state is tested before each answer, so asking for the current state returns true without
// playing. GameOver counts as failure unless it is the state asked for, and the test after the
// loop covers a state reached by the very last answer.
bool FlowFixture::PlayUntil(GameState state, int maxSteps) {
    for (int i = 0; i < maxSteps; ++i) {
        if (Game().State() == state) return true;
        if (Game().State() == GameState::GameOver) return false;
        Answer();
    }
    return Game().State() == state;
}

Bagwright::AchievementManager& FlowFixture::ReplaceAchievements(
    const std::function<void(Bagwright::AchievementManager&)>& configure) {
    Bagwright::AchievementManager* old = Bagwright::AchievementManager::Instance();
    Platform::GameObject& holder = old->GetGameObject();
    Platform::Destroy(*old);
    // The frame lets the destruction finish before the replacement is added to the same object.
    // The old pointer must not be used after this.
    Step();
    Platform::Scene::ConstructionScope scope(*scene);
    Bagwright::AchievementManager& fresh = holder.AddComponent<Bagwright::AchievementManager>();
    for (const auto* squire : sceneContent.teamEffort) fresh.teamEffortSquires.emplace_back(squire);
    configure(fresh);
    return fresh;
}

std::vector<std::string> FlowFixture::ShownScreens() {
    std::vector<std::string> names;
    Bagwright::UIScreensManager* screens = Bagwright::UIScreensManager::Instance();
    // Reads just the part of the history added since the last call, so a test can call this once
    // and drop the result to ignore earlier screens.
    for (size_t i = historySeen; i < screens->HistorySize(); ++i) names.push_back(screens->ScreenAt(i)->GetName());
    historySeen = screens->HistorySize();
    return names;
}

std::string FlowFixture::CurrentScreen() {
    Platform::Canvas* current = Bagwright::UIScreensManager::Instance()->CurrentScreen();
    return current ? current->GetName() : "";
}

}  // namespace FlowTest
