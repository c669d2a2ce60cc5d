/*
 * Checks after each frame whether the selected card deserves hints, and searches for legal spots
 * again only when the card or table state they depend on has changed. OnAfterFrame fills `spots`
 * through FindLegalSpots, Place lays sprites over them, and Show records whether they are up.
 * Hiding empties `spots` but keeps the sprites, switched off, for the next search.
 */
#include "game/tableau/placement_hints.h"

#include "game/data/player.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/placement_spots.h"
#include "game/tableau/selection_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Bagwright {

bool PlacementHints::Wanted() { return PlayerPrefHelper::GetValue(Shown); }
void PlacementHints::SetWanted(bool on) { PlayerPrefHelper::SetValue(Shown, on); }

void PlacementHints::OnAfterFrame() {
    SelectionManager* selection = SelectionManager::Instance();
    Card* card = selection ? dynamic_cast<Card*>(selection->Current()) : nullptr;
    const Data::Player* player = ActivePlayer();
    CardPlacement* rules = CardPlacement::Instance();
    // Only a card a finger has taken up: a card nobody touches (a bot's, a replay's) costs nothing.
    if (card && card->IsBeingMoved) held = card;
    // `held` is not cleared when the finger lifts, so the marks stay up while the same unlocked
    // card remains selected.
    if (!card || card != held.Get() || card->IsLocked() || !player || !rules || !Wanted()) {
        Show(false);
        return;
    }
    const CardOrientation* orientation = card->GetComponent<CardOrientation>();
    // The card's position is not part of the key, so dragging it without turning it starts no new
    // search.
    Key key{card, card->GetTransform().Rotation(), orientation ? orientation->Layer() : 0,
            rules->ActiveRequirement(), player->CardsInBag().size()};
    if (shown && key == shownFor) return;
    FindLegalSpots(*rules, *card, *player, spots);
    shownFor = key;
    Place();
    Show(true);
}

void PlacementHints::Place() {
    // The pool grows to the largest number of spots met so far and is reused after that.
    while (marks.size() < spots.size()) {
        Platform::GameObject& o = GetScene().CreateObject("hint", &GetGameObject());
        auto& r = o.AddComponent<Platform::SpriteRenderer>(mark);
        r.SetSortOrder(sortOrder);
        r.SetColor({1, 1, 1, opacity});
        const glm::vec2 pixels{mark.rect.width, mark.rect.height};
        // A mark 90 pixels wide at 100 pixels per unit is 0.9 units wide, so a markSize of 0.45
        // gives a scale of 0.5.
        const float units = pixels.x > 0 ? pixels.x / mark.pixelsPerUnit : 1;
        o.GetTransform().SetLocalScale(glm::vec3(markSize / units));
        marks.emplace_back(&r);
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        Platform::SpriteRenderer* r = marks[i].Get();
        if (!r) continue;
        // With 10 marks and 4 spots, the last 6 are switched off.
        const bool used = i < spots.size();
        r->SetEnabled(used);
        // In front of every layer, behind the camera.
        if (used) r->GetTransform().SetPosition({spots[i].x, spots[i].y, -5});
    }
}

void PlacementHints::Show(bool on) {
    shown = on;
    if (on) return;
    spots.clear();
    for (auto& ref : marks) {
        if (Platform::SpriteRenderer* r = ref.Get()) r->SetEnabled(false);
    }
}

}  // namespace Bagwright
