// Loading the test content: every kind of record, references resolved, defaults applied, and
// enumerations by name or number.
#include <gtest/gtest.h>

#include "game/content/content_loader.h"
#include "game/data/card.h"
#include "game/data/deck.h"
#include "game/data/info.h"
#include "game/data/item_type_penalty_quest.h"
#include "game/data/junk_rule.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/shared_audio_clip.h"
#include "game/data/shared_float.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"

namespace {

using namespace Bagwright;
using namespace Bagwright::Data;
namespace C = Bagwright::Constants;

// PM_SOURCE_DIR has to reach the compiler as a string, since it goes straight into a path
// constructor. The fixtures are then found from the source tree, whatever directory the tests run
// in, provided that macro holds an absolute path.
const std::filesystem::path Fixtures = std::filesystem::path(PM_SOURCE_DIR) / "tests/game/content/fixtures";

// Joins the errors one to a line, and gives an empty string when there are none. Only the first
// test prints it, so that is where to look for the reason a load failed.
std::string Errors(const ContentLoadResult& result) {
    std::string text;
    for (const auto& e : result.Errors) text += e.ToString() + "\n";
    return text;
}

// The fixtures are loaded once for the whole suite, and the tests share that one result read-only.
// Sharing also lets them compare records by address, because every pointer comes from the same
// content set.
class ContentLoaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        result = std::make_unique<ContentLoadResult>(LoadContent(Fixtures));
    }
    // Frees the content when the suite ends instead of at static destruction. Record pointers
    // taken from it must not be kept beyond a test.
    static void TearDownTestSuite() { result.reset(); }

    // Dereferences without a check, so a test must first pass ASSERT_TRUE(result->Ok()), which
    // leaves the test on failure before any record is touched.
    const ContentSet& Content() const { return *result->Content; }

    static std::unique_ptr<ContentLoadResult> result;
};

// The static member needs this one definition outside the class. It starts out null and is filled
// by SetUpTestSuite before the first test runs.
std::unique_ptr<ContentLoadResult> ContentLoaderTest::result;

TEST_F(ContentLoaderTest, TheTestContentLoadsWhole) {
    ASSERT_TRUE(result->Ok()) << Errors(*result);
    // The counts are exact, so a dropped record and a doubled one both fail. Adding a record to
    // the fixtures means raising the matching number here.
    EXPECT_EQ(Content().All<Item>().size(), 10u);
    EXPECT_EQ(Content().All<Card>().size(), 5u);
    EXPECT_EQ(Content().All<Story>().size(), 5u) << "one named, four written in place";
    EXPECT_EQ(Content().All<Bag>().size(), 5u);
    EXPECT_EQ(Content().All<Deck>().size(), 2u);
    EXPECT_EQ(Content().All<JunkRule>().size(), 3u);
    EXPECT_EQ(Content().All<Squire>().size(), 3u);
    EXPECT_EQ(Content().All<Quest>().size(), 3u);
    ASSERT_NE(Content().Find<Info>("Scoring Help"), nullptr);
    ASSERT_NE(Content().Find<SharedFloat>("Snap Distance"), nullptr);
    // Exact comparison of floats is sound here because 1.0 has an exact binary form; a value such
    // as 0.1 would need more care.
    EXPECT_EQ(Content().Find<SharedFloat>("Snap Distance")->Value(), 1.0f);
    ASSERT_NE(Content().Find<SharedAudioClip>("Button Click"), nullptr);
    EXPECT_EQ(Content().Find<SharedAudioClip>("Button Click")->Clip(), "audio/click.wav");
}

