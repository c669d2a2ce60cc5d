/*
 * Loads the test content once for each suite and gives every test a fresh session and log capture
 * built on it. A card goes from its name through `CardData` to `Lay`, and `Place` then confirms
 * it, while `Check` only asks for the refusing rule. Sessions hold pointers into the shared
 * content, so a session has to end before the content is released. Names that are not found throw,
 * which googletest reports as a failure of the running test.
 */
#include "tableau_fixture.h"

#include <filesystem>

#include "framework/core/event_dispatcher.h"
#include "game/content/content_loader.h"
#include "game/data/shared_float.h"
#include "game/tableau/card_placement.h"

namespace TableauTest {

using namespace Bagwright;

std::unique_ptr<ContentSet> TableauFixture::content;

void TableauFixture::SetUpTestSuite() {
    ContentLoadResult result = LoadContent(std::filesystem::path(PM_SOURCE_DIR) / "tests/game/tableau/content");
    std::string errors;
    for (const auto& e : result.Errors) errors += e.ToString() + "\n";
    // On a failed load this returns early and leaves `content` null, with the loader's messages
    // joined in the failure text.
    ASSERT_TRUE(result.Ok()) << errors;
    content = std::move(result.Content);
}

void TableauFixture::TearDownTestSuite() { content.reset(); }

void TableauFixture::SetUp() {
    ASSERT_TRUE(content) << "the tableau's test content did not load";
    log = std::make_unique<TestSupport::LogCapture>();
    StartSession();
}

void TableauFixture::TearDown() {
    // The session goes first so that errors logged while it is torn down are still counted; the
    // log is released only after that check.
    session.reset();
    EXPECT_EQ(log->Count(Platform::LogLevel::Error), 0u) << log->Dump();
    log.reset();
    // The dispatcher is shared between tests, so handlers left in it would otherwise carry over
    // into the next one.
    Pellmont::Events::EventDispatcher::ClearEvents();
}

void TableauFixture::StartSession(int players) {
    // Ends the old session before the new one is built, so the two never exist together.
    // References to cards and players of the old session are invalid from here on.
    session.reset();
    TableauSessionSettings settings;
    settings.snapDist = content->Find<SharedFloat>("snap_distance");
    settings.voidRune = content->Find<Data::Item>("void_rune");
    settings.hideRune = content->Find<Data::Item>("hide_rune");
    settings.players = players;
    session = std::make_unique<TableauSession>(settings);
}

const Data::Card& TableauFixture::CardData(const std::string& name) {
    const Data::Card* card = content->Find<Data::Card>(name);
    if (!card) throw std::invalid_argument("no test card named " + name);
    return *card;
}

const Data::Item& TableauFixture::ItemData(const std::string& name) {
    const Data::Item* item = content->Find<Data::Item>(name);
    if (!item) throw std::invalid_argument("no test item named " + name);
    return *item;
}

Card& TableauFixture::Lay(const Laid& laid) {
    Card* card = session->Lay(CardData(laid.card), laid.lay);
    if (!card) throw std::runtime_error("could not lay " + laid.card);
    return *card;
}

Card& TableauFixture::Place(const Laid& laid) {
    Card& card = Lay(laid);
    // A refusal is recorded as a test failure but does not stop the test, and the card is returned
    // either way.
    const PlacementRule refused = session->Confirm(card);
    EXPECT_EQ(refused, PlacementRule::None) << laid.card << " at " << laid.lay.x << ", " << laid.lay.y
                                            << " was refused by " << Platform::EnumName(refused);
    return card;
}

void TableauFixture::PlaceAll(const std::vector<Laid>& cards) {
    // Order matters: each card is judged against the ones confirmed before it.
    for (const Laid& laid : cards) Place(laid);
}

PlacementRule TableauFixture::Check(Card& card) { return session->Placement().Check(card, Player()); }

Item& TableauFixture::ItemOf(const Card& card, const std::string& name, int nth) {
    for (const auto& ref : card.Items()) {
        // `nth` drops only on a live item whose name matches, because the tests before it
        // short-circuit. With two Coins and `nth` 1, the first Coin lowers it to 0 and the second
        // is returned.
        if (ref && ref->Data().GetName() == name && nth-- == 0) return *ref;
    }
    throw std::invalid_argument(card.GetName() + " has no item " + name);
}

std::vector<std::string> TableauFixture::Inventory() {
    std::vector<std::string> names;
    // An item that no longer exists keeps its place as "(gone)", so positions and length still
    // match the inventory.
    for (const auto& item : Player().Items()) names.push_back(item ? item->Data().GetName() : "(gone)");
    return names;
}

Data::ItemRequirement TableauFixture::Requirement(Constants::RequirementType type, int amount,
                                                  std::vector<Constants::ItemType> including) {
    Data::ItemRequirement::Fields f;
    f.Type = type;
    f.Amount = amount;
    f.Including = std::move(including);
    return Data::ItemRequirement(std::move(f));
}

}  // namespace TableauTest
