/*
 * Sets up a story game in a known state and offers short probes for it. Start takes the choices
 * through the wizard and the flow, replaces the deck and both loot piles with the cards named,
 * then plays each player's setup round until the first story shows. The tests then act by taps and
 * by ConfirmPlacement, and read the outcome from the board, the managers and the flipping card.
 * The probes look everything up anew on each call, so they follow the live game, but those that
 * read the board need Start to have run.
 */
#include "game/screens/story_fixture.h"

#include "game/data/deck.h"
#include "game/data/player.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace StoryTest {

using Bagwright::GameState;

Bagwright::Data::Board& StoryFixture::Board() { return *Bagwright::BoardManager::Instance()->Board(); }

const Bagwright::Data::Card& StoryFixture::CardNamed(const std::string& name) {
    const auto* card = content->Find<Bagwright::Data::Card>(name);
    if (!card) ADD_FAILURE() << "no card " << name;
    return *card;
}

void StoryFixture::Start(const Game& game) {
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    if (game.quest.empty()) {
        wizard.SelectOrdinaryGame(game.players);
        wizard.SelectDecks(Bagwright::BoardWizard::DeckSelection::Bagwright, {sceneContent.baseDeck});
    } else {
        const auto* quest = content->Find<Bagwright::Data::Quest>(game.quest);
        ASSERT_NE(quest, nullptr);
        wizard.SelectCampaign();
        wizard.SelectQuest(*quest);
        wizard.StartQuest();
    }
    // The state change comes before the board is touched, since entering it builds the board that
    // is then refilled below.
    Flow().SetState(GameState::SquireSelect);

    Bagwright::Data::Board& board = Board();
    std::deque<Platform::Ref<const Bagwright::Data::Card>> cards;
    for (const std::string& name : game.deck) cards.emplace_back(&CardNamed(name));
    // Two starting cards per player lie on top, so the story goes in at index 2 for one player and
    // 4 for two. The minimum keeps the position inside a shorter deck, where the story goes last.
    if (game.firstStory) cards.emplace(cards.begin() + std::min<size_t>(cards.size(), 2 * game.players), game.firstStory);
    board.Deck = std::make_unique<Bagwright::Data::Deck>("laid deck", std::move(cards));
    // The piles are emptied first, so they hold exactly the named cards. Pushing in the given
    // order leaves the last name on top.
    board.LeftLoot = {};
    board.RightLoot = {};
    for (const std::string& name : game.left) board.LeftLoot.emplace(&CardNamed(name));
    for (const std::string& name : game.right) board.RightLoot.emplace(&CardNamed(name));

    for (int p = 0; p < game.players; ++p) {
        // Each round has to begin at the squire choice; for later players the hand-over tapped at
        // the end of the loop leads back there.
        ASSERT_EQ(State(), GameState::SquireSelect);
        Bagwright::Data::Player* player = Bagwright::TurnManager::Instance()->ActivePlayer();
        // The squires list needs an entry for every player, as it is indexed by player number.
        const auto* squire = content->Find<Bagwright::Data::Squire>(game.squires[static_cast<size_t>(p)]);
        ASSERT_NE(squire, nullptr);
        player->Squires.emplace_back(squire);
        Flow().SetState(GameState::InventorySelect);
        robot.Step();
        ASSERT_EQ(State(), GameState::CardPlacement);
        // The second starting card squarely on the first: the first one's items are buried.
        Bagwright::Card* first = Selected();
        ASSERT_NE(first, nullptr);
        // Locking moves the selection on to the second card, so the two can't be fetched together.
        first->LockPlacement();
        Bagwright::Card* second = Selected();
        ASSERT_NE(second, first);
        second->GetTransform().SetPosition(first->GetTransform().Position());
        second->LockPlacement();
        Flow().SetState(GameState::NextPlayer);
        // A single player has no hand-over, and the flow goes straight to the story. With more,
        // the hook runs while the hand-over still shows, before the tap removes it.
        if (game.players > 1) {
            ASSERT_EQ(State(), GameState::NextPlayer);
            robot.Step();
            if (game.atHandOver) game.atHandOver();
            TapStartTurn();
        }
    }
    ASSERT_EQ(State(), GameState::Story);
    robot.Step();
}

int StoryFixture::DeckCount() { return Board().Deck->Count(); }

// Pile 0 is the left one, and any other number means the right; PileTop follows the same rule.
int StoryFixture::PileSize(int pile) {
    return static_cast<int>((pile == 0 ? Board().LeftLoot : Board().RightLoot).size());
}

std::string StoryFixture::PileTop(int pile) {
    const auto& stack = pile == 0 ? Board().LeftLoot : Board().RightLoot;
    return stack.empty() || !stack.top() ? "" : stack.top()->GetName();
}

std::string StoryFixture::StoryName() {
    const Bagwright::Data::Card* card = Bagwright::BoardManager::Instance()->GetCurrentStoryCard();
    return card ? card->GetName() : "";
}

int StoryFixture::ActivePlayer() { return Bagwright::TurnManager::Instance()->ActivePlayerIndex(); }

Bagwright::Card* StoryFixture::Selected() {
    return dynamic_cast<Bagwright::Card*>(Bagwright::SelectionManager::Instance()->Current());
}

void StoryFixture::ConfirmPlacement() {
    Bagwright::Card* card = Selected();
    ASSERT_NE(card, nullptr);
    card->LockPlacement();
    // The state before placement tells why the card was laid. One taken from a story leads on to
    // the next draw, and any other ends the player's turn.
    Flow().SetState(Flow().LastState() == GameState::Story ? GameState::DrawNextStory : GameState::NextPlayer);
    robot.Step();
}

void StoryFixture::TapStartTurn() {
    ASSERT_TRUE(robot.WaitUntilInteractable(StartTurn)) << robot.ShownScreen();
    robot.Tap(StartTurn);
}

Bagwright::UILerpingFlippingCard& StoryFixture::Flipper() {
    return *Object(FlippingCard).GetComponent<Bagwright::UILerpingFlippingCard>();
}

float StoryFixture::FrontScale() { return Flipper().frontCardParent->GetTransform().LocalScale().x; }
float StoryFixture::BackScale() { return Flipper().backCardParent->GetTransform().LocalScale().x; }

void StoryFixture::WaitForCardToSettle() {
    // Both conditions are needed: a card may finish turning while still gliding, or arrive while
    // still turning. One without a target is not settled, and within half a unit counts as
    // arrived, so 0.4 passes and 0.6 does not.
    robot.WaitUntil("the card to settle", [this] {
        Bagwright::UILerpingFlippingCard& card = Flipper();
        const Platform::GameObject* target = card.Target();
        return !card.Flipping() && target &&
               glm::distance(card.GetTransform().Position(), target->GetTransform().Position()) < 0.5f;
    });
}

Platform::GameObject& StoryFixture::Object(const char* path) {
    Platform::GameObject* object = robot.Find(path);
    if (!object) ADD_FAILURE() << "nothing at " << path;
    return *object;
}

}  // namespace StoryTest
