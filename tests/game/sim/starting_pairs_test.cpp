// The shipped cards as starting cards: whatever two a player is dealt, the second must have a
// legal place beside the first, or the game would stop at its very first step with no button
// that moves it on.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/logger.h"
#include "game/data/deck.h"
#include "game/flow/tableau_session.h"
#include "game/sim/placement_search.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "sim_harness.h"

namespace {

using namespace Bagwright;

TEST(ShippedStartingCards, EverySecondStartingCardHasALegalPlaceBesideAnyFirst) {
    const TestSupport::PlayableContent shipped = TestSupport::LoadShippedContent();
    ASSERT_TRUE(shipped.errors.empty()) << shipped.errors.front();
    Pellmont::Logger::ScopedSwitch quiet(false);

    // Both sets can be dealt together, so every card meets every other.
    std::vector<const Data::Card*> cards;
    for (const Data::Deck* deck : {shipped.scene.baseDeck, shipped.scene.expansionDeck}) {
        ASSERT_NE(deck, nullptr);
        for (const auto& card : deck->Cards()) cards.push_back(card.Get());
    }

    TableauSessionSettings settings;
    settings.snapDist = shipped.scene.snapDistance;
    settings.voidRune = shipped.scene.voidRune;
    settings.hideRune = shipped.scene.hideRune;
    int pairs = 0;
    for (const Data::Card* first : cards) {
        SCOPED_TRACE("first " + first->GetName());
        auto session = std::make_unique<TableauSession>(settings);
        // The smaller of the game's tables.
        session->Factory().tableauBounds = {5, 5};
        Data::Player& player = session->ActivePlayer();
        player.IsPlacingStartingCards = true;
        Card* laid = session->Lay(*first, {});
        ASSERT_NE(laid, nullptr);
        ASSERT_EQ(session->Confirm(*laid), PlacementRule::None);
        for (const Data::Card* second : cards) {
            Card* card = session->Lay(*second, {});
            ASSERT_NE(card, nullptr);
            PlacementSearch search(*card, player);
            // The layer buttons are offered: a starting card may go under the first.
            EXPECT_FALSE(search.Enumerate({PlacementChoice{nullptr, true}}, false).empty())
                << "no legal place for " << second->GetName();
            session->Discard(*card);
            session->Loop().RunFrame(1.0f / 60.0f);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, static_cast<int>(cards.size() * cards.size()));
}

}  // namespace
