// Drawn tableaus for the tableau's tests: the test content of this folder loaded through the
// real loader, a session with one player, and helpers to lay cards by name. Every error the
// platform log receives during a test fails it, unless the test clears the log first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/content_set.h"
#include "game/data/card.h"
#include "game/data/item.h"
#include "game/data/item_requirement.h"
#include "game/flow/tableau_session.h"
#include "game/tableau/card.h"
#include "game/tableau/item.h"
#include "game/tableau/placement_rule.h"
#include "support/log_capture.h"

namespace TableauTest {

/// One card laid by name.
struct Laid {
    std::string card;
    Bagwright::CardLay lay;
};

class TableauFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static const Bagwright::ContentSet& Content() { return *content; }
    static const Bagwright::Data::Card& CardData(const std::string& name);
    static const Bagwright::Data::Item& ItemData(const std::string& name);

    /// A new session (one player unless told otherwise), replacing the current one.
    void StartSession(int players = 1);
    Bagwright::TableauSession& Session() { return *session; }
    Bagwright::Data::Player& Player() { return session->ActivePlayer(); }

    /// Lays the named card, selected and unconfirmed.
    Bagwright::Card& Lay(const Laid& laid);
    /// Lays and confirms the named card, which must be legal.
    Bagwright::Card& Place(const Laid& laid);
    /// Places every card in order.
    void PlaceAll(const std::vector<Laid>& cards);
    /// The rule that refuses the card where it lies, or None.
    Bagwright::PlacementRule Check(Bagwright::Card& card);

    /// The card's in-play item of that name, in bag order; `nth` counts from 0.
    static Bagwright::Item& ItemOf(const Bagwright::Card& card, const std::string& name, int nth = 0);
    /// The names of the player's inventory items, in order.
    std::vector<std::string> Inventory();

    /// A requirement of `type` for `amount` items of the given types (none: any item).
    static Bagwright::Data::ItemRequirement Requirement(Bagwright::Constants::RequirementType type, int amount,
                                                       std::vector<Bagwright::Constants::ItemType> including = {});

    std::unique_ptr<TestSupport::LogCapture> log;

private:
    static std::unique_ptr<Bagwright::ContentSet> content;
    std::unique_ptr<Bagwright::TableauSession> session;
};

}  // namespace TableauTest
