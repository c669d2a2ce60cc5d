/*
 * Brings a saved game back in two steps. ResolveSavedGame looks up the names in the content and
 * checks the save against the game's rules without changing the managers; its helpers report by
 * throwing, and it turns the throw into an error text. ApplySavedGame then rebuilds the wizard,
 * the board and each player's tableau, checks what needs a scene (placement rules, lattice,
 * layers, runes) while laying the cards, and at the end hands over to the flow. It needs the
 * ResolvedGame of the same save: names are looked up there without a test for a miss.
 */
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
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/player_actions.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/save/game_capture.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/card_grid.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/item.h"
#include "game/tableau/placement_rule.h"
#include "platform/scene/game_object.h"

namespace Bagwright::Save {
namespace {

using Platform::Ref;

// The states in which a game waits for a player, and so the only ones a save is made in.
bool Resumable(GameState state) {
    // The states are listed without a default, so a compiler that checks enum switches points here
    // when a state is added. A value outside the list falls through to false.
    switch (state) {
        case GameState::SquireSelect:
        case GameState::Story:
        case GameState::CardPlacement:
        case GameState::DrawNextStory:
        case GameState::NextPlayer:
        case GameState::PlayerScoring:
        case GameState::GameOver: return true;
        case GameState::Startup:
        case GameState::Init:
        case GameState::Setup:
        case GameState::InventorySelect: break;
    }
    return false;
}

// Looks cards up in the content and keeps each under its name in resolved.cards, where CardRef and
// LayAgain expect to find it. The text in where is the place in the save that the error names,
// such as leftLoot[2].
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

// What can be told of the rune choices without a scene: each names a laid card, an item that
// card lays, an item of the content, and each rune has one choice at most.
void ResolveRunes(const SavedPlayer& player, const std::string& where, const ContentSet& content,
                  ResolvedGame& resolved) {
    for (size_t r = 0; r < player.runes.size(); ++r) {
        const SavedRune& rune = player.runes[r];
        const std::string at = where + ".runes[" + std::to_string(r) + "]";
        if (rune.card < 0 || static_cast<size_t>(rune.card) >= player.cards.size())
            throw std::runtime_error(at + ".card: the player has no card " + std::to_string(rune.card));
        const std::string& card = player.cards[static_cast<size_t>(rune.card)].card;
        // The card was entered in resolved.cards before this runs, as ResolveSavedGame finds a
        // player's cards first; otherwise find would give end() here. The capture numbers its
        // items along the LaidItems list too, so an index means the same item in both.
        const size_t lays = LaidItems(resolved.cards.find(card)->second).size();
        if (rune.item < 0 || static_cast<size_t>(rune.item) >= lays)
            throw std::runtime_error(at + ".item: the card \"" + card + "\" lays no item " +
                                     std::to_string(rune.item));
        // A second choice for one rune could meet an item that the first has already changed in
        // ChooseRunesAgain, so the pair of card and item must be new among the runes before this
        // one.
        for (size_t before = 0; before < r; ++before) {
            if (player.runes[before].card == rune.card && player.runes[before].item == rune.item)
                throw std::runtime_error(at + ": the rune has its choice already in runes[" +
                                         std::to_string(before) + "]");
        }
        if (resolved.items.contains(rune.chosen)) continue;
        const Data::Item* chosen = content.Find<Data::Item>(rune.chosen);
        if (!chosen)
            throw std::runtime_error(at + ".chosen: the content has no item \"" + rune.chosen + "\"");
        resolved.items.emplace(rune.chosen, chosen);
    }
}

// Gives every saved rune its choice again, once the player's cards are laid: turned into its
// item, or kept and marked as asked, as the rune screen left it.
bool ChooseRunesAgain(const SavedPlayer& saved, const ResolvedGame& resolved, const Data::Item* morphRune,
                      const std::vector<const Data::Item*>& offered, Data::Player& player, const std::string& where,
                      std::string& error) {
    // The cards lie in the order of the save, so rune.card indexes the player's laid cards
    // directly. Items are looked up on the tableau anew for each rune, after the choices before it
    // have been made.
    for (size_t r = 0; r < saved.runes.size(); ++r) {
        const SavedRune& rune = saved.runes[r];
        const std::string at = where + ".runes[" + std::to_string(r) + "]";
        const auto& laid = player.CardsInBag();
        const auto c = static_cast<size_t>(rune.card);
        const Card* card = c < laid.size() ? dynamic_cast<const Card*>(laid[c].Get()) : nullptr;
        const auto i = static_cast<size_t>(rune.item);
        Item* item = card && i < card->Items().size() ? card->Items()[i].Get() : nullptr;
        if (!item || !item->HasData()) {
            error = at + ": the card has no such item on the tableau";
            return false;
        }
        // The item as laid must be the morph rune itself, compared by address. A save that names
        // some other item of the card is refused here; ResolveRunes cannot do it, as it is not
        // given the morph rune.
        if (!morphRune || &item->Data() != morphRune) {
            const std::string cardName = card->Data ? card->Data->GetName() : std::string();
            error = at + ": no morph rune lies there (the card \"" + cardName + "\" lays \"" +
                    item->Data().GetName() + "\")";
            return false;
        }
        const Data::Item& chosen = *resolved.items.find(rune.chosen)->second;
        // A kept rune need not be among the offered items; any other item has to be one the screen
        // would offer.
        if (&chosen != morphRune && std::find(offered.begin(), offered.end(), &chosen) == offered.end()) {
            error = at + ".chosen: the rune screen never offers \"" + rune.chosen + "\" in this game";
            return false;
        }
        if (&chosen == morphRune) {
            MorphRuneChoice::MarkChosen(*item);
        } else {
            Actions::ChooseMorphRune(*item, chosen, morphRune);
        }
    }
    // The score as the scoring screen took it once the runes were chosen.
    if (!saved.runes.empty()) ScoreManager::Instance()->UpdatePlayerScore(player);
    return true;
}

// The setup of the saved game, made as the setup menus make it.
void FillWizard(BoardWizard& wizard, const SavedGame& game, const ResolvedGame& resolved) {
    // Used twice with the same data: on a local wizard to check the deal, and on the shared one to
    // build the board. Both must go through here, or the deal that was checked would not be the
    // deal that is played.
    if (resolved.quest) {
        wizard.SelectCampaign();
        wizard.SelectQuest(*resolved.quest);
        // The quest decides its sets and squire mode, whatever an older save recorded.
        wizard.StartQuest();
    } else {
        wizard.SelectOrdinaryGame(game.setup.players);
        std::vector<Ref<const Data::Deck>> decks;
        for (const Data::Deck* deck : resolved.sourceDecks) decks.emplace_back(deck);
        wizard.SelectDecks(game.setup.decks, std::move(decks));
        wizard.StackingVariant = game.setup.stacking;
    }
}

// The deal these sets make, as a new game's setup makes it: no card of the save may be there
// more often than the deal holds it.
void CheckAgainstTheDeal(const SavedGame& game, const ResolvedGame& resolved, const BoardWizard& wizard) {
    // Counts how often the deal holds each card, then takes one off for each card named in the
    // save. With two copies in the deal, one in the deck and one in leftLoot bring the count to 0,
    // and a third laid by a player is refused. Counts left over are accepted.
    const std::unique_ptr<Data::Board> deal = wizard.GetBoard();
    std::map<std::string, int, std::less<>> left;
    const int dealt = deal->Deck ? deal->Deck->Count() : 0;
    if (deal->Deck) {
        for (const auto& card : deal->Deck->Cards()) {
            if (card) ++left[card->GetName()];
        }
    }
    auto take = [&](const std::string& name, const std::string& where) {
        auto it = left.find(name);
        if (it == left.end() || it->second == 0)
            throw std::runtime_error(where + ": the card \"" + name + "\" is more often in the game than the deal of " +
                                     std::to_string(dealt) + " cards holds it");
        --it->second;
    };
    auto takeAll = [&](const std::vector<std::string>& names, const std::string& where) {
        for (size_t i = 0; i < names.size(); ++i) take(names[i], where + "[" + std::to_string(i) + "]");
    };
    takeAll(game.deck, "deck");
    takeAll(game.leftLoot, "leftLoot");
    takeAll(game.rightLoot, "rightLoot");
    for (size_t p = 0; p < game.players.size(); ++p) {
        const SavedPlayer& player = game.players[p];
        const std::string where = "players[" + std::to_string(p) + "]";
        takeAll(player.startingCards, where + ".startingCards");
        // The held card is a card of its own beside startingCards, so it takes its own copy from
        // the deal.
        if (!player.held.empty()) take(player.held, where + ".held");
        for (size_t c = 0; c < player.cards.size(); ++c)
            take(player.cards[c].card, where + ".cards[" + std::to_string(c) + "]");
    }
    // A turn-count quest counts the turns played, each of which draws from the deal.
    const bool countsTurns = dynamic_cast<const Data::TurnCountQuest*>(resolved.quest) != nullptr;
    // A game that counts no turns must carry 0; with a turn-count quest and a deal of 40 cards, 0
    // to 40 pass.
    const int mostTurns = countsTurns ? dealt : 0;
    if (game.questTurns < 0 || game.questTurns > mostTurns)
        throw std::runtime_error("field \"questTurns\": expected from 0 to " + std::to_string(mostTurns) +
                                 (countsTurns ? " turns, as many as the deal has cards" : ", as the game counts no turns"));
}

// Squires as the setup recruits them: players before the active one have theirs, the active one
// may be choosing, and players after it have none while the setup goes round.
void CheckSquires(const SavedGame& game, bool stacking) {
    // Take three players in the setup with one squire each, player 1 active and choosing: player 0
    // must have 1, player 1 may have 0 or 1, player 2 must have 0. Once player 1 is past choosing
    // it must have its full number too, and after the setup each player must.
    const auto each = static_cast<size_t>(Constants::Rules::SquiresPerPlayer(stacking));
    const std::string variant = stacking ? "the stacking variant" : "a single-squire game";
    const bool choosing = game.state == GameState::SquireSelect || game.state == GameState::NextPlayer;
    for (size_t p = 0; p < game.players.size(); ++p) {
        const size_t count = game.players[p].squires.size();
        const std::string where = "players[" + std::to_string(p) + "].squires";
        const auto active = static_cast<size_t>(game.activePlayer);
        const bool recruiting = game.playerSetup && (p > active || (p == active && choosing));
        if (count > each || (!recruiting && count != each) || (game.playerSetup && p > active && count != 0))
            throw std::runtime_error(where + ": " + std::to_string(count) + " squires, where " + variant +
                                     " gives each player " + std::to_string(each));
    }
}

// What the flow needs of the state it stands in: a card in hand while placing, and a deck to
// go on from where the next step draws.
void CheckState(const SavedGame& game) {
    // Has to come before players is indexed by activePlayer, as the next line and ApplySavedGame
    // do.
    if (game.players.size() != static_cast<size_t>(game.setup.players) || game.activePlayer < 0 ||
        game.activePlayer >= game.setup.players)
        throw std::runtime_error("players: one for each of the setup's players, one of them active");
    const SavedPlayer& active = game.players[static_cast<size_t>(game.activePlayer)];
    const int deck = static_cast<int>(game.deck.size());
    auto needDeck = [&](int cards, const std::string& why) {
        if (deck < cards)
            throw std::runtime_error("deck: " + std::to_string(deck) + " cards in " + Platform::EnumName(game.state) +
                                     ", which needs " + std::to_string(cards) + " " + why);
    };
    const int deal = Constants::Rules::StartingCards;
    switch (game.state) {
        case GameState::CardPlacement:
            if (active.held.empty() || !active.placingStartingCards)
                throw std::runtime_error("players[" + std::to_string(game.activePlayer) +
                                         "].held: a game is saved while placing only with a starting card held");
            break;
        case GameState::SquireSelect: needDeck(deal, "to deal the starting cards"); break;
        case GameState::DrawNextStory: needDeck(2, "to draw the next story"); break;
        // The need depends on the state the next turn starts in; states other than these two ask
        // nothing of the deck here.
        case GameState::NextPlayer:
            if (game.nextTurnState == GameState::Story) needDeck(1, "for the next story");
            if (game.nextTurnState == GameState::SquireSelect) needDeck(deal, "to deal the next starting cards");
            break;
        case GameState::Startup:
        case GameState::Init:
        case GameState::Setup:
        case GameState::InventorySelect:
        case GameState::Story:
        case GameState::PlayerScoring:
        case GameState::GameOver: break;
    }
}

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
    // One Rotate(1.0f) for each saved quarter turn. It is done before the position is set, so the
    // saved x and y have the last word on where the card lies.
    for (int i = 0; i < laid.turns; ++i) orientation->Rotate(1.0f);
    // Take layers saved as 2, 0, 1. The first card has nothing above it; the second finds one
    // earlier card with a higher layer and moves by -1; the third again finds one and moves by -1,
    // ending between the two. This needs a new card to start on top, and LayTableau checks the
    // result once all are down.
    int above = 0;
    for (size_t i = 0; i < index; ++i) above += saved.cards[i].layer > laid.layer ? 1 : 0;
    if (above > 0) order->MoveCard(*orientation, -above);
    Platform::Transform& t = card->GetTransform();
    t.SetPosition({laid.x, laid.y, t.Position().z});
    CardPlacement& placement = *CardPlacement::Instance();
    // The check runs without an item requirement, since the saved one belongs to the moment of the
    // save and not to the cards already laid; ApplySavedGame sets it afterwards.
    placement.ClearActiveRequirement();
    // The first StartingCards cards are checked as starting cards and the rest as later ones,
    // since Check is given the player as well. ApplySavedGame puts the saved flag back after the
    // tableau.
    player.IsPlacingStartingCards = index < static_cast<size_t>(Constants::Rules::StartingCards);
    const PlacementRule refused = placement.Check(*card, player);
    if (refused != PlacementRule::None) {
        error = where + ": the card \"" + laid.card + "\" lies where the rules refuse it (" +
                Platform::EnumName(refused) + ")";
        return false;
    }
    // Off the lattice a card may pass the rules alone, yet leave no lattice point for the next.
    if (const CardGrid* grid = card->GetComponent<CardGrid>(); grid && grid->Pitch() > 0) {
        const glm::vec2 at{laid.x, laid.y};
        // The lattice point for the saved place, with the grid's offset added. The tolerance is a
        // thousandth of the pitch on each axis: with a pitch of 2, a card 0.001 off passes and one
        // 0.01 off is refused.
        const glm::vec2 onLattice = grid->SnapToGrid(at) + grid->Offset * grid->Pitch();
        if (glm::any(glm::greaterThan(glm::abs(onLattice - at), glm::vec2(grid->Pitch() * 1e-3f)))) {
            error = where + ": the card \"" + laid.card + "\" lies off the tableau's lattice";
            return false;
        }
    }
    if (const ClampPosition* clamp = card->GetComponent<ClampPosition>()) {
        glm::vec2 low, high;
        clamp->AllowedRange(low, high);
        // A card at the very edge of the range may come back a rounding error outside it; the
        // slack of 0.001 lets it pass.
        const glm::vec2 slack(1e-3f);
        if (glm::any(glm::lessThan(glm::vec2(laid.x, laid.y), low - slack)) ||
            glm::any(glm::greaterThan(glm::vec2(laid.x, laid.y), high + slack))) {
            error = where + ": the card \"" + laid.card + "\" lies beyond the table";
            return false;
        }
    }

