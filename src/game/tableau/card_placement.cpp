#include "game/tableau/card_placement.h"

#include <algorithm>
#include <string>

#include "game/tableau/active_player.h"
#include "game/tableau/box_containment.h"
#include "game/tableau/card.h"
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/log/log.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

bool IsJunk(const Item& item) { return item.Data().Type() == Constants::ItemType::Junk; }
bool IsInPlay(const Item& item) { return item.GetGameObject().ActiveSelf() && item.HasData(); }

const glm::vec3* CornersOf(const Platform::Bounds& b, glm::vec3 (&out)[4]) {
    out[0] = {b.Max.x, b.Max.y, 0};
    out[1] = {b.Min.x, b.Max.y, 0};
    out[2] = {b.Min.x, b.Min.y, 0};
    out[3] = {b.Max.x, b.Min.y, 0};
    return out;
}

// The Card or Item a box belongs to, read in one pass over its object's components: the
// templates put either first, so the common case is a single cast.
void Classify(Platform::BoxCollider2D& box, Card*& card, Item*& item) {
    card = nullptr;
    item = nullptr;
    for (const auto& c : box.GetGameObject().Components()) {
        if (c->IsDestroyPending()) continue;
        if ((item = Platform::ComponentCast<Item>(c.get()))) return;
        if ((card = Platform::ComponentCast<Card>(c.get()))) return;
    }
}

}  // namespace

void CardPlacement::SafeInitialize() {
    LogErrorIfUnset(hideRune, "Hide Rune");
    if (!injectRequirement) activeRequirement.reset();
    SingletonMB::SafeInitialize();
}

const Data::ItemRequirement* CardPlacement::ActiveRequirement() const {
    return activeRequirement ? &*activeRequirement : nullptr;
}

void CardPlacement::SetActiveRequirement(const Data::ItemRequirement& requirement) {
    if (activeRequirement) {
        Platform::Log::Warning(
            "[CardPlacement](SetActiveRequirement) Attempt to set an active requirement when there is already one. "
            "Call ClearActiveRequirement first.",
            this);
        activeRequirement.reset();
    }
    activeRequirement = requirement;
}

void CardPlacement::ClearActiveRequirement() { activeRequirement.reset(); }

bool CardPlacement::Validate(Card& card) {
    const Data::Player* player = ActivePlayer();
    if (!player) {
        LogError("Validate called but there is no active player!");
        return false;
    }
    return Validate(card, *player);
}

bool CardPlacement::Validate(Card& card, const Data::Player& player) {
    return Check(card, player) == PlacementRule::None;
}

PlacementRule CardPlacement::Check(Card& card, const Data::Player& player) {
    requirementMatches = 0;
    if (!Gather(card)) return PlacementRule::OverlappingCard;
    if (!player.CardsInBag().empty()) {
        if (!OverlappingCard()) return PlacementRule::OverlappingCard;
        if (!OneItemInBag()) return PlacementRule::OneItemInBag;
        if (!AllItemsCovered()) return PlacementRule::AllItemsCovered;
    }
    if (player.IsPlacingStartingCards && !AtLeastOneItemCovered(player)) return PlacementRule::AtLeastOneItemCovered;
    if (!MatchesRequirement()) return PlacementRule::MatchesRequirement;
    return PlacementRule::None;
}

bool CardPlacement::Gather(Card& card) {
    count = 0;
    subject = Subject{};
    Platform::BoxCollider2D* box = card.Collider();
    if (!box) {
        LogError("Validate called on card \"" + card.GetName() + "\", which has no box collider!");
        return false;
    }
    subject.card = &card;
    subject.bounds = box->GetBounds();
    subject.z = card.GetTransform().Position().z;

    count = Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter::NoFilter(), overlapResults);
    if (count >= static_cast<int>(OverlapCapacity)) {
        Platform::Log::Warning("Card \"" + card.GetName() + "\" overlaps " + std::to_string(OverlapCapacity) +
                                   " boxes or more; the placement rules saw only the first " +
                                   std::to_string(OverlapCapacity),
                               &card);
    }
    for (int i = 0; i < count; ++i) {
        Entry& e = entries[static_cast<size_t>(i)];
        e.box = overlapResults[static_cast<size_t>(i)];
        e.bounds = e.box->GetBounds();
        Classify(*e.box, e.card, e.item);
        e.itemCard = e.item ? e.item->GetCard() : nullptr;
    }
    return true;
}

