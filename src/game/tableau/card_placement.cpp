/*
 * Decides whether a card may lie where it is now. Validate reduces the result of Check to yes or
 * no; Check has Gather collect the overlapping card faces, foreign item boxes and the card's own
 * items into one view, then passes that view to JudgePlacement. The lists behind the view are
 * members refilled by every check, so its contents hold only until the next one. The active
 * requirement is read while gathering, so it has to be set before the check it should affect.
 */
#include "game/tableau/card_placement.h"

#include <algorithm>
#include <string>

#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/item.h"
#include "platform/scene/game_object.h"
#include "platform/log/log.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

// Reads the item's data, so callers test IsInPlay first.
bool IsJunk(const Item& item) { return item.Data().Type() == Constants::ItemType::Junk; }
bool IsInPlay(const Item& item) { return item.GetGameObject().ActiveSelf() && item.HasData(); }

// The Card or Item a box belongs to, read in one pass over its object's components: the
// templates put either first, so the common case is a single cast.
void Classify(Platform::BoxCollider2D& box, Card*& card, Item*& item) {
    card = nullptr;
    item = nullptr;
    for (const auto& c : box.GetGameObject().Components()) {
        // A component already marked for destruction no longer decides whose box this is.
        if (c->IsDestroyPending()) continue;
        // A failed cast leaves null behind, so at most one of the two results is set on return.
        if ((item = Platform::ComponentCast<Item>(c.get()))) return;
        if ((card = Platform::ComponentCast<Card>(c.get()))) return;
    }
}

}  // namespace

void CardPlacement::SafeInitialize() {
    LogErrorIfUnset(hideRune, "Hide Rune");
    // A requirement set before initialisation survives only when injectRequirement is on.
    if (!injectRequirement) activeRequirement.reset();
    SingletonMB::SafeInitialize();
}

const Data::ItemRequirement* CardPlacement::ActiveRequirement() const {
    return activeRequirement ? &*activeRequirement : nullptr;
}

// The newest requirement wins: one still active is reported and then replaced.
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
    // Zeroed first, so a check that stops in Gather does not leave the previous card's matches
    // behind.
    requirementMatches = 0;
    // A card without a box is refused under this rule, although no overlap was tested.
    if (!Gather(card, player)) return PlacementRule::OverlappingCard;
    JudgePlacement(view, RuleOrder::AsListed, verdict);
    requirementMatches = verdict.requirementMatches;
    return verdict.rule;
}

// Returns false only when the card has no box; the view then still holds the previous check's
// contents and must not be judged.
bool CardPlacement::Gather(Card& card, const Data::Player& player) {
    cardFaces.clear();
    itemBoxes.clear();
    ownBoxes.clear();
    ownItems.clear();
    Platform::BoxCollider2D* box = card.Collider();
    if (!box) {
        LogError("Validate called on card \"" + card.GetName() + "\", which has no box collider!");
        return false;
    }
    // Nothing is filtered by layer here, so card faces and item boxes arrive in one list and
    // Classify sorts them.
    const int count = Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter::NoFilter(), overlapResults);
    // An exactly full buffer warns as well, since it cannot be told from one that ran out of room.
    if (count >= static_cast<int>(OverlapCapacity)) {
        Platform::Log::Warning("Card \"" + card.GetName() + "\" overlaps " + std::to_string(OverlapCapacity) +
                                   " boxes or more; the placement rules saw only the first " +
                                   std::to_string(OverlapCapacity),
                               &card);
    }
    for (int i = 0; i < count; ++i) {
        Platform::BoxCollider2D& other = *overlapResults[static_cast<size_t>(i)];
        Card* face = nullptr;
        Item* item = nullptr;
        Classify(other, face, item);
        if (face && face != &card) cardFaces.push_back(other.GetBounds());
        // One entry is added per box, not per item. The item's address serves as its identity, so
        // two boxes of the same item carry the same number.
        if (item && item->GetCard() != &card)
            itemBoxes.push_back({other.GetBounds(), reinterpret_cast<uintptr_t>(item), item->HasData() ? &item->Data() : nullptr});
    }
    // The card's own items in play, each with its boxes; the boxes first, so the spans hold.
    for (const auto& ref : card.Items()) {
        const Item* item = ref.Get();
        if (!item || !IsInPlay(*item)) continue;
        for (const auto& b : item->Colliders()) {
            if (const Platform::BoxCollider2D* own = b.Get()) ownBoxes.push_back(own->GetBounds());
        }
    }
    // This second walk must skip exactly what the first one skipped, in the same order, or the
    // ranges slip. Items with 2 and 3 boxes get entries 0 to 1 and 2 to 4.
    size_t next = 0;
    for (const auto& ref : card.Items()) {
        const Item* item = ref.Get();
        if (!item || !IsInPlay(*item)) continue;
        const size_t first = next;
        for (const auto& b : item->Colliders()) {
            if (b.Get()) ++next;
        }
        // The flag is true for items that are not junk.
        ownItems.push_back({!IsJunk(*item), std::span<const Platform::Bounds>(ownBoxes.data() + first, next - first)});
    }
    view.face = box->GetBounds();
    // No shift: the card is judged at its present position.
    view.shift = glm::vec3(0);
    view.bagEmpty = player.CardsInBag().empty();
    view.startingCard = player.IsPlacingStartingCards;
    view.requirement = ActiveRequirement();
    view.cards = cardFaces;
    view.items = itemBoxes;
    view.own = ownItems;
    return true;
}

}  // namespace Bagwright