TEST_F(ContentLoaderTest, ItemsReadEveryFieldWithItsDefault) {
    ASSERT_TRUE(result->Ok());
    const Item* sword = Content().Find<Item>("Short Sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->DisplayName(), "Short Sword");
    EXPECT_EQ(sword->Type(), C::ItemType::Weapon);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between the macro's arguments.
    EXPECT_EQ(sword->Bounds(), (std::vector<CellRect>{{0, 0, 1, 2}}));
    EXPECT_EQ(sword->Image(), "art/short_sword.svg");
    EXPECT_EQ(sword->TileCount(), 1);
    EXPECT_TRUE(sword->MayBeCovered());
    EXPECT_EQ(Content().Find<Item>("Old Boot")->Type(), C::ItemType::Junk) << "written as the number 4";
    EXPECT_EQ(Content().Find<Item>("Healing Draught")->TileCount(), 2);
    // The counterpart of Short Sword's true above: a loader that gave every item the same answer
    // would fail one of the two.
    EXPECT_FALSE(Content().Find<Item>("Void Rune")->MayBeCovered());
    EXPECT_EQ(Content().Find<Item>("Bent Hook")->GetMaxSize(), (Cell{2, 2}));
}

TEST_F(ContentLoaderTest, CardsReachTheirStoriesBagsAndItems) {
    ASSERT_TRUE(result->Ok());
    const Card* ambush = Content().Find<Card>("Goblin Ambush");
    ASSERT_NE(ambush, nullptr);
    ASSERT_NE(ambush->Story(), nullptr);
    // A story written in place is named after its owner, here the card's name plus "/story". Bags
    // follow the same pattern, as the lookup of "Flooded Cellar/bag" below shows.
    EXPECT_EQ(ambush->Story()->GetName(), "Goblin Ambush/story");
    EXPECT_EQ(ambush->Story()->Type(), C::StoryType::Encounter);
    // Has to be an ASSERT, since indexing a vector past its end is undefined and the next line
    // takes element 0.
    ASSERT_EQ(ambush->Story()->Requirements().size(), 2u);
    const ItemRequirement& use = ambush->Story()->Requirements()[0];
    EXPECT_EQ(use.Type(), C::RequirementType::Use);
    EXPECT_EQ(use.Amount(), 2);
    EXPECT_EQ(use.Including(), (std::vector<C::ItemType>{C::ItemType::Weapon, C::ItemType::Armour}));

    const Bag* bag = ambush->Bag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->Size(), (Cell{3, 4}));
    ASSERT_EQ(bag->Contents().size(), 4u);
    EXPECT_EQ(bag->Contents()[2].Item(), Content().Find<Item>("Round Shield")) << "the same record, not a copy";
    EXPECT_EQ(bag->Contents()[2].Position, (Cell{1, 2}));
    EXPECT_EQ(bag->Contents()[2].Orientation, C::ItemOrientation::Ninety);
    EXPECT_EQ(Content().Find<Bag>("Flooded Cellar/bag")->Contents()[2].Orientation, C::ItemOrientation::OneEighty);

    const Card* stall = Content().Find<Card>("Merchant Stall");
    // This card refers to a story and a bag that have names of their own, so both must be the very
    // records that Find returns.
    EXPECT_EQ(stall->Story(), Content().Find<Story>("Wandering Merchant"));
    EXPECT_EQ(stall->Bag(), Content().Find<Bag>("Merchant Wares"));
    const ItemRequirement& trade = stall->Story()->Requirements()[1];
    ASSERT_EQ(trade.ExcludingItems().size(), 1u);
    EXPECT_EQ(trade.ExcludingItems()[0].Get(), Content().Find<Item>("Void Rune"));
    EXPECT_EQ(Content().Find<Card>("Glimmer Grotto")->Set(), C::Set::Glimmerfall);
    EXPECT_EQ(stall->Set(), C::Set::BagwrightBase);
}

