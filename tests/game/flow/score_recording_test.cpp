// A score record's recording operations while a recording finds entries through its index,
// against the same operations walking the list: long seeded runs of ScoreItem, ScoreAdjacent
// and ScoreIdentical, odd calls included (an item paired with itself, groups that repeat a
// member or hold none), must leave the very same entries in the very same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "flow_tableau.h"
#include "game/flow/player_score.h"
#include "game/tableau/item.h"
#include "platform/scene/enum_names.h"
#include "support/log_capture.h"

namespace {

using namespace Bagwright;
using Constants::ItemType;
using Constants::PointType;
using TestSupport::FlowTableau;

std::vector<std::string> Describe(const PlayerScore& record) {
    std::vector<std::string> out;
    for (const TableauPoint& point : record.Scores) {
        std::string text = Platform::EnumName(point.Type) + " " + std::to_string(point.Value) +
                           (point.IsAdjacent ? " shown once" : "");
        for (const auto& ref : point.Items) {
            const Platform::Handle h = ref.GetHandle();
            text += " " + std::to_string(h.slot) + "/" + std::to_string(h.generation);
        }
        out.push_back(text);
    }
    return out;
}

// Applies the same calls to a record that indexes and one that walks.
struct Twin {
    PlayerScore indexed;
    PlayerScore walked;
    explicit Twin(Data::Player& player) : indexed(player), walked(player) {}

    template <class Call>
    void Both(Call call) {
        call(indexed);
        call(walked);
    }
};

class ScoreRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Define('S', "Sword", ItemType::Weapon);
        t.Define('N', "Nail", ItemType::Junk);
        // Twelve items to score, and a couple of items outside the player's bag.
        for (const auto& ref : t.Lay({"SSN", "NSS", "SNN", "SSS"}).Items()) items.push_back(ref.Get());
        for (const auto& ref : t.Lay({"S..", "...", "...", "..N"}, {10, 0}, false).Items()) items.push_back(ref.Get());
    }

    /// One random call, the same for both records.
    void RandomCall(Twin& twin) {
        const PointType types[] = {PointType::Item, PointType::Adjacent, PointType::Junk, PointType::Quest};
        std::uniform_int_distribution<size_t> item(0, items.size() - 1);
        std::uniform_int_distribution<int> value(-3, 3), kind(0, 9), type(0, 3), size(0, 4);
        const PointType t0 = types[type(random)];
        const int v = value(random);
        switch (kind(random)) {
            case 0: case 1: case 2: case 3: {
                Item& a = *items[item(random)];
                const bool update = kind(random) < 3;
                twin.Both([&](PlayerScore& r) { r.ScoreItem(a, v, t0, update); });
                break;
            }
            case 4: case 5: case 6: {
                Item& a = *items[item(random)];
                // Now and then the same item twice, which only a full walk can answer.
                Item& b = kind(random) == 0 ? a : *items[item(random)];
                twin.Both([&](PlayerScore& r) { r.ScoreAdjacent(a, b, v, t0); });
                break;
            }
            default: {
                std::vector<Item*> group;
                const int n = size(random);
                for (int i = 0; i < n; ++i) group.push_back(kind(random) == 0 ? nullptr : items[item(random)]);
                // Mostly distinct members of one kind, the way the identical-junk rule calls it.
                if (kind(random) < 7) {
                    std::sort(group.begin(), group.end());
                    group.erase(std::unique(group.begin(), group.end()), group.end());
                    std::erase(group, nullptr);
                }
                twin.Both([&](PlayerScore& r) { r.ScoreIdentical(group, v, PointType::Junk); });
                break;
            }
        }
    }

    TestSupport::LogCapture log;  // the managers' start-up notices
    FlowTableau t;
    std::vector<Item*> items;
    std::mt19937 random{20261223};
};

TEST_F(ScoreRecordingTest, IndexedRecordingLeavesTheEntriesAWalkWould) {
    for (int run = 0; run < 150; ++run) {
        Twin twin(t.Player());
        // Some runs start from entries recorded before the recording began.
        const int before = run % 3 == 0 ? 10 : 0;
        for (int i = 0; i < before; ++i) RandomCall(twin);
        {
            PlayerScore::Recording recording(twin.indexed);
            PlayerScore::Recording inner(twin.indexed);  // adds nothing
            for (int i = 0; i < 80; ++i) RandomCall(twin);
        }
        ASSERT_EQ(Describe(twin.indexed), Describe(twin.walked)) << "run " << run;
        ASSERT_EQ(twin.indexed.Total(), twin.walked.Total());
    }
}

TEST_F(ScoreRecordingTest, ClearingKeepsNoEntryAndRecordingGoesOnAfterIt) {
    Twin twin(t.Player());
    for (int i = 0; i < 30; ++i) RandomCall(twin);
    {
        PlayerScore::Recording recording(twin.indexed);
        for (int i = 0; i < 30; ++i) RandomCall(twin);
        twin.Both([](PlayerScore& r) { r.Clear(); });
        EXPECT_TRUE(twin.indexed.Scores.empty());
        for (int i = 0; i < 40; ++i) RandomCall(twin);
    }
    EXPECT_EQ(Describe(twin.indexed), Describe(twin.walked));
    // A record rebuilt from cleared entries reuses their lists and matches a fresh one.
    twin.Both([](PlayerScore& r) { r.Clear(); });
    for (int i = 0; i < 30; ++i) RandomCall(twin);
    EXPECT_EQ(Describe(twin.indexed), Describe(twin.walked));
}

}  // namespace
