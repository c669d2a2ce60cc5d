/*
 * Loads card content for tests, plays seeded headless games on it and audits the rules while they
 * run. Play seeds the random generator, has the audit work out which cards the game must hold, and
 * hands it the player through the setup's prepare callback before the game starts. From then on
 * the audit reacts to two signals: the player's confirmation, where it asks the rules about the
 * pose, and the placed event, where it recounts inventories and cards. Breaches are collected as
 * text rather than asserted, so a test has to read the faults afterwards. Placement counts and
 * faults accumulate over the life of one audit.
 */
#include "game/sim/sim_harness.h"

#include <algorithm>
#include <map>

#include "framework/core/event_dispatcher.h"
#include "game/content/content_loader.h"
#include "game/data/board.h"
#include "game/data/deck.h"
#include "game/data/item_types.h"
#include "game/flow/board_manager.h"
#include "game/flow/turn_manager.h"
#include "game/tableau/card.h"
#include "game/tableau/card_placed_event.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"
#include "support/media.h"

namespace TestSupport {

namespace {

using namespace Bagwright;
using Pellmont::Events::EventDelegate;
using Pellmont::Events::EventDispatcher;

// Problems from reading and from resolving land in the same list, so callers test that list before
// using the scene. A failed read returns early with no content set.
PlayableContent Load(const std::filesystem::path& dir, const GameSceneNames& names) {
    PlayableContent playable;
    ContentLoadResult loaded = LoadContent(dir);
    for (const ContentError& e : loaded.Errors) playable.errors.push_back(e.ToString());
    if (!loaded.Ok()) return playable;
    playable.content = std::move(loaded.Content);
    playable.scene = ResolveGameScene(*playable.content, names, playable.errors);
    return playable;
}

// Kept by hand: a type left out here would have its count go unchecked in CheckInventories.
constexpr Constants::ItemType AllTypes[] = {
    Constants::ItemType::None,   Constants::ItemType::Weapon,   Constants::ItemType::Armour,
    Constants::ItemType::Magic,  Constants::ItemType::Valuable, Constants::ItemType::Junk,
    Constants::ItemType::Potion, Constants::ItemType::Rune,
};

// Adds to what is already there, so counting a deck twice doubles its cards: one listed once ends
// at 2.
void Count(std::map<const Data::Card*, int>& into, const Data::Deck& deck) {
    for (const auto& card : deck.Cards()) ++into[card.Get()];
}

}  // namespace

GameSceneNames TestNames() {
    GameSceneNames names;
    names.baseDeck = "Base Deck";
    names.expansionDeck = "Glimmerfall Deck";
    names.snapDistance = "Snap Distance";
    names.voidRune = "Void Rune";
    names.hideRune = "Hide Rune";
    names.morphRune = "Morph Rune";
    names.zizu = "Zizu";
    names.teamEffort = {};
    return names;
}

PlayableContent LoadFixtureContent() {
    GameSceneNames names = TestNames();
    names.teamEffort = {"Bram", "Wren"};
    return Load(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/content/fixtures", names);
}

// Only the base deck is swapped; the expansion deck and the runes keep the names from TestNames.
PlayableContent LoadSimContent(const std::string& name, const std::string& deck) {
    GameSceneNames names = TestNames();
    names.baseDeck = deck;
    return Load(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/sim" / name, names);
}

PlayableContent LoadShippedContent() {
    return Load(std::filesystem::path(PM_SOURCE_DIR) / "content", GameSceneNames{});
}

// ---- RuleAudit -----------------------------------------------------------------------------

RuleAudit::RuleAudit() {
    // The delegate is bound to this address, so the audit must stay where it was built until the
    // destructor removes the same delegate.
    EventDispatcher::AddListener(EventDelegate<CardPlacedEvent>::Of<&RuleAudit::CardPlaced>(this));
}

RuleAudit::~RuleAudit() {
    EventDispatcher::RemoveListener(
        EventDelegate<CardPlacedEvent>::Of<&RuleAudit::CardPlaced>(this));
}

void RuleAudit::ExpectCards(const HeadlessPlayerSettings& settings) {
    // Counted by card record, independently of how the board builds its deck.
    std::map<const Data::Card*, int> cards;
    // A quest brings its own decks, so the deck selection and the doubling for three or more
    // players do not apply to it.
    if (const Data::Quest* quest = settings.quest.Get()) {
        for (const auto& deck : quest->Decks()) Count(cards, *deck);
    } else {
        std::vector<const Data::Deck*> sources;
        // Each set is left out only when the other alone is selected, so Both adds the two. Four
        // players on Glimmerfall give one source, counted twice; three players on Both give two
        // sources, counted once each.
        if (settings.decks != BoardWizard::DeckSelection::Glimmerfall)
            sources.push_back(settings.baseDeck.Get());
        if (settings.decks != BoardWizard::DeckSelection::Bagwright)
            sources.push_back(settings.expansionDeck.Get());
        for (const Data::Deck* deck : sources) Count(cards, *deck);
        // A single set with three players or more is played twice over.
        if (sources.size() == 1 && settings.players >= 3) Count(cards, *sources.front());
    }
    expectedCards = std::move(cards);
}

void RuleAudit::Watch(HeadlessPlayer& player) {
    player.OnConfirm = [this](Card& card) { Confirmed(card); };
}

void RuleAudit::Fault(const std::string& when, const std::string& what) {
    faults.push_back(when + ": " + what);
}

// A refused card is not remembered, so if it is laid all the same, CardPlaced reports it a second
// time as never confirmed.
void RuleAudit::Confirmed(Card& card) {
    Data::Player* player = TurnManager::Instance()->ActivePlayer();
    const PlacementRule rule = CardPlacement::Instance()->Check(card, *player);
    if (rule != PlacementRule::None) {
        Fault("confirming \"" + card.GetName() + "\"",
              "the rules refuse it (" + Platform::EnumName(rule) + ")");
        return;
    }
    confirmedLegal.push_back(&card);
}

void RuleAudit::CardPlaced(const CardPlacedEvent& e) {
    ++placements;
    const Card* card = e.GetCard();
    const std::string when = "after placement " + std::to_string(placements) + " (\"" +
                             (card ? card->GetName() : std::string("?")) + "\")";
    // Confirmed never stores null, so an event without a card also ends up as a fault here.
    if (std::find(confirmedLegal.begin(), confirmedLegal.end(), card) == confirmedLegal.end())
        Fault(when, "the card was placed without being confirmed legal");
    CheckInventories(when);
    CheckCardsOfTheGame(when);
    ++checks;
}

void RuleAudit::CheckInventories(const std::string& when) {
    const Data::Player* active = TurnManager::Instance()->ActivePlayer();
    for (const auto& player : *BoardManager::Instance()->GetPlayers()) {
        const std::string who =
            "player " + std::to_string(BoardManager::Instance()->GetPlayerNumber(player.get()));
        // The inventory is exactly the items still in play on the cards laid.
        std::vector<const Item*> inPlay;
        for (const auto& ref : player->CardsInBag()) {
            const Card* laid = dynamic_cast<const Card*>(ref.Get());
            if (!laid) {
                Fault(when, who + " has a card in the bag that is gone");
                continue;
            }
            for (const auto& item : laid->Items()) {
                if (item && item->GetGameObject().ActiveSelf()) inPlay.push_back(item.Get());
            }
        }
        std::vector<const Item*> inventory;
        // A reference that is no longer an item stays in the list as null. The tableau list holds
        // no nulls, so the comparison below then fails instead of passing over it.
        for (const auto& ref : player->Items())
            inventory.push_back(dynamic_cast<const Item*>(ref.Get()));
        // Sorting by address makes the order irrelevant but keeps duplicates: an item held twice
        // and shown once is a mismatch.
        std::vector<const Item*> a = inPlay, b = inventory;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            Fault(when, who + ": the inventory holds " + std::to_string(b.size()) +
                            " items, the tableau shows " + std::to_string(a.size()));
        // Covering is a query of the shown tableau: only the active one can be asked.
        if (player.get() == active) {
            for (const Item* item : inventory) {
                if (item && item->IsCovered())
                    Fault(when,
                          who + ": covered item \"" + item->GetName() + "\" in the inventory");
            }
        }
        // Recounts tiles, not items: a weapon of two tiles and one of three must give a count of
        // 5.
        for (Constants::ItemType type : AllTypes) {
            int tiles = 0;
            for (const Item* item : inventory) {
                if (item && item->Data().Type() == type) tiles += item->Data().TileCount();
            }
            if (tiles != player->GetItemCount(type, false))
                Fault(when, who + ": " + Platform::EnumName(type) + " count " +
                                std::to_string(player->GetItemCount(type, false)) +
                                ", visible tiles " + std::to_string(tiles));
        }
    }
}

// Every copy must be in exactly one place when the event arrives: the deck, a loot pile, a
// player's bag or a player's starting cards. A card counted in two places fails just as a lost one
// does.
void RuleAudit::CheckCardsOfTheGame(const std::string& when) {
    const Data::Board* board = BoardManager::Instance()->Board();
    std::map<const Data::Card*, int> seen;
    auto see = [&](const Data::Card* card) {
        if (!card) {
            Fault(when, "a card of the game is gone");
            return;
        }
        ++seen[card];
    };
    for (const auto& card : board->Deck->Cards()) see(card.Get());
    for (const auto* pile : {&board->LeftLoot, &board->RightLoot}) {
        // A pile can only be read by popping it, so a copy is emptied and the game's own stays
        // whole. The starting cards below are read the same way.
        auto copy = *pile;
        for (; !copy.empty(); copy.pop()) see(copy.top().Get());
    }
    for (const auto& player : *board->Players) {
        for (const auto& ref : player->CardsInBag()) {
            const Card* laid = dynamic_cast<const Card*>(ref.Get());
            see(laid ? laid->Data.Get() : nullptr);
        }
        auto queue = player->StartingCards;
        for (; !queue.empty(); queue.pop()) see(queue.front().Get());
    }
    if (seen != expectedCards) {
        std::string diff;
        // Finds expected cards with a wrong count, such as "1 of 2"; the next loop finds cards
        // that were never expected.
        for (const auto& [card, count] : expectedCards) {
            const int n = seen.count(card) ? seen.at(card) : 0;
            if (n != count)
                diff += " \"" + card->GetName() + "\" " + std::to_string(n) + " of " +
                        std::to_string(count);
        }
        for (const auto& [card, count] : seen) {
            if (card && !expectedCards.count(card))
                diff += " \"" + card->GetName() + "\" not of this game";
        }
        Fault(when, "the cards of the game do not add up:" + diff);
    }
}

// ---- SimHarness ----------------------------------------------------------------------------

SimHarness::SimHarness(const GameSceneContent& content) {
    // Opened once per harness, not per game, so a preference set between two Play calls holds for
    // the later one.
    Platform::Preferences::OpenInMemory();
    Platform::GameServices::Install(
        std::make_unique<Platform::LocalGameServices>(std::filesystem::path()));
    RegisterGameScene(test.Scene(), content);
    RegisterPlayScene(test.Scene(), content);
}

SimHarness::~SimHarness() {
    BoardWizard::Reset();
}

SimGameResult SimHarness::Play(const HeadlessPlayerSettings& settings, uint64_t seed,
                               RuleAudit* audit, glm::vec2 cardBounds, const std::string& sceneName) {
    // Seeding comes before any setup, so that everything drawn for the game follows from the seed.
    Platform::Random::Seed(seed);
    SimGameSetup setup;
    setup.sceneName = sceneName;
    setup.player = settings;
    setup.cardBounds = cardBounds;
    if (audit) {
        audit->ExpectCards(settings);
        // The callback keeps the bare pointer, so the audit must outlive the game. Without an
        // audit the player runs unwatched.
        setup.prepare = [audit](HeadlessPlayer& player) { audit->Watch(player); };
    }
    return PlayGame(test.Scene(), test.Loop(), setup);
}

}  // namespace TestSupport
