/*
 * Applies junk rules to a player's score record by walking the tableau's items by index and
 * passing values to ScoreItem or ScoreIdentical. JunkRuleScoring picks the routine by the rule's
 * kind; single and adjacent rules need no state, while identical rules use its group lists and the
 * voided junk. The free functions build a temporary scorer, which knows of no voided junk. A
 * caller that wants void runes to count must keep its own scorer and call SetVoided before
 * applying the rules.
 */
#include "game/flow/junk_rule_scoring.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/flow/player_score.h"
#include "game/flow/tableau_neighbours.h"
#include "game/tableau/item.h"

namespace Bagwright {

namespace {

using Constants::ItemType;
using Constants::PointType;

bool Lists(const std::vector<Platform::Ref<const Data::Item>>& items, const Data::Item& record) {
    // Records are compared by address: two records with equal contents are still different items,
    // and an empty list matches nothing.
    return std::any_of(items.begin(), items.end(), [&record](const auto& listed) { return listed.Get() == &record; });
}

}  // namespace

void ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore) {
    const Data::Player* player = playerScore.Player();
    if (!player) return;
    // The tableau is read anew for this one call; a caller with several rules can read it once and
    // use the overload that takes it.
    TableauNeighbours tableau;
    tableau.Read(*player);
    ScoreFor(rule, playerScore, tableau);
}

void ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    JunkRuleScoring().ScoreFor(rule, playerScore, tableau);
}

void JunkRuleScoring::ScoreFor(const Data::JunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    using Data::JunkRuleKind;
    // The casts rely on Kind() naming the rule's real class, so a new kind needs its own case
    // here.
    switch (rule.Kind()) {
        case JunkRuleKind::Single:
            // The namespace is spelled out because the class's own ScoreFor overloads hide the
            // free functions of that name.
            return Bagwright::ScoreFor(static_cast<const Data::SingleJunkRule&>(rule), playerScore, tableau);
        case JunkRuleKind::Identical:
            return ScoreFor(static_cast<const Data::IdenticalJunkRule&>(rule), playerScore, tableau);
        case JunkRuleKind::Adjacent:
            return Bagwright::ScoreFor(static_cast<const Data::AdjacentJunkRule&>(rule), playerScore, tableau);
    }
}

void ScoreFor(const Data::SingleJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    for (size_t i = 0; i < tableau.Items().size(); ++i) {
        const Data::Item& record = tableau.RecordOf(i);
        if (record.Type() != ItemType::Junk) continue;
        if (Lists(rule.MatchingItems(), record)) playerScore.ScoreItem(*tableau.Items()[i], rule.Value(), PointType::Junk, false);
    }
}

void ScoreFor(const Data::IdenticalJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    JunkRuleScoring().ScoreFor(rule, playerScore, tableau);
}

int JunkRuleScoring::GroupValue(const Data::IdenticalJunkRule& rule, const std::vector<Item*>& group) const {
    for (Item* member : group) {
        // One voided member is enough: a set of three worth 5 scores 0 if any of the three is
        // voided.
        if (std::find(voided.begin(), voided.end(), member) != voided.end()) return 0;
    }
    return rule.Value();
}

void JunkRuleScoring::ScoreFor(const Data::IdenticalJunkRule& rule, PlayerScore& playerScore,
                               const TableauNeighbours& tableau) {
    // One group per record, in order of first sight.
    size_t used = 0;
    // At least 1, since the count is a divisor below; a rule with 0 treats every item as a full
    // set.
    const size_t count = static_cast<size_t>(std::max(1, rule.Count()));
    for (size_t i = 0; i < tableau.Items().size(); ++i) {
        Item* item = tableau.Items()[i];
        const Data::Item* record = &tableau.RecordOf(i);
        if (record->Type() != ItemType::Junk) continue;
        // Only the first `used` groups belong to this call. Those after them still hold records
        // from earlier uses and must not be searched.
        const auto inUse = groups.begin() + static_cast<std::ptrdiff_t>(used);
        auto it = std::find_if(groups.begin(), inUse, [record](const Group& group) { return group.record == record; });
        if (it == inUse) {
            if (used == groups.size()) groups.emplace_back();
            // Taken from begin() again because emplace_back may have moved the storage and left
            // the old iterators invalid.
            it = groups.begin() + static_cast<std::ptrdiff_t>(used++);
            it->record = record;
            it->members.clear();
        }
        std::vector<Item*>& group = it->members;
        group.push_back(item);
        // Exact sets are scored as soon as they fill, then emptied for the next. With a count of
        // 3, seven identical items give two entries and the seventh is left out; a voided item
        // spoils only the set it falls in.
        if (!rule.OrMore() && group.size() % count == 0) {
            playerScore.ScoreIdentical(group, GroupValue(rule, group), PointType::Junk);
            group.clear();
        }
    }
    // An "or more" rule has to wait until all items are grouped. With a count of 3, seven
    // identical items give one entry holding all seven, and two give none.
    if (!rule.OrMore()) return;
    for (size_t i = 0; i < used; ++i) {
        if (groups[i].members.size() >= count)
            playerScore.ScoreIdentical(groups[i].members, GroupValue(rule, groups[i].members), PointType::Junk);
    }
}

void ScoreFor(const Data::AdjacentJunkRule& rule, PlayerScore& playerScore, const TableauNeighbours& tableau) {
    for (size_t i = 0; i < tableau.Items().size(); ++i) {
        Item* junk = tableau.Items()[i];
        const Data::Item& record = tableau.RecordOf(i);
        // The list alone decides which items are re-valued here; their type is not tested.
        if (!Lists(rule.MatchingItems(), record)) continue;
        for (const Data::Item* neighbour : tableau.RecordsOf(i)) {
            const Data::Item& other = *neighbour;
            bool qualifies = false;
            switch (rule.Rule()) {
                case Constants::AdjacentRule::Identical:
                    // Identical means the very same record, not just the same type.
                    qualifies = &other == &record;
                    break;
                case Constants::AdjacentRule::AnyMatching:
                    qualifies = Lists(rule.MatchingItems(), other);
                    break;
                case Constants::AdjacentRule::Type:
                    qualifies = other.Type() == rule.AdjacentType();
                    break;
            }
            // Each qualifying neighbour repeats the call with the same rule value; no sum over
            // neighbours is kept here.
            if (qualifies) playerScore.ScoreItem(*junk, rule.Value(), PointType::Junk, false);
        }
    }
}

}  // namespace Bagwright
