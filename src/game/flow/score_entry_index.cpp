/*
 * Carries out the recording operations through two hash tables, one keyed by a single item and one
 * by kind, size and set of items. Each key leads to a chain of positions, linked through `next` in
 * recorded order, so the first match is the one a walk of the list would meet. Folded entries are
 * only marked in `dead`, because removing them would shift the stored positions; Finish compacts
 * the list. Start must come before any recording and Finish before the list is used directly
 * again.
 */
#include "game/flow/score_entry_index.h"

#include <algorithm>

#include "game/tableau/item.h"

namespace Bagwright {

namespace {

using Constants::PointType;

constexpr uint64_t HashFactor = 0x9E3779B97F4A7C15ull;

// Generation fills the upper half and slot the lower: generation 2, slot 5 gives 0x200000005.
// Handles differing in either part get different keys as long as the slot fits in 32 bits.
uint64_t KeyOf(Platform::Handle handle) { return (uint64_t(handle.generation) << 32) | handle.slot; }

// Spreads the bits of a key, so that sums of keys stay apart.
uint64_t Mix(uint64_t x) {
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A key for a set of distinct items, whatever their order: the sum of their mixed keys, with
// the kind of points and the count.
uint64_t GroupKey(PointType type, size_t size, uint64_t sum) {
    // The added 1 lets a kind numbered 0 contribute as well. Different sets may still share a key,
    // so a lookup also tests the entries it finds.
    return Mix(sum + size * HashFactor + (uint64_t(type) + 1) * 0xC2B2AE3D27D4EB4Full);
}

// The smallest power of two, at least 16, with two places per key: 8 keys give 16 places, 9 give
// 32. Find relies on the power of two to wrap with a mask.
int TableBits(size_t keys) {
    int bits = 4;
    while ((size_t{1} << bits) < 2 * keys) ++bits;
    return bits;
}

// An entry {x, x} passes the size and membership tests for the group {x, y} but has a different
// key, so lists with repeats are kept out of the group table.
bool Repeats(const TableauPoint::ItemList& items) {
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (items[i].GetHandle() == items[j].GetHandle()) return true;
        }
    }
    return false;
}

}  // namespace

void ScoreEntryIndex::Chains::Reset(size_t expectedKeys) {
    bits = TableBits(expectedKeys);
    places.assign(size_t{1} << bits, Place{});
    used = 0;
}

size_t ScoreEntryIndex::Chains::Find(uint64_t key) const {
    const size_t mask = places.size() - 1;
    // The top bits of the product choose the first place, 0 to 15 when bits is 4, and the probe
    // moves on from there. It ends because Append keeps at least half of the places empty.
    for (size_t i = static_cast<size_t>((key * HashFactor) >> (64 - bits));; i = (i + 1) & mask) {
        if (places[i].head == None || places[i].key == key) return i;
    }
}

void ScoreEntryIndex::Chains::Grow() {
    // The chains hold list positions, not table places, so only heads and tails move; `next` and
    // the number of keys stay as they are.
    old.swap(places);
    ++bits;
    places.assign(size_t{1} << bits, Place{});
    for (const Place& p : old) {
        if (p.head != None) places[Find(p.key)] = p;
    }
}

void ScoreEntryIndex::Chains::Append(uint64_t key, uint32_t position, std::vector<uint32_t>& next) {
    // Growing comes before Find because it moves the places. In a table of 16, the check first
    // triggers when 8 keys are in use.
    if ((used + 1) * 2 > places.size()) Grow();
    Place& place = places[Find(key)];
    if (place.head == None) {
        place = Place{key, position, position};
        ++used;
        return;
    }
    // Linking at the tail keeps a chain in rising order, provided positions are appended in rising
    // order, as Start and Append do.
    next[place.tail] = position;
    place.tail = position;
}

uint32_t ScoreEntryIndex::Chains::First(uint64_t key) const { return places.empty() ? None : places[Find(key)].head; }

TableauPoint::ItemList ScoreEntryIndex::TakeList(SpareLists& spare) {
    if (spare.empty()) return {};
    TableauPoint::ItemList list = std::move(spare.back());
    spare.pop_back();
    list.clear();
    return list;
}

void ScoreEntryIndex::Start(std::vector<TableauPoint>& list, SpareLists& spareLists) {
    scores = &list;
    spare = &spareLists;
    // Sized for the last update's entries, so a steady tableau never grows the tables.
    expected = std::max(expected, list.size());
    // `dead` and `next` run parallel to the list and must have one element for each entry.
    dead.assign(list.size(), 0);
    next.assign(list.size(), None);
    singles.Reset(expected);
    groups.Reset(expected);
    repeating.clear();
    for (uint32_t i = 0; i < list.size(); ++i) Index(i);
}

void ScoreEntryIndex::Finish() {
    if (!scores) return;
    std::vector<TableauPoint>& list = *scores;
    // Taken before compaction, since folded entries used table places too.
    expected = std::max(expected, list.size());
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (dead[i]) {
            spare->push_back(std::move(list[i].Items));
            continue;
        }
        // Survivors slide down in order: if entry 1 of three is dead, entry 2 moves to 1. The test
        // avoids moving an entry onto itself, which could empty its item list.
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    scores = nullptr;
    spare = nullptr;
}

void ScoreEntryIndex::Index(uint32_t position) {
    const TableauPoint& point = (*scores)[position];
    const TableauPoint::ItemList& items = point.Items;
    // Entries without items enter neither table; only a walk of the whole list finds them.
    if (items.size() == 1) {
        singles.Append(KeyOf(items.front().GetHandle()), position, next);
    } else if (items.size() >= 2) {
        if (Repeats(items)) {
            repeating.push_back(position);
            return;
        }
        uint64_t sum = 0;
        for (const auto& ref : items) sum += Mix(KeyOf(ref.GetHandle()));
        groups.Append(GroupKey(point.Type, items.size(), sum), position, next);
    }
}

