/*
 * Takes a snapshot of the running game as plain values and content names. CaptureGame reads the
 * setup from the wizard and the deal, the flow's position from the game manager, then the deck,
 * the loot piles and each player through PlayerOf, and last the two random streams. Queues and
 * stacks are emptied as copies, so the game keeps its own. The order of cards, piles and laid
 * items is part of the data, since restoring relies on it.
 */
#include "game/save/game_capture.h"

#include <cmath>

#include "game/data/bag.h"
#include "game/data/card.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_deal.h"
#include "platform/loop/random.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "game/tableau/selection_manager.h"
#include "platform/scene/game_object.h"

namespace Bagwright::Save {
namespace {

template <class T>
std::string NameOf(const T* record) {
    return record ? record->GetName() : std::string();
}

// The pile is a copy, emptied from the top and then reversed to run from bottom to top. A pile
// with A at the bottom and C on top gives A, B, C, and pushing the names in that order builds the
// same pile again.
std::vector<std::string> PileNames(BoardManager::LootPile pile) {
    std::vector<std::string> topFirst;
    for (; !pile.empty(); pile.pop()) topFirst.push_back(NameOf(pile.top().Get()));
    return {topFirst.rbegin(), topFirst.rend()};
}

SavedCard CardOf(const Card& card) {
    SavedCard out;
    out.card = NameOf(card.Data.Get());
    const glm::vec3 at = card.GetTransform().Position();
    out.x = at.x;
    out.y = at.y;
    out.turns = card.QuarterTurns();
    if (const CardOrientation* orientation = card.GetComponent<CardOrientation>()) out.layer = orientation->Layer();
    return out;
}

SavedPlayer PlayerOf(const Data::Player& player, const Card* held) {
    SavedPlayer out;
    for (const auto& squire : player.Squires) out.squires.push_back(NameOf(squire.Get()));
    for (auto queue = player.StartingCards; !queue.empty(); queue.pop())
        out.startingCards.push_back(NameOf(queue.front().Get()));
    out.placingStartingCards = player.IsPlacingStartingCards;
    if (held) out.held = NameOf(held->Data.Get());
    // Saved in laying order. ChosenRunes counts the cards by the same cast, so a rune's card index
    // points into this list.
    for (const auto& laid : player.CardsInBag()) {
        if (const Card* card = dynamic_cast<const Card*>(laid.Get())) out.cards.push_back(CardOf(*card));
    }
    out.runes = ChosenRunes(player);
    return out;
}

SavedRequirement RequirementOf(const Data::ItemRequirement& r) {
    SavedRequirement out;
    out.type = r.Type();
    out.amount = r.Amount();
    out.including = r.Including();
    out.excluding = r.Excluding();
    for (const auto& item : r.ExcludingItems()) out.excludingItems.push_back(NameOf(item.Get()));
    return out;
}

}  // namespace

// Placements without an item are skipped, so an index in this list counts the items and not the
// placements.
std::vector<const Data::Item*> LaidItems(const Data::Card* card) {
    std::vector<const Data::Item*> out;
    const Data::Bag* bag = card ? card->Bag() : nullptr;
    if (!bag) return out;
    for (const Data::BagTransform& placement : bag->Contents()) {
        if (const Data::Item* item = placement.Item()) out.push_back(item);
    }
    return out;
}

std::vector<SavedRune> ChosenRunes(const Data::Player& player) {
    std::vector<SavedRune> out;
    int index = 0;
    for (const auto& laid : player.CardsInBag()) {
        const Card* card = dynamic_cast<const Card*>(laid.Get());
        if (!card) continue;
        const std::vector<const Data::Item*> authored = LaidItems(card->Data.Get());
        const auto& items = card->Items();
        // A rune counts as chosen when its item differs from the one the card lays by content, or
        // when it still is that item but carries the mark of a choice. Comparing by position works
        // because both lists run in the same order; the shorter one ends the loop.
        for (size_t i = 0; i < items.size() && i < authored.size(); ++i) {
            const Item* item = items[i].Get();
            if (!item || !item->HasData()) continue;
            if (&item->Data() != authored[i] || MorphRuneChoice::Chosen(*item))
                out.push_back({index, static_cast<int>(i), item->Data().GetName()});
        }
        ++index;
    }
    return out;
}

std::optional<SavedGame> CaptureGame() {
    const GameManager* game = GameManager::Instance();
    const BoardManager* boards = BoardManager::Instance();
    const Data::Board* board = boards ? boards->Board() : nullptr;
    if (!game || !board || !board->Deck || !board->Players) return std::nullopt;
    const BoardWizard& wizard = BoardWizard::Instance();

    SavedGame g;
    g.setup.players = static_cast<int>(board->Players->size());
    g.setup.decks = wizard.SelectedDecks;
    g.setup.stacking = wizard.StackingVariant;
    g.setup.quest = NameOf(wizard.Quest.Get());
    const GameDeal* deal = GameDeal::Instance();
    // Without a current deal the seed comes from the game's random stream, and the game id is 0.
    g.setup.deal = deal && deal->Current() ? deal->Current()->seed : Platform::Random::Game().State().seed;
    g.setup.game = deal && deal->Current() ? deal->Current()->game : 0;
    // A quest's deck is its own, made again from the quest.
    if (g.setup.quest.empty()) {
        for (const auto& deck : wizard.SourceDecks) g.setup.sourceDecks.push_back(NameOf(deck.Get()));
    }

    const GameManager::ResumePoint point = game->Point();
    g.state = point.state;
    g.lastState = point.lastState;
    g.nextTurnState = point.nextTurnState;
    g.playerSetup = point.playerSetup;
    const TurnManager* turns = TurnManager::Instance();
    // ActivePlayerIndex gives -1 without an active player; the save then names player 0.
    g.activePlayer = turns ? std::max(0, turns->ActivePlayerIndex()) : 0;
    if (const auto* quest = dynamic_cast<const Data::TurnCountQuest*>(board->Quest.get()))
        g.questTurns = quest->GetTurns();

    for (const auto& card : board->Deck->Cards()) g.deck.push_back(NameOf(card.Get()));
    g.leftLoot = PileNames(board->LeftLoot);
    g.rightLoot = PileNames(board->RightLoot);

    const SelectionManager* selection = SelectionManager::Instance();
    // No selection, or one that is not a card, gives null, and held stays empty. The card goes to
    // the active player alone.
    const Card* selected = selection ? dynamic_cast<const Card*>(selection->Current()) : nullptr;
    for (const auto& player : *board->Players) {
        const bool active = turns && player.get() == turns->ActivePlayer();
        g.players.push_back(PlayerOf(*player, active ? selected : nullptr));
    }
    if (const CardPlacement* placement = CardPlacement::Instance()) {
        if (const Data::ItemRequirement* r = placement->ActiveRequirement()) g.requirement = RequirementOf(*r);
    }
    g.gameStream = Platform::Random::Game().State();
    g.botStream = Platform::Random::Bot().State();
    return g;
}

}  // namespace Bagwright::Save
