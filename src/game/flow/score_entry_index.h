// ScoreEntryIndex: finds a score record's entries by the items they belong to while a score
// update records them. Each recording step looks for an existing entry of the same item, pair
// or group before adding one; walking the whole list for that makes an update grow with the
// square of the tableau, while this index keeps it linear. It answers exactly what the walk
// would: the first matching entry in list order.
//
// Entries the group step removes are only marked while the index is in use, so the positions
// it holds stay true; Finish takes them out of the list, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/constants.h"
#include "game/flow/tableau_point.h"
#include "platform/scene/handle.h"

namespace Bagwright {

class Item;

class ScoreEntryIndex {
public:
    using SpareLists = std::vector<TableauPoint::ItemList>;

    /// Indexes the entries already in `scores`; they and any recorded later must go through
    /// the operations below until Finish. New entries take their item lists from `spare`
    /// while it has some, so a record rebuilt to its old size allocates nothing.
    void Start(std::vector<TableauPoint>& scores, SpareLists& spare);
    /// Takes the marked entries out of the list, keeping the order of the rest, and gives each
    /// removed entry's item list to the spares; the index is then empty.
    void Finish();

    /// The recording operations of PlayerScore, with its meaning.
    void ScoreItem(Item& item, int value, Constants::PointType type, bool updateType);
    void ScoreAdjacent(Item& a, Item& b, int value, Constants::PointType type);
    void ScoreIdentical(const std::vector<Item*>& group, int value, Constants::PointType type);

    /// An empty item list, with the storage of a spare one when there is one.
    static TableauPoint::ItemList TakeList(SpareLists& spare);

private:
    static constexpr uint32_t None = UINT32_MAX;

    // An open-addressing table from a key to the chain of entry positions with that key, in
    // list order; the chains run through `next`.
    class Chains {
    public:
        void Reset(size_t expectedKeys);
        void Append(uint64_t key, uint32_t position, std::vector<uint32_t>& next);
        uint32_t First(uint64_t key) const;

    private:
        struct Place {
            uint64_t key;
            uint32_t head = None;
            uint32_t tail = None;
        };
        size_t Find(uint64_t key) const;
        void Grow();
        std::vector<Place> places;
        std::vector<Place> old;
        size_t used = 0;
        int bits = 0;
    };

    /// Adds the entry at `position` to the chains that can find it.
    void Index(uint32_t position);
    void Append(int value, Constants::PointType type, TableauPoint::ItemList items);
    bool IsLive(uint32_t position) const { return dead[position] == 0; }

    /// The first live entry from `position` on along its chain that `matches`, or None.
    template <class Match>
    uint32_t FirstAlong(uint32_t position, Match matches) const;
    /// The first live entry anywhere that `matches`, or None: for the odd calls the chains do
    /// not cover (an item paired with itself, a group that repeats or lacks a member).
    template <class Match>
    uint32_t FirstOfAll(Match matches) const;

    std::vector<TableauPoint>* scores = nullptr;
    SpareLists* spare = nullptr;
    // The most entries seen: the tables are sized for it.
    size_t expected = 0;
    std::vector<uint8_t> dead;
    std::vector<uint32_t> next;
    // Entries of one item, by item; entries of two or more distinct items, by their kind and
    // their set of items.
    Chains singles;
    Chains groups;
    // Entries of two or more items that name an item twice: no set key describes them, and a
    // group step can still match them.
    std::vector<uint32_t> repeating;
};

}  // namespace Bagwright
