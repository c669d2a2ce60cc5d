// The content the game ships with: it loads whole, every record has its pictures and the
// pictures fit the items they show, and the two sets, the squire roster and the campaign hold
// what the game relies on (the named runes, Zizu, the combined quest, every kind of rule).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/content/content_loader.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/info.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/item_types.h"
#include "game/data/junk_rule.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"

namespace {

using namespace Bagwright;
using namespace Bagwright::Data;
namespace C = Bagwright::Constants;

// Loads the content directory once for the whole suite and checks the records as a body, since
// most rules here tie one record to another. The tests read the shared result through Content(),
// Named() and CardsOf(), and SetUp stops each of them when the load reported an error. The usual
// path runs from a deck to its cards, and from a card to its story's options and the items placed
// in its bag. Loops put the record's name in a scoped trace or a message, so a failure says which
// content to mend.
const std::filesystem::path ContentDir = std::filesystem::path(PM_SOURCE_DIR) / "content";

class ShippedContentTest : public ::testing::Test {
protected:
    // One load serves every test, so a test must leave the result as it found it; Content() hands
    // it out as const.
    static void SetUpTestSuite() { result = std::make_unique<ContentLoadResult>(LoadContent(ContentDir)); }
    static void TearDownTestSuite() { result.reset(); }

    // A fatal failure in SetUp keeps gtest from running the test body, so Content() is not
    // dereferenced there after a load with errors. The errors are joined first so that one run
    // lists them all.
    void SetUp() override {
        std::string errors;
        for (const auto& e : result->Errors) errors += e.ToString() + "\n";
        ASSERT_TRUE(result->Ok()) << errors;
    }

    static const ContentSet& Content() { return *result->Content; }

    // Throws on an unknown name because a reference cannot be null. gtest reports the exception as
    // that test's failure, so looking a record up also checks that it exists.
    template <class T>
    static const T& Named(std::string_view name) {
        const T* found = Content().Find<T>(name);
        if (!found) throw std::runtime_error("no record named " + std::string(name));
        return *found;
    }

    // Keeps deck order and repeated cards, which the check for duplicates in a set's deck depends
    // on. The pointers refer to the loaded records and must not outlive the result.
    static std::vector<const Card*> CardsOf(const Deck& deck) {
        std::vector<const Card*> cards;
        for (const auto& card : deck.Cards()) cards.push_back(card.Get());
        return cards;
    }