bool CardPlacement::Within(const Entry& e) const {
    return BoxContainment::IsFullyContainedBy(e.bounds, subject.bounds);
}

bool CardPlacement::IsOtherCardsVisibleItem(const Entry& e) const {
    return e.item && e.itemCard != subject.card && e.item->HasData() && !IsJunk(*e.item);
}

bool CardPlacement::OverlappingCard() const {
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (e.card && e.card != subject.card) return true;
    }
    return false;
}

bool CardPlacement::RestsOnCards(const Item& item, bool inFrontOnly) const {
    // An item without cells has nothing to rest with.
    if (item.Colliders().empty()) return false;
    for (const auto& ref : item.Colliders()) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        glm::vec3 corners[4];
        CornersOf(box->GetBounds(), corners);
        bool found[4] = {false, false, false, false};
        int remaining = 4;
        for (int i = 0; i < count && remaining > 0; ++i) {
            const Entry& e = entries[static_cast<size_t>(i)];
            if (!e.card || (inFrontOnly && !InFront(e))) continue;
            for (int k = 0; k < 4; ++k) {
                if (!found[k] && BoxContainment::ContainsOrTouchesPoint(e.bounds, corners[k])) {
                    found[k] = true;
                    --remaining;
                }
            }
        }
        if (remaining > 0) return false;
    }
    return true;
}

bool CardPlacement::OneItemInBag() const {
    if (count == 0) return false;
    for (const auto& ref : subject.card->Items()) {
        const Item* item = ref.Get();
        if (!item || !IsInPlay(*item) || IsJunk(*item)) continue;
        if (RestsOnCards(*item, false)) return true;
    }
    // Slid under a card: a visible item of that card lies wholly over the new one.
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (IsOtherCardsVisibleItem(e) && InFront(e) && Within(e)) return true;
    }
    return false;
}

bool CardPlacement::AnythingInFrontOf(float z) const {
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<size_t>(i)].bounds.Min.z < z) return true;
    }
    return false;
}

bool CardPlacement::AllItemsCovered() const {
    if (count == 0) return true;
    const Item* checked[OverlapCapacity];
    size_t checkedCount = 0;
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (!e.item || !e.item->HasData()) continue;
        if (e.itemCard != subject.card) {
            if (Behind(e) && (!e.item->Data().MayBeCovered() || !Within(e))) return false;
            continue;
        }
        // One of the new card's own items: it may lie wholly under cards in front, or clear of
        // them, but not half hidden. Each item is asked once, however many boxes it has.
        if (std::find(checked, checked + checkedCount, e.item) != checked + checkedCount) continue;
        checked[checkedCount++] = e.item;
        // Whatever covers one of the card's own items overlaps the card's box too, so with
        // nothing in front in the overlap set the item cannot be covered.
        if (!AnythingInFrontOf(e.bounds.Min.z)) continue;
        if (e.item->IsCovered() && !e.item->IsFullyCovered()) return false;
    }
    return true;
}

bool CardPlacement::AtLeastOneItemCovered(const Data::Player& player) const {
    if (player.CardsInBag().empty()) return true;
    for (const auto& ref : subject.card->Items()) {
        const Item* item = ref.Get();
        if (!item || !IsInPlay(*item) || IsJunk(*item)) continue;
        if (RestsOnCards(*item, true)) return true;
    }
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (IsOtherCardsVisibleItem(e) && Behind(e) && Within(e)) return true;
    }
    return false;
}

bool CardPlacement::MatchesRequirement() const {
    const Data::ItemRequirement* requirement = ActiveRequirement();
    if (!requirement || requirement->Type() == Constants::RequirementType::Have) return true;
    const Item* counted[OverlapCapacity];
    size_t matches = 0;
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[static_cast<size_t>(i)];
        if (!e.item || e.itemCard == subject.card || !e.item->HasData()) continue;
        if (!Behind(e) || !Within(e) || !requirement->Matches(e.item->Data())) continue;
        if (std::find(counted, counted + matches, e.item) != counted + matches) continue;
        counted[matches++] = e.item;
    }
    requirementMatches = static_cast<int>(matches);
    return static_cast<int>(matches) >= requirement->Amount();
}

}  // namespace Bagwright
