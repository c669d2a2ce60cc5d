// Whole games for the tests: a content folder loaded with the names its game scene needs, a
// headless scene with the game scene registered, and a checker that audits the rules after
// every card placed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/content_set.h"
#include "game/scene/game_scene.h"
#include "game/sim/sim_game.h"
#include "support/media.h"
#include "support/test_scene.h"

namespace Bagwright {
class Card;
class CardPlacedEvent;
namespace Data {
class Card;
}
}  // namespace Bagwright

namespace TestSupport {

/// A content folder loaded for play; the scene's records resolved against it.
struct PlayableContent {
    std::unique_ptr<Bagwright::ContentSet> content;
    Bagwright::GameSceneContent scene;
    /// Load or resolve mistakes; empty when the content can be played.
    std::vector<std::string> errors;
};

/// The test content under tests/game/content/fixtures (small decks, its own record names).
PlayableContent LoadFixtureContent();
/// The game's own content/ folder.
PlayableContent LoadShippedContent();
/// A content folder of the sim tests (tests/game/sim/<name>), with the record names of
/// LoadFixtureContent and `deck` as the base deck.
PlayableContent LoadSimContent(const std::string& name, const std::string& deck = "Sealed Deck");

/// Audits a game while it is played: every confirmed card legal at that moment, and after
/// every card placed the inventory and the cards of the game in order.
class RuleAudit {
public:
    RuleAudit();
    ~RuleAudit();
    RuleAudit(const RuleAudit&) = delete;
    RuleAudit& operator=(const RuleAudit&) = delete;

    /// The cards the game is expected to be played with, from the setup's choices.
    void ExpectCards(const Bagwright::HeadlessPlayerSettings& settings);
    /// Hooks the player's confirmations.
    void Watch(Bagwright::HeadlessPlayer& player);

    int Placements() const { return placements; }
    int Checks() const { return checks; }
    /// One line per broken rule, with the placement it was found after.
    const std::vector<std::string>& Faults() const { return faults; }

private:
    void Confirmed(Bagwright::Card& card);
    void CardPlaced(const Bagwright::CardPlacedEvent& e);
    void CheckInventories(const std::string& when);
    void CheckCardsOfTheGame(const std::string& when);
    void Fault(const std::string& when, const std::string& what);

    std::map<const Bagwright::Data::Card*, int> expectedCards;
    std::vector<const Bagwright::Card*> confirmedLegal;
    int placements = 0;
    int checks = 0;
    std::vector<std::string> faults;
};

/// A headless scene with the game scene and the play scene registered on `content`, playing
/// seeded games.
class SimHarness {
public:
    /// Preferences and achievements start empty, in memory.
    explicit SimHarness(const Bagwright::GameSceneContent& content);
    /// Drops the last game's setup with the scene.
    ~SimHarness();

    /// Seeds the random generator with `seed` and plays one game, audited when `audit` is
    /// given.
    /// In the game scene, screens and all, unless `sceneName` names the play scene.
    Bagwright::SimGameResult Play(const Bagwright::HeadlessPlayerSettings& settings, uint64_t seed,
                                  RuleAudit* audit = nullptr, glm::vec2 cardBounds = glm::vec2(0),
                                  const std::string& sceneName = Bagwright::GameSceneName);

    TestScene& Test() { return test; }

private:
    MediaScope media;
    TestScene test;
};

}  // namespace TestSupport
