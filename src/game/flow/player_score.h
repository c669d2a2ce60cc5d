// PlayerScore: one player's scored entries, rebuilt on every score update, with the recording
// operations the scoring pass, the junk rules and the quests use, and the breakdown by kind
// of points the screens and the log show.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/constants.h"
#include "game/data/player.h"
#include "game/flow/score_entry_index.h"
#include "game/flow/score_text_pair.h"
#include "game/flow/tableau_point.h"
#include "platform/scene/ref.h"

namespace Bagwright {

class Item;

class PlayerScore {
public:
    /// Sums per kind of points, in the order each kind first appears among the entries.
    using Breakdown = std::vector<std::pair<Constants::PointType, int>>;

    explicit PlayerScore(Data::Player& player) : player(&player) {}

    /// The owner; null once the player is gone.
    Data::Player* Player() const { return player.Get(); }

    /// The entries, in the order recorded.
    std::vector<TableauPoint> Scores;

    /// While one lives, the recording operations below find existing entries through an index
    /// instead of walking the list, so a whole score update stays linear in its entries. Their
    /// results are the same; meanwhile nothing else may change or read Scores, which holds
    /// entries a group replaced until the recording ends. A recording inside another adds
    /// nothing.
    class Recording {
    public:
        explicit Recording(PlayerScore& record);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        PlayerScore& record;
        bool owns;
    };

    /// Empties the entries, keeping their item lists' storage for the entries recorded next.
    void Clear();

    int Total() const;

    /// Sets the value of the item's first single-item entry (of kind `type` unless
    /// `updateType`, which also turns the entry into that kind), or adds one.
    void ScoreItem(Item& item, int value, Constants::PointType type, bool updateType);
    /// Sets the value of the `type` entry for the pair (a, b), in either order, or adds one.
    void ScoreAdjacent(Item& a, Item& b, int value, Constants::PointType type);
    /// Folds the group's single `type` entries into one entry for the whole group worth
    /// `value`, or sets the value of the group's existing entry.
    void ScoreIdentical(const std::vector<Item*>& group, int value, Constants::PointType type);

    Breakdown GetBreakdown() const;
    std::vector<ScoreTextPair> GetBreakdownStrings() const;
    /// One line per kind: "Items: +5", each ending with a line break.
    std::string GetBreakdownString() const;

    /// The inventory's in-play items, in inventory order, as the tableau's items (an entry that
    /// is gone or is no tableau item is skipped).
    static void InventoryItems(const Data::Player& player, std::vector<Item*>& out);

private:
    /// An empty item list, with storage left by an earlier entry when there is some.
    TableauPoint::ItemList TakeList();

    Platform::Ref<Data::Player> player;
    ScoreEntryIndex index;
    bool recording = false;
    std::vector<TableauPoint::ItemList> spareLists;
};

}  // namespace Bagwright