TEST_F(ContentLoaderTest, SquiresCarryTheirRulesAndBonuses) {
    ASSERT_TRUE(result->Ok());
    const Squire* bram = Content().Find<Squire>("Bram");
    ASSERT_NE(bram, nullptr);
    EXPECT_EQ(bram->Name(), "Bram");
    EXPECT_EQ(bram->HiredAchievementID(), "Hired: Bram");
    EXPECT_EQ(bram->LootBonus().Type(), C::ItemType::Magic);
    EXPECT_EQ(bram->LootBonus().Bonus(), 1);
    ASSERT_EQ(bram->JunkRules().size(), 1u);
    // The list hands out rules through their base type. The cast yields null if the loader built
    // another kind of rule, so the null check below also tests the kind.
    const auto* single = dynamic_cast<const SingleJunkRule*>(bram->JunkRules()[0].Get());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->Value(), 2);
    EXPECT_EQ(single->MatchingItems()[0].Get(), Content().Find<Item>("Rusty Nail"));
    ASSERT_EQ(bram->AdjacentBonuses().size(), 1u);
    EXPECT_EQ(bram->AdjacentBonuses()[0].Type2(), C::ItemType::Armour);

    const auto* pairs = dynamic_cast<const IdenticalJunkRule*>(Content().Find<Squire>("Wren")->JunkRules()[0].Get());
    ASSERT_NE(pairs, nullptr);
    EXPECT_EQ(pairs->Count(), 2);
    EXPECT_FALSE(pairs->OrMore());
    // Bonuses can name a single item as well as a type: Bram's is checked by type above, this one
    // by the item's address.
    EXPECT_EQ(Content().Find<Squire>("Wren")->AdjacentBonuses()[0].Item1(), Content().Find<Item>("Spell Book"));
    const auto* polish = dynamic_cast<const AdjacentJunkRule*>(Content().Find<Squire>("Tamsin")->JunkRules()[0].Get());
    ASSERT_NE(polish, nullptr);
    EXPECT_EQ(polish->Rule(), C::AdjacentRule::Type);
    EXPECT_EQ(polish->AdjacentType(), C::ItemType::Weapon);
    EXPECT_EQ(Content().Find<Squire>("Tamsin")->Set(), C::Set::Glimmerfall);
    EXPECT_EQ(Content().Find<JunkRule>("Matching Pairs")->FlavorText(), "Every pair of identical junk is worth 1.");
}

// Quests are looked up by their base type and then cast, so each null check covers both a missing
// name and a wrong kind.
TEST_F(ContentLoaderTest, QuestsOfEachKindWithTheirDecksAndDefaults) {
    ASSERT_TRUE(result->Ok());
    const auto* swift = dynamic_cast<const TurnCountQuest*>(Content().Find<Quest>("Swift Blade"));
    ASSERT_NE(swift, nullptr);
    EXPECT_EQ(swift->MinPoints(), 20);
    ASSERT_EQ(swift->Requirements().size(), 3u) << "the default limits";
    EXPECT_EQ(swift->Requirements()[1].Medal, C::Medal::Silver);
    EXPECT_EQ(swift->Requirements()[1].Turns, 8);
    // The text joins the quest's name and the medal's. Gold sits at index 2 here, one after
    // Silver's index 1 in the limits above.
    EXPECT_EQ(swift->MedalAchievements()[2].Text, "Swift Blade: Gold");
    EXPECT_EQ(swift->GetDeck()->Count(), 6);

    const auto* hoard = dynamic_cast<const MinItemTypeQuest*>(Content().Find<Quest>("Junk Hoard"));
    ASSERT_NE(hoard, nullptr);
    EXPECT_EQ(hoard->MinCount(), 10);
    EXPECT_EQ(hoard->GetDeck()->Count(), 11) << "both decks, in order";
    // The count would be 11 whichever deck came first, so it is this peek that pins down the
    // order.
    EXPECT_EQ(hoard->GetDeck()->Peek(), Content().Find<Card>("Goblin Ambush"));

    const auto* brew = dynamic_cast<const ItemTypePenaltyQuest*>(Content().Find<Quest>("Bitter Brew"));
    ASSERT_NE(brew, nullptr);
    EXPECT_EQ(brew->Type(), C::ItemType::Potion);
    // A negative value, which shows that the sign survives loading.
    EXPECT_EQ(brew->Value(), -2);
    EXPECT_EQ(brew->PointsToWin(), 20);
    EXPECT_EQ(brew->SquireMode(), C::SquireMode::Stacked);
}

}  // namespace
