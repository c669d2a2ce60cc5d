/*
 * Keeps a flat list of entries, each with a value, a kind and the items it covers, and gets totals
 * and breakdowns by summing it. A recording operation re-values the first matching entry or
 * appends a new one. While a Recording lives, the operations go to the index instead of the loops
 * here; both ways must pick the same entry, so a change to one matching rule belongs in the other
 * too.
 */
#include "game/flow/player_score.h"

#include <algorithm>

#include "game/util/util.h"
#include "game/tableau/item.h"

namespace Bagwright {

int PlayerScore::Total() const {
    int total = 0;
    for (const TableauPoint& point : Scores) total += point.Value;
    return total;
}

// Only the outermost Recording finds the flag clear and becomes the owner, so the end of an inner
// one leaves the index running.
PlayerScore::Recording::Recording(PlayerScore& record) : record(record), owns(!record.recording) {
    if (!owns) return;
    record.index.Start(record.Scores, record.spareLists);
    record.recording = true;
}

PlayerScore::Recording::~Recording() {
    if (!owns) return;
    record.index.Finish();
    record.recording = false;
}

void PlayerScore::Clear() {
    // The index stores positions in Scores, so it is closed before the entries go and started
    // again on the empty list.
    if (recording) index.Finish();
    for (TableauPoint& point : Scores) spareLists.push_back(std::move(point.Items));
    Scores.clear();
    if (recording) index.Start(Scores, spareLists);
}

TableauPoint::ItemList PlayerScore::TakeList() { return ScoreEntryIndex::TakeList(spareLists); }

void PlayerScore::ScoreItem(Item& item, int value, Constants::PointType type, bool updateType) {
    if (recording) return index.ScoreItem(item, value, type, updateType);
    for (TableauPoint& point : Scores) {
        // With updateType set, the first single entry of whatever kind is taken over: a Junk entry
        // worth 2 can become a Quest entry worth -1.
        if (!point.IsSingle(item) || (!updateType && point.Type != type)) continue;
        point.Value = value;
        if (updateType) point.Type = type;
        return;
    }
    TableauPoint::ItemList list = TakeList();
    list.emplace_back(&item);
    Scores.emplace_back(value, type, false, std::move(list));
}

void PlayerScore::ScoreAdjacent(Item& a, Item& b, int value, Constants::PointType type) {
    if (recording) return index.ScoreAdjacent(a, b, value, type);
    for (TableauPoint& point : Scores) {
        // The size test keeps a larger group that happens to hold both items from being taken for
        // the pair.
        if (point.Items.size() == 2 && point.Type == type && point.Contains(a) && point.Contains(b)) {
            point.Value = value;
            return;
        }
    }
    TableauPoint::ItemList list = TakeList();
    list.emplace_back(&a);
    list.emplace_back(&b);
    Scores.emplace_back(value, type, std::move(list));
}

void PlayerScore::ScoreIdentical(const std::vector<Item*>& group, int value, Constants::PointType type) {
    if (recording) return index.ScoreIdentical(group, value, type);
    auto inGroup = [&group](const Platform::Ref<Item>& ref) {
        return std::any_of(group.begin(), group.end(),
                           [&ref](const Item* member) { return member && ref.GetHandle() == member->GetHandle(); });
    };
    // The members' singles go first so that nothing counts twice: three singles worth 1 folded
    // into a group worth 6 total 6, not 9. Entries of other kinds stay.
    std::erase_if(Scores, [&](const TableauPoint& point) {
        return point.Type == type && point.Items.size() == 1 && inGroup(point.Items.front());
    });
    // A group of one finds no match here, as its single was just removed, and is appended again at
    // the end.
    for (TableauPoint& point : Scores) {
        if (point.Type == type && point.Items.size() == group.size() &&
            std::all_of(point.Items.begin(), point.Items.end(), inGroup)) {
            point.Value = value;
            return;
        }
    }
    TableauPoint::ItemList items = TakeList();
    items.reserve(group.size());
    for (Item* member : group) items.emplace_back(member);
    Scores.emplace_back(value, type, false, std::move(items));
}

PlayerScore::Breakdown PlayerScore::GetBreakdown() const {
    Breakdown breakdown;
    for (const TableauPoint& point : Scores) {
        // A linear search instead of a map keeps the kinds in order of first appearance.
        auto it = std::find_if(breakdown.begin(), breakdown.end(),
                               [&point](const auto& entry) { return entry.first == point.Type; });
        if (it == breakdown.end()) {
            breakdown.emplace_back(point.Type, point.Value);
        } else {
            it->second += point.Value;
        }
    }
    return breakdown;
}

std::vector<ScoreTextPair> PlayerScore::GetBreakdownStrings() const {
    std::vector<ScoreTextPair> pairs;
    for (const auto& [type, score] : GetBreakdown()) pairs.emplace_back(type, score);
    return pairs;
}

std::string PlayerScore::GetBreakdownString() const {
    std::string text;
    for (const ScoreTextPair& pair : GetBreakdownStrings()) {
        text += pair.Text + ": " + Util::ToStringWithSign(pair.Score) + "\n";
    }
    return text;
}

void PlayerScore::InventoryItems(const Data::Player& player, std::vector<Item*>& out) {
    out.clear();
    for (const auto& ref : player.Items()) {
        if (auto* item = dynamic_cast<Item*>(ref.Get())) out.push_back(item);
    }
}

}  // namespace Bagwright
