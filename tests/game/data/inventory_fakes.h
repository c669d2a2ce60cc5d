// Stand-ins for the tableau's in-play items and cards: a record, a covered flag the test sets
// by hand, and whether the item was taken out of play.
#pragma once

#include <memory>
#include <vector>

#include "game/data/inventory_item.h"
#include "platform/scene/object.h"

namespace TestSupport {

class FakeItem final : public Platform::Object, public Bagwright::IInventoryItem {
public:
    explicit FakeItem(const Bagwright::Data::Item& record) : record(&record) {}

    const Bagwright::Data::Item& Data() const override { return *record; }
    bool IsCovered() const override { return Covered; }
    void Deactivate() override { Active = false; }

    bool Covered = false;
    bool Active = true;

private:
    const Bagwright::Data::Item* record;
};

class FakeCard final : public Platform::Object, public Bagwright::IInventoryCard {
public:
    /// Adds an in-play item of `record` to the card, in card order.
    FakeItem& Add(const Bagwright::Data::Item& record) {
        items.push_back(std::make_unique<FakeItem>(record));
        return *items.back();
    }

    std::vector<Bagwright::IInventoryItem*> InventoryItems() const override {
        std::vector<Bagwright::IInventoryItem*> out;
        for (const auto& item : items) out.push_back(item.get());
        return out;
    }

private:
    std::vector<std::unique_ptr<FakeItem>> items;
};

}  // namespace TestSupport