    // Comes after the checks, so a refused card is not finalized, and before the next card is
    // checked, which has to meet this one as laid.
    card->FinalizePlacement();
    return true;
}

bool LayTableau(const SavedPlayer& saved, const ResolvedGame& resolved, Data::Player& player,
                const std::string& where, std::string& error) {
    // Cards go down in the order of the save, since each is checked after those before it are
    // laid, and its index has to match CardsInBag for the layers below and the runes later.
    for (size_t i = 0; i < saved.cards.size(); ++i) {
        if (!LayAgain(saved, i, resolved, player, where + ".cards[" + std::to_string(i) + "]", error))
            return false;
    }
    const InventoryOrder* order = player.InventoryOrder();
    // A second pass is needed, as a card's layer can still shift while later cards go beneath it:
    // with layers 2, 0, 1 the first card reaches 2 when the third is down. Without an
    // InventoryOrder the layers are not compared.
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
    // Starts from empty, so nothing stays from an earlier save resolved into the same object.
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
            // Sorted, the layers of n cards must read 0 to n - 1: 2, 0, 1 passes, while 0, 0, 2
            // fails at the second place, which holds 0 and not 1. LayAgain depends on this when it
            // counts the cards above.
            std::sort(layers.begin(), layers.end());
            for (size_t c = 0; c < layers.size(); ++c) {
                if (layers[c] != static_cast<int>(c))
                    throw std::runtime_error(where + ".cards: the layers are not one each from 0 up");
            }
            ResolveRunes(player, where, content, resolved);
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
        CheckState(game);
        // A wizard of its own, so that a save which fails its checks leaves the shared setup
        // alone.
        BoardWizard setup;
        FillWizard(setup, game, resolved);
        CheckAgainstTheDeal(game, resolved, setup);
        // Takes the variant from the filled wizard and not from the save, as a quest sets its own
        // squire mode in StartQuest.
        CheckSquires(game, setup.StackingVariant);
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
    // Asked before BoardWizard::Reset, so a scene that lacks a manager leaves the setup as it was.
    // The helpers use these instances without testing them again.
    if (!flow || !boards || !turns || !CardFactory::Instance() || !CardPlacement::Instance() ||
        !ScoreManager::Instance()) {
        error = "the scene has no game to continue in";
        return false;
    }
    // The rune the scoring asks about; none in a game without one.
    const Data::Item* morphRune = ScoreManager::Instance()->morphRune.Get();

    BoardWizard::Reset();
    BoardWizard& wizard = BoardWizard::Instance();
    FillWizard(wizard, game, resolved);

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
    // The board has been moved into the manager, so it is reached through the manager from here
    // on.
    Data::Board& board = *boards->Board();
    // Emptied first, as the piles are filled by pushing and must hold the saved cards alone. The
    // names run from bottom to top, so the last one pushed is the top card.
    board.LeftLoot = {};
    board.RightLoot = {};
    std::deque<Ref<const Data::Card>> deck;
    for (const std::string& name : game.deck) deck.push_back(CardRef(resolved, name));
    board.Deck = std::make_unique<Data::Deck>(deckName, std::move(deck));
    for (const std::string& name : game.leftLoot) board.LeftLoot.push(CardRef(resolved, name));
    for (const std::string& name : game.rightLoot) board.RightLoot.push(CardRef(resolved, name));
    // CheckAgainstTheDeal has held questTurns to its range; in a game without such a quest it is 0
    // and there is nothing to set.
    if (auto* quest = dynamic_cast<Data::TurnCountQuest*>(board.Quest.get())) quest->SetTurns(game.questTurns);

    // What the rune screen offers, asked once the setup's decks are the game's.
    const std::vector<const Data::Item*> offered =
        morphRune ? MorphRuneChoice::ItemsOfDecks() : std::vector<const Data::Item*>{};
    for (size_t p = 0; p < game.players.size(); ++p) {
        const SavedPlayer& saved = game.players[p];
        Data::Player* player = boards->GetPlayer(static_cast<int>(p));
        if (!player) {
            error = "the board has no player " + std::to_string(p);
            return false;
        }
        for (const std::string& name : saved.squires)
            player->Squires.emplace_back(resolved.squires.find(name)->second);
        // Only the active player's tableau is shown and takes part in the tableau's queries, so
        // each player must be active while their cards are laid and checked; otherwise the rules
        // would be asked about another player's cards.
        turns->SetActivePlayer(static_cast<int>(p));
        const std::string where = "players[" + std::to_string(p) + "]";
        if (!LayTableau(saved, resolved, *player, where, error)) return false;
        // Runes wait until the player's whole tableau is down, as they are found by the index of
        // card and item.
        if (!ChooseRunesAgain(saved, resolved, morphRune, offered, *player, where, error)) return false;
        // LayAgain has changed this flag for its checks, so the saved value goes in after the
        // laying.
        player->IsPlacingStartingCards = saved.placingStartingCards;
        // The held card goes first, so it is taken again just as it was.
        if (!saved.held.empty()) player->StartingCards.push(CardRef(resolved, saved.held));
        for (const std::string& name : saved.startingCards) player->StartingCards.push(CardRef(resolved, name));
    }
    // The loop leaves the last player active; this brings back the one whose turn it was.
    turns->SetActivePlayer(game.activePlayer);

    CardPlacement& placement = *CardPlacement::Instance();
    // Without a saved requirement none may stay in force, so the clearing does not depend on the
    // branch below.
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
    // Set after the board and the tableaus are built, so numbers drawn by those steps cannot shift
    // the streams the game goes on with.
    Platform::Random::Game().SetState(game.gameStream);
    Platform::Random::Bot().SetState(game.botStream);
    if (GameDeal* deal = GameDeal::Instance()) deal->Resume(wizard, game.setup.deal, game.setup.game);
    // The flow resumes once the board, the turn and the streams are in place, with the four values
    // CaptureGame took from Point.
    flow->Resume({game.state, game.lastState, game.nextTurnState, game.playerSetup});
    // Taken after the score of the placement state, as the flow takes it after the card before.
    if (!game.players[static_cast<size_t>(game.activePlayer)].held.empty())
        flow->PlaceNextStartingCard(*boards->GetPlayer(game.activePlayer));
    return true;
}

}  // namespace Bagwright::Save