// Every entry the recording steps add is made with the isAdjacent flag clear.
void ScoreEntryIndex::Append(int value, PointType type, TableauPoint::ItemList items) {
    // Index reads the entry by position and may write its chain link, so the entry and both
    // parallel elements must exist first.
    scores->emplace_back(value, type, false, std::move(items));
    dead.push_back(0);
    next.push_back(None);
    Index(static_cast<uint32_t>(scores->size() - 1));
}

// Dead entries are still linked in the chains, so they are skipped here; starting from None simply
// yields None.
template <class Match>
uint32_t ScoreEntryIndex::FirstAlong(uint32_t position, Match matches) const {
    for (; position != None; position = next[position]) {
        if (IsLive(position) && matches((*scores)[position])) return position;
    }
    return None;
}

// The slow way, for cases that a set key cannot express.
template <class Match>
uint32_t ScoreEntryIndex::FirstOfAll(Match matches) const {
    for (uint32_t i = 0; i < scores->size(); ++i) {
        if (IsLive(i) && matches((*scores)[i])) return i;
    }
    return None;
}

void ScoreEntryIndex::ScoreItem(Item& item, int value, PointType type, bool updateType) {
    // The chain holds exactly the item's single entries.
    const uint32_t at = FirstAlong(singles.First(KeyOf(item.GetHandle())), [&](const TableauPoint& point) {
        return updateType || point.Type == type;
    });
    if (at != None) {
        TableauPoint& point = (*scores)[at];
        point.Value = value;
        // The singles key leaves out the kind, so the entry stays in its chain. A group entry's
        // key includes it, and changing the kind there would lose the entry.
        if (updateType) point.Type = type;
        return;
    }
    TableauPoint::ItemList list = TakeList(*spare);
    list.emplace_back(&item);
    Append(value, type, std::move(list));
}

void ScoreEntryIndex::ScoreAdjacent(Item& a, Item& b, int value, PointType type) {
    // If a and b are the same item, an entry pairing it with anything else matches as well, so the
    // whole list has to be walked.
    auto matches = [&](const TableauPoint& point) {
        return point.Items.size() == 2 && point.Type == type && point.Contains(a) && point.Contains(b);
    };
    // Two different items: only an entry of exactly that pair matches, and its set key finds it.
    const uint32_t at =
        a.GetHandle() == b.GetHandle()
            ? FirstOfAll(matches)
            : FirstAlong(groups.First(GroupKey(type, 2, Mix(KeyOf(a.GetHandle())) + Mix(KeyOf(b.GetHandle())))), matches);
    if (at != None) {
        (*scores)[at].Value = value;
        return;
    }
    TableauPoint::ItemList list = TakeList(*spare);
    list.emplace_back(&a);
    list.emplace_back(&b);
    Append(value, type, std::move(list));
}

void ScoreEntryIndex::ScoreIdentical(const std::vector<Item*>& group, int value, PointType type) {
    auto inGroup = [&group](const Platform::Ref<Item>& ref) {
        return std::any_of(group.begin(), group.end(),
                           [&ref](const Item* member) { return member && ref.GetHandle() == member->GetHandle(); });
    };
    // The members' single entries of this kind leave.
    for (const Item* member : group) {
        // A null member has no entry to remove but still counts towards the group's size below.
        if (!member) continue;
        for (uint32_t at = singles.First(KeyOf(member->GetHandle())); at != None; at = next[at]) {
            if ((*scores)[at].Type == type) dead[at] = 1;
        }
    }
    // An entry for the same group takes the new value. A group of one has none left: its single
    // entries of this kind just went.
    auto matches = [&](const TableauPoint& point) {
        return point.Type == type && point.Items.size() == group.size() &&
               std::all_of(point.Items.begin(), point.Items.end(), inGroup);
    };
    uint32_t at = None;
    // With no members, the match is the first live entry of this kind without items, which the
    // tables do not hold.
    if (group.empty()) {
        at = FirstOfAll(matches);
    } else if (group.size() >= 2) {
        bool distinct = true;
        uint64_t sum = 0;
        for (size_t i = 0; i < group.size() && distinct; ++i) {
            // A null or repeated member rules out the set key, and the search falls back to
            // walking the list.
            if (!group[i]) {
                distinct = false;
                break;
            }
            for (size_t j = 0; j < i; ++j) distinct = distinct && group[i]->GetHandle() != group[j]->GetHandle();
            sum += Mix(KeyOf(group[i]->GetHandle()));
        }
        if (distinct) {
            // Entries of distinct items match only when they hold the same set; entries that name
            // an item twice may still match, and are few.
            at = FirstAlong(groups.First(GroupKey(type, group.size(), sum)), matches);
            for (uint32_t candidate : repeating) {
                // `repeating` rises, so the search stops once it cannot find an earlier match:
                // with 7 from the chain and repeating entries 3 and 9, only 3 is tried. When the
                // chain gave None, this relies on None comparing above real positions.
                if (candidate >= at) break;
                if (IsLive(candidate) && matches((*scores)[candidate])) at = candidate;
            }
        } else {
            at = FirstOfAll(matches);
        }
    }
    if (at != None) {
        (*scores)[at].Value = value;
        return;
    }
    TableauPoint::ItemList list = TakeList(*spare);
    list.reserve(group.size());
    for (Item* member : group) list.emplace_back(member);
    Append(value, type, std::move(list));
}

}  // namespace Bagwright
