#include "game/save/game_restore.h"

#include <algorithm>

#include "game/content/content_set.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/data/quest.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/game_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/placement_rule.h"
#include "platform/scene/game_object.h"

namespace Bagwright::Save {
namespace {

using Platform::Ref;

// The states in which a game waits for a player, and so the only ones a save is made in.
bool Resumable(GameState state) {
    switch (state) {
        case GameState::SquireSelect:
        case GameState::Story:
        case GameState::CardPlacement:
        case GameState::DrawNextStory:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::GameOver: return true;
        default: return false;
    }
}

struct Finder {
    const ContentSet& content;
    ResolvedGame& resolved;

    void Card(const std::string& name, const std::string& where) {
        if (resolved.cards.contains(name)) return;
        const Data::Card* card = content.Find<Data::Card>(name);
        if (!card) throw std::runtime_error(where + ": the content has no card \"" + name + "\"");
        resolved.cards.emplace(name, card);
    }
    void Cards(const std::vector<std::string>& names, const std::string& where) {
        for (size_t i = 0; i < names.size(); ++i) Card(names[i], where + "[" + std::to_string(i) + "]");
    }
};

Ref<const Data::Card> CardRef(const ResolvedGame& resolved, const std::string& name) {
    return Ref<const Data::Card>(resolved.cards.find(name)->second);
}

// Lays one saved card for the active player: made, turned, put at its place in the layer order
// among the cards laid before it, moved where it lay, then placed under the rules.
bool LayAgain(const SavedPlayer& saved, size_t index, const ResolvedGame& resolved, Data::Player& player,
              const std::string& where, std::string& error) {
    const SavedCard& laid = saved.cards[index];
    Card* card = CardFactory::Instance()->CreateCard(*resolved.cards.find(laid.card)->second, true);
    if (!card) {
        error = where + ": the card \"" + laid.card + "\" could not be made";
        return false;
    }
    CardOrientation* orientation = card->GetComponent<CardOrientation>();
    InventoryOrder* order = orientation ? orientation->FindOrder() : nullptr;
    if (!orientation || !order) {
        error = where + ": the card \"" + laid.card + "\" has no layer on the tableau";
        return false;
    }
    for (int i = 0; i < laid.turns; ++i) orientation->Rotate(1.0f);
    int above = 0;
    for (size_t i = 0; i < index; ++i) above += saved.cards[i].layer > laid.layer ? 1 : 0;
    if (above > 0) order->MoveCard(*orientation, -above);
    Platform::Transform& t = card->GetTransform();
    t.SetPosition({laid.x, laid.y, t.Position().z});

    CardPlacement& placement = *CardPlacement::Instance();
    placement.ClearActiveRequirement();
    player.IsPlacingStartingCards = index < static_cast<size_t>(Constants::Rules::StartingCards);
    const PlacementRule refused = placement.Check(*card, player);
    if (refused != PlacementRule::None) {
        error = where + ": the card \"" + laid.card + "\" lies where the rules refuse it (" +
                Platform::EnumName(refused) + ")";
        return false;
    }
    card->FinalizePlacement();
    return true;
}

bool LayTableau(const SavedPlayer& saved, const ResolvedGame& resolved, Data::Player& player,
                const std::string& where, std::string& error) {
    for (size_t i = 0; i < saved.cards.size(); ++i) {
        if (!LayAgain(saved, i, resolved, player, where + ".cards[" + std::to_string(i) + "]", error))
            return false;
    }
    const InventoryOrder* order = player.InventoryOrder();
    for (size_t i = 0; order && i < saved.cards.size(); ++i) {
        const auto& laid = player.CardsInBag();
        const Card* card = i < laid.size() ? dynamic_cast<const Card*>(laid[i].Get()) : nullptr;
        const CardOrientation* orientation = card ? card->GetComponent<CardOrientation>() : nullptr;
        if (!orientation || orientation->Layer() != saved.cards[i].layer) {
            error = where + ".cards[" + std::to_string(i) + "]: the layers of the tableau do not fit together";
            return false;
        }
    }
    return true;
}

}  // namespace

bool ResolveSavedGame(const SavedGame& game, const ContentSet& content, ResolvedGame& resolved,
                      std::string& error) {
    resolved = {};
    try {
        if (!Resumable(game.state))
            throw std::runtime_error("field \"state\": a game is never saved in " + Platform::EnumName(game.state));
        if (!game.setup.quest.empty()) {
            resolved.quest = content.Find<Data::Quest>(game.setup.quest);
            if (!resolved.quest)
                throw std::runtime_error("setup.quest: the content has no quest \"" + game.setup.quest + "\"");
            if (game.setup.players != 1) throw std::runtime_error("setup.players: a quest is played alone");
        } else if (game.setup.sourceDecks.empty()) {
            throw std::runtime_error("setup.sourceDecks: a game without a quest needs its decks");
        }
        for (size_t i = 0; i < game.setup.sourceDecks.size(); ++i) {
            const Data::Deck* deck = content.Find<Data::Deck>(game.setup.sourceDecks[i]);
            if (!deck)
                throw std::runtime_error("setup.sourceDecks[" + std::to_string(i) + "]: the content has no deck \"" +
                                         game.setup.sourceDecks[i] + "\"");
            resolved.sourceDecks.push_back(deck);
        }
        Finder find{content, resolved};
        find.Cards(game.deck, "deck");
        find.Cards(game.leftLoot, "leftLoot");
        find.Cards(game.rightLoot, "rightLoot");
        for (size_t p = 0; p < game.players.size(); ++p) {
            const SavedPlayer& player = game.players[p];
            const std::string where = "players[" + std::to_string(p) + "]";
            for (size_t s = 0; s < player.squires.size(); ++s) {
                const std::string& name = player.squires[s];
                const Data::Squire* squire = content.Find<Data::Squire>(name);
                if (!squire)
                    throw std::runtime_error(where + ".squires[" + std::to_string(s) + "]: the content has no squire \"" +
                                             name + "\"");
                resolved.squires.emplace(name, squire);
            }
            find.Cards(player.startingCards, where + ".startingCards");
            if (!player.held.empty()) {
                if (game.state != GameState::CardPlacement || static_cast<int>(p) != game.activePlayer)
                    throw std::runtime_error(where + ".held: only the active player holds a card, while placing it");
                find.Card(player.held, where + ".held");
            }
            std::vector<int> layers;
            for (size_t c = 0; c < player.cards.size(); ++c) {
                find.Card(player.cards[c].card, where + ".cards[" + std::to_string(c) + "]");
                layers.push_back(player.cards[c].layer);
            }
            std::sort(layers.begin(), layers.end());
            for (size_t c = 0; c < layers.size(); ++c) {
                if (layers[c] != static_cast<int>(c))
                    throw std::runtime_error(where + ".cards: the layers are not one each from 0 up");
            }
        }
        if (game.requirement) {
            for (size_t i = 0; i < game.requirement->excludingItems.size(); ++i) {
                const std::string& name = game.requirement->excludingItems[i];
                const Data::Item* item = content.Find<Data::Item>(name);
                if (!item)
                    throw std::runtime_error("requirement.excludingItems[" + std::to_string(i) +
                                             "]: the content has no item \"" + name + "\"");
                resolved.excludingItems.push_back(item);
            }
        }
    } catch (const std::runtime_error& bad) {
        error = bad.what();
        return false;
    }
    return true;
}

bool ApplySavedGame(const SavedGame& game, const ResolvedGame& resolved, std::string& error) {
    GameManager* flow = GameManager::Instance();
    BoardManager* boards = BoardManager::Instance();
    TurnManager* turns = TurnManager::Instance();
    if (!flow || !boards || !turns || !CardFactory::Instance() || !CardPlacement::Instance()) {
        error = "the scene has no game to continue in";
        return false;
    }

    BoardWizard::Reset();
    BoardWizard& wizard = BoardWizard::Instance();
    if (resolved.quest) {
        wizard.SelectCampaign();
        wizard.SelectQuest(*resolved.quest);
        wizard.StartQuest();
    } else {
        wizard.SelectOrdinaryGame(game.setup.players);
        std::vector<Ref<const Data::Deck>> decks;
        for (const Data::Deck* deck : resolved.sourceDecks) decks.emplace_back(deck);
        wizard.SelectDecks(game.setup.decks, std::move(decks));
    }
    wizard.SelectedDecks = game.setup.decks;
    wizard.StackingVariant = game.setup.stacking;

    // The board comes from the setup as a new game's would, set with every card of the game so
    // that what it learns of the deck (the sets it mixes) is what the game learnt; the deck
    // and the piles are then the saved ones.
    std::unique_ptr<Data::Board> made = wizard.GetBoard();
    const std::string deckName = made->Deck ? made->Deck->GetName() : std::string("Deck");
    std::deque<Ref<const Data::Card>> everyCard;
    auto add = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) everyCard.push_back(CardRef(resolved, name));
    };
    add(game.deck);
    add(game.leftLoot);
    add(game.rightLoot);
    for (const SavedPlayer& saved : game.players) {
        add(saved.startingCards);
        if (!saved.held.empty()) add({saved.held});
        for (const SavedCard& laid : saved.cards) add({laid.card});
    }
    made->Deck = std::make_unique<Data::Deck>(deckName, std::move(everyCard));
    boards->SetBoard(std::move(made), false);
    Data::Board& board = *boards->Board();
    board.LeftLoot = {};
    board.RightLoot = {};
    std::deque<Ref<const Data::Card>> deck;
    for (const std::string& name : game.deck) deck.push_back(CardRef(resolved, name));
    board.Deck = std::make_unique<Data::Deck>(deckName, std::move(deck));
    for (const std::string& name : game.leftLoot) board.LeftLoot.push(CardRef(resolved, name));
    for (const std::string& name : game.rightLoot) board.RightLoot.push(CardRef(resolved, name));
    if (auto* quest = dynamic_cast<Data::TurnCountQuest*>(board.Quest.get())) quest->SetTurns(game.questTurns);

    for (size_t p = 0; p < game.players.size(); ++p) {
        const SavedPlayer& saved = game.players[p];
        Data::Player* player = boards->GetPlayer(static_cast<int>(p));
        if (!player) {
            error = "the board has no player " + std::to_string(p);
            return false;
        }
        for (const std::string& name : saved.squires)
            player->Squires.emplace_back(resolved.squires.find(name)->second);
        turns->SetActivePlayer(static_cast<int>(p));
        if (!LayTableau(saved, resolved, *player, "players[" + std::to_string(p) + "]", error)) return false;
        player->IsPlacingStartingCards = saved.placingStartingCards;
        // The held card goes first, so it is taken again just as it was.
        if (!saved.held.empty()) player->StartingCards.push(CardRef(resolved, saved.held));
        for (const std::string& name : saved.startingCards) player->StartingCards.push(CardRef(resolved, name));
    }
    turns->SetActivePlayer(game.activePlayer);

    CardPlacement& placement = *CardPlacement::Instance();
    placement.ClearActiveRequirement();
    if (const auto& r = game.requirement) {
        Data::ItemRequirement::Fields fields;
        fields.Type = r->type;
        fields.Amount = r->amount;
        fields.Including = r->including;
        fields.Excluding = r->excluding;
        for (const Data::Item* item : resolved.excludingItems) fields.ExcludingItems.emplace_back(item);
        placement.SetActiveRequirement(Data::ItemRequirement(std::move(fields)));
    }
    Platform::Random::Game().SetState(game.gameStream);
    Platform::Random::Bot().SetState(game.botStream);
    flow->Resume({game.state, game.lastState, game.nextTurnState, game.playerSetup});
    // Taken after the score of the placement state, as the flow takes it after the card before.
    if (!game.players[static_cast<size_t>(game.activePlayer)].held.empty())
        flow->PlaceNextStartingCard(*boards->GetPlayer(game.activePlayer));
    return true;
}

}  // namespace Bagwright::Save