    static std::unique_ptr<ContentLoadResult> result;
};

std::unique_ptr<ContentLoadResult> ShippedContentTest::result;

/// The picture's viewBox size, or {0, 0} when the file is no SVG with one.
std::pair<double, double> ViewBoxOf(const std::filesystem::path& file) {
    // A file that cannot be opened leaves the text empty, so it ends as {0, 0} like a picture
    // without a viewBox.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    // Needs a name of its own: the match holds iterators into this string, and they must still be
    // valid when the sizes are read.
    const std::string svg = text.str();
    // Accepts only a viewBox that starts at 0 0, uses double quotes and stands inside the svg tag
    // itself. The backslash before the last quote is needed, because a closing bracket followed
    // directly by a quote would end the raw string early.
    static const std::regex viewBox(R"(<svg[^>]*viewBox="0 0 ([0-9.]+) ([0-9.]+)\")");
    if (!std::regex_search(svg, m, viewBox)) return {0, 0};
    return {std::stod(m[1]), std::stod(m[2])};
}

TEST_F(ShippedContentTest, EveryItemHasAPictureDrawnForItsCellExtent) {
    // The picture is stretched over the item's cells, so a picture of the wrong shape would be
    // drawn squashed.
    for (const Item* item : Content().All<Item>()) {
        SCOPED_TRACE(item->GetName());
        ASSERT_FALSE(item->Image().empty());
        const auto [w, h] = ViewBoxOf(ContentDir / item->Image());
        // Fatal, because {0, 0} would make the ratio below meaningless.
        ASSERT_GT(w, 0) << item->Image() << " is no SVG with a viewBox";
        const Cell size = item->GetMaxSize();
        // Only the ratio counts, not the scale: for an item 1 wide and 2 high, a viewBox of 50 by
        // 100 gives 0.5 on both sides. Without the cast, 1 / 2 would be integer division and give
        // 0.
        EXPECT_DOUBLE_EQ(w / h, static_cast<double>(size.X) / size.Y) << item->Image();
        EXPECT_FALSE(item->DisplayName().empty());
    }
}

TEST_F(ShippedContentTest, EverySquireHasPortraitBadgeAndTheRulesThePanelShows) {
    const auto squires = Content().All<Squire>();
    std::set<std::string> achievements;
    for (const Squire* squire : squires) {
        SCOPED_TRACE(squire->GetName());
        EXPECT_FALSE(squire->Image().empty());
        EXPECT_FALSE(squire->BadgeImage().empty());
        // The portrait and the badge must be two different files, not one path used twice.
        EXPECT_NE(squire->Image(), squire->BadgeImage());
        EXPECT_FALSE(squire->Name().empty());
        EXPECT_FALSE(squire->FlavorText().empty());
        EXPECT_NE(squire->LootBonus().Type(), C::ItemType::None);
        EXPECT_GE(squire->LootBonus().Bonus(), 1);
        // The detail panel keeps two bonus rows per squire and shows the first junk rule's text.
        EXPECT_EQ(squire->AdjacentBonuses().size(), 2u);
        // Fatal, since the loop below would pass without checking anything on an empty list.
        ASSERT_FALSE(squire->JunkRules().empty());
        for (const auto& rule : squire->JunkRules()) {
            ASSERT_NE(rule.Get(), nullptr);
            EXPECT_NE(rule->FlavorText(), "Default Text.");
            EXPECT_FALSE(rule->Images().empty());
        }
        // The set lives across all squires and insert reports false for an id already in it, so
        // the second squire with the same id is the one named in the failure.
        EXPECT_TRUE(achievements.insert(squire->HiredAchievementID()).second) << "hired achievement shared";
    }
}

TEST_F(ShippedContentTest, TheRosterCoversTheSetsZizuAndEveryKindOfJunkRule) {
    int base = 0, expansion = 0;
    bool single = false, identical = false, adjacent = false;
    for (const Squire* squire : Content().All<Squire>()) {
        (squire->Set() == C::Set::BagwrightBase ? base : expansion)++;
        // The flags gather over the whole roster, so the three kinds may be spread over different
        // squires.
        for (const auto& rule : squire->JunkRules()) {
            single |= dynamic_cast<const SingleJunkRule*>(rule.Get()) != nullptr;
            identical |= dynamic_cast<const IdenticalJunkRule*>(rule.Get()) != nullptr;
            adjacent |= dynamic_cast<const AdjacentJunkRule*>(rule.Get()) != nullptr;
        }
    }
    // Lower bounds, so squires can be added without touching the test.
    EXPECT_GE(base, 7) << "six base squires and Zizu";
    EXPECT_GE(expansion, 2);
    EXPECT_TRUE(single && identical && adjacent);
    // Zizu joins the base carousel once unlocked, so she is a base squire.
    EXPECT_EQ(Named<Squire>("zizu").Set(), C::Set::BagwrightBase);
}

TEST_F(ShippedContentTest, EachSetHasItsOwnDeckOfThirtyCardsOrMore) {
    struct SetDeck {
        const char* deck;
        C::Set set;
    };
    // Each element names its type because the type of the list could not be deduced from bare
    // nested braces.
    for (const SetDeck& s : {SetDeck{"bagwright_base", C::Set::BagwrightBase}, SetDeck{"glimmerfall", C::Set::Glimmerfall}}) {
        SCOPED_TRACE(s.deck);
        const auto cards = CardsOf(Named<Deck>(s.deck));
        EXPECT_GE(cards.size(), 30u);
        // Cards are compared by address, so one record listed twice shrinks the set: 30 entries
        // with one repeat leave 29 distinct.
        std::set<const Card*> distinct(cards.begin(), cards.end());
        EXPECT_EQ(distinct.size(), cards.size()) << "a card twice in its set's deck";
        for (const Card* card : cards) {
            SCOPED_TRACE(card->GetName());
            EXPECT_EQ(card->Set(), s.set);
            ASSERT_NE(card->Story(), nullptr);
            EXPECT_EQ(card->Story()->Set(), s.set);
            EXPECT_FALSE(card->Story()->Description().empty());
            const auto& options = card->Story()->Requirements();
            // Two is the limit in play as well: the player action tests expect option index 2 to
            // be refused.
            EXPECT_TRUE(options.size() == 1 || options.size() == 2);
            ASSERT_NE(card->Bag(), nullptr);
            EXPECT_GE(card->Bag()->Contents().size(), 3u);
            // The extra parentheses keep the macro from taking the comma inside the braces as an
            // argument separator.
            EXPECT_EQ(card->Bag()->Size(), (Cell{3, 4}));
        }
    }
}

TEST_F(ShippedContentTest, EveryStoryOptionCanBeMetFromItsOwnDeck) {
    // An option that names only item types its deck never deals could never be chosen when
    // that deck is played alone.
    for (const char* deckName : {"bagwright_base", "glimmerfall"}) {
        const auto cards = CardsOf(Named<Deck>(deckName));
        std::map<C::ItemType, int> dealt;
        for (const Card* card : cards) {
            for (const auto& placed : card->Bag()->Contents()) dealt[placed.Item()->Type()] += placed.Item()->TileCount();
        }
        for (const Card* card : cards) {
            for (const auto& option : card->Story()->Requirements()) {
                // Counts tiles, not items: a matching item of two tiles and one of a single tile
                // together meet an amount of 3.
                int matching = 0;
                for (const Card* other : cards) {
                    for (const auto& placed : other->Bag()->Contents()) {
                        if (option.Matches(*placed.Item())) matching += placed.Item()->TileCount();
                    }
                }
                // The sum runs over every bag in the deck, the card's own included, so it is the
                // most the deck can offer and not what a player will usually hold.
                EXPECT_GE(matching, option.Amount()) << deckName << ": " << card->GetName();
                // An amount of 0 would slip through the check above, where 0 matching tiles are
                // enough.
                EXPECT_GE(option.Amount(), 1) << card->GetName() << ": an option of 0 is no choice";
            }
        }
    }
}

TEST_F(ShippedContentTest, TheSetsMixEveryKindOfOptionAndItem) {
    for (const char* deckName : {"bagwright_base", "glimmerfall"}) {
        SCOPED_TRACE(deckName);
        bool use = false, have = false, including = false, excluding = false, excludingItems = false;
        std::set<C::StoryType> stories;
        std::set<C::ItemType> types;
        int bothKindsOnOneStory = 0;
        for (const Card* card : CardsOf(Named<Deck>(deckName))) {
            stories.insert(card->Story()->Type());
            // Reset for each card, so that two options of one story can be told from options on
            // different stories.
            bool storyUse = false, storyHave = false;
            for (const auto& option : card->Story()->Requirements()) {
                const bool isUse = option.Type() == C::RequirementType::Use;
                (isUse ? storyUse : storyHave) = true;
                including |= !option.Including().empty();
                excluding |= !option.Excluding().empty();
                excludingItems |= !option.ExcludingItems().empty();
            }
            use |= storyUse;
            have |= storyHave;
            // Adds 1 only when the same story has both kinds; two Use options on one story add 0.
            bothKindsOnOneStory += storyUse && storyHave;
            for (const auto& placed : card->Bag()->Contents()) types.insert(placed.Item()->Type());
        }
        EXPECT_TRUE(use && have && including && excluding && excludingItems);
        EXPECT_GE(bothKindsOnOneStory, 5);
        EXPECT_EQ(stories.size(), 3u);
        // Rune is left out on purpose, since the base deck must deal none.
        for (C::ItemType t : {C::ItemType::Weapon, C::ItemType::Armour, C::ItemType::Magic, C::ItemType::Valuable,
                              C::ItemType::Junk, C::ItemType::Potion}) {
            EXPECT_TRUE(types.count(t)) << Platform::EnumName(t);
        }
    }
}

TEST_F(ShippedContentTest, ItemsComeInEveryShapeTheRulesKnow) {
    bool bar = false, lShape = false, doubleTile = false, uncoverable = false;
    for (const Item* item : Content().All<Item>()) {
        const Cell size = item->GetMaxSize();
        // One bounding piece covering more than one cell: 1 by 3 counts, and so does a 2 by 2
        // block, while a single cell does not.
        bar |= item->Bounds().size() == 1 && size.X * size.Y > 1;
        // More than one piece means the shape is not a plain rectangle.
        lShape |= item->Bounds().size() > 1;
        doubleTile |= item->TileCount() == 2;
        uncoverable |= !item->MayBeCovered();
    }
    EXPECT_TRUE(bar && lShape && doubleTile && uncoverable);
}

TEST_F(ShippedContentTest, TheNamedRunesBelongToTheExpansionOnly) {
    for (const char* rune : {"void_rune", "hide_rune", "morph_rune"}) {
        EXPECT_EQ(Named<Item>(rune).Type(), C::ItemType::Rune) << rune;
    }
    // Gathers the distinct runes a deck deals, by address, so a rune on several cards appears
    // once.
    auto runesIn = [&](const char* deckName) {
        std::set<const Item*> runes;
        for (const Card* card : CardsOf(Named<Deck>(deckName))) {
            for (const auto& placed : card->Bag()->Contents()) {
                if (placed.Item()->Type() == C::ItemType::Rune) runes.insert(placed.Item());
            }
        }
        return runes;
    };
    // Covers every item of type Rune, not just the three named ones.
    EXPECT_TRUE(runesIn("bagwright_base").empty());
    const auto expansionRunes = runesIn("glimmerfall");
    for (const char* rune : {"void_rune", "hide_rune", "morph_rune"}) {
        // Works by address because a bag's placed items and Named refer to the same loaded record.
        EXPECT_TRUE(expansionRunes.count(&Named<Item>(rune))) << rune << " is dealt by no card";
    }
}

TEST_F(ShippedContentTest, TheCampaignUsesEveryQuestKindWithMedalsAndAchievements) {
    const auto quests = Content().All<Quest>();
    EXPECT_GE(quests.size(), 9u) << "eight campaign quests and the combined one";
    int turnCount = 0, minItemType = 0, penalty = 0;
    // Shared by all quests, so an achievement may be tied to one medal of one quest only.
    std::set<std::string> achievements;
    for (const Quest* quest : quests) {
        SCOPED_TRACE(quest->GetName());
        EXPECT_FALSE(quest->DisplayName().empty());
        EXPECT_FALSE(quest->FlavorText().empty());
        EXPECT_FALSE(quest->HowToWinText().empty());
        EXPECT_FALSE(quest->QuestConditionsText().empty());
        std::set<C::Medal> possible;
        // The medals a quest can give follow from its class: a turn count quest lists them in its
        // requirements. A quest that is neither this nor MinItemTypeQuest is counted under
        // penalty, so a new kind needs a branch of its own.
        if (const auto* t = dynamic_cast<const TurnCountQuest*>(quest)) {
            ++turnCount;
            for (const auto& pair : t->Requirements()) possible.insert(pair.Medal);
        } else {
            // The other kinds award Gold or nothing.
            (dynamic_cast<const MinItemTypeQuest*>(quest) ? minItemType : penalty)++;
            possible.insert(C::Medal::Gold);
        }
        std::set<C::Medal> told, pictured, unlocked;
        for (const auto& m : quest->MedalConditions()) told.insert(m.Medal);
        for (const auto& m : quest->MedalSprites()) pictured.insert(m.Medal);
        for (const auto& m : quest->MedalAchievements()) {
            unlocked.insert(m.Medal);
            EXPECT_TRUE(achievements.insert(m.Text).second) << "achievement " << m.Text << " shared";
        }
        // Equality works both ways: a missing condition fails, and so does one for a medal the
        // quest never awards.
        EXPECT_EQ(told, possible) << "a condition for every medal the quest can give, and no other";
        EXPECT_EQ(unlocked, possible);
        // Pictures are checked one way only, so a quest may have more of them than it has medals
        // to give.
        for (C::Medal m : possible) EXPECT_TRUE(pictured.count(m));
    }
    EXPECT_GE(turnCount, 2);
    EXPECT_GE(minItemType, 2);
    EXPECT_GE(penalty, 2);
}

TEST_F(ShippedContentTest, TheCombinedQuestPlaysBothSets) {
    const Quest& combined = Named<Quest>("quest_grand_tally");
    std::set<C::Set> sets;
    for (const auto& deck : combined.Decks()) {
        for (const Card* card : CardsOf(*deck)) sets.insert(card->Set());
    }
    // Exact equality, so the combined quest's decks must deal cards of both sets and of no third
    // one.
    EXPECT_EQ(sets, (std::set<C::Set>{C::Set::BagwrightBase, C::Set::Glimmerfall}));
    for (const Quest* quest : Content().All<Quest>()) {
        // Skipped by address; every other quest must be playable with base cards alone.
        if (quest == &combined) continue;
        for (const auto& deck : quest->Decks()) {
            for (const Card* card : CardsOf(*deck)) {
                EXPECT_EQ(card->Set(), C::Set::BagwrightBase) << quest->GetName() << " needs the expansion";
            }
        }
    }
}

TEST_F(ShippedContentTest, TheHelpTextsAreThere) {
    for (const char* info : {"info_how_to_play", "info_scoring", "info_requirements", "info_squires", "info_runes",
                             "info_quests"}) {
        // The length bound rejects a stub text, and Named already fails on a missing record.
        EXPECT_GT(Named<Info>(info).Text().size(), 100u) << info;
    }
}

}  // namespace
