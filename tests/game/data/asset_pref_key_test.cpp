// Preference keys of squires and quests: a run-time copy, named with "(Clone)", reads and
// writes the same values as the authored asset.
#include <gtest/gtest.h>

#include "game/data/asset_pref_key.h"
#include "game/data/min_item_type_quest.h"
#include "game/data/player.h"
#include "game/data/runtime_copy.h"
#include "game/data/squire.h"
#include "game/data/turn_count_quest.h"
#include "platform/scene/data_asset.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright::Data;

// Checks that a run-time copy and its authored asset share stored values, because the key is built
// from the name with the clone mark taken out. The first test covers the key text alone; the
// others write through a copy and read back through both the original and the raw preference key.
// Preferences are reopened in memory before each test, so values start unset, and the asset
// registry is emptied afterwards.
class AssetPrefKeyTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Preferences::OpenInMemory(); }
    void TearDown() override { Platform::AssetRegistry::Clear(); }

    TestSupport::LogCapture log;
};

TEST_F(AssetPrefKeyTest, EveryCloneMarkIsRemoved) {
    EXPECT_EQ(AssetPrefKey("hired_", "Bram"), "hired_Bram");
    EXPECT_EQ(AssetPrefKey("medal_", "Swift(Clone)(Clone)"), "medal_Swift");
    // The mark goes even from the middle of a name, while an incomplete mark, as in the next
    // check, is kept as ordinary text.
    EXPECT_EQ(AssetPrefKey("best_", "A(Clone)B"), "best_AB");
    EXPECT_EQ(AssetPrefKey("best_", "(Clone"), "best_(Clone");
}

TEST_F(AssetPrefKeyTest, AHiredSquireIsHiredInItsCopies) {
    auto& squire = Platform::AssetRegistry::Add(std::make_unique<Squire>("Bram", Squire::Fields{}));
    EXPECT_FALSE(squire.Hired()) << "fresh install";
    auto& copy = Platform::AssetRegistry::Instantiate(squire);
    ASSERT_EQ(copy.GetName(), "Bram(Clone)");
    copy.SetHired(true);
    EXPECT_TRUE(squire.Hired());
    EXPECT_EQ(Platform::Preferences::GetInt("hired_Bram", 0), 1);
}

TEST_F(AssetPrefKeyTest, AQuestCopySharesEveryRememberedValue) {
    const TurnCountQuest turns("Swift", {}, {});
    std::unique_ptr<TurnCountQuest> turnsCopy = RuntimeCopy(turns);
    ASSERT_EQ(turnsCopy->GetName(), "Swift(Clone)");
    // One ended turn raises the copy's own counter to 1, and the game over then stores Gold (3),
    // score 25 and 1 turn. The counter lives in the object, so the authored quest still reads 0
    // turns.
    turnsCopy->OnTurnEnded(25);
    Player player;
    turnsCopy->OnGameOver(player, 25);
    EXPECT_EQ(Platform::Preferences::GetInt("medal_Swift", -1), 3);
    EXPECT_EQ(Platform::Preferences::GetInt("best_Swift", -1), 25);
    EXPECT_EQ(Platform::Preferences::GetInt("best_turns_Swift", -1), 1);
    EXPECT_EQ(turns.BestMedal(), Bagwright::Constants::Medal::Gold);
    EXPECT_EQ(turns.BestAttemptTurns(), 1);
    EXPECT_EQ(turns.GetTurns(), 0) << "the authored quest's counter is untouched";

    const MinItemTypeQuest items("Hoard", {}, {});
    // The copy is a temporary that is gone after this statement, so the value read next can only
    // come from the preferences.
    RuntimeCopy(items)->SetBestAttemptItems(4);
    EXPECT_EQ(Platform::Preferences::GetInt("best_items_Hoard", -1), 4);
    EXPECT_EQ(items.BestAttemptItems(), 4);
}

}  // namespace
