// CardOrientation: a card's layer on its player's tableau (its depth and drawing order) and its
// quarter turns. The layering operations ask the player's InventoryOrder to move the card.
#pragma once

#include <vector>

#include "framework/core/pm_behaviour.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/scene/ref.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/signal.h"

namespace Bagwright {

class InventoryOrder;

class CardOrientation final : public Pellmont::PMBehaviour {
public:
    /// Authored: world depth between consecutive layers. The items' plane lies 0.1 in front of
    /// their card, so this must stay above 0.1.
    float layerDepth = 0.25f;
    /// Authored: the physics layers card boxes lie on (the layer search of ChangeLayer).
    Platform::LayerMask cardLayers = Platform::LayerMask::All();
    /// Authored: the card's background picture.
    Platform::Ref<Platform::SpriteRenderer> background;
    /// Added to the background's sort order; its absolute value is half the sort-order step
    /// between two layers.
    int backgroundLayerOffset = -1;
    /// Raised after every layer assignment and every turn.
    Platform::Signal<> OnOrientationChanged;

    int Layer() const { return layer; }
    /// Clockwise quarter turns from upright, 0 to 3, kept as the card is turned.
    int QuarterTurns() const { return quarterTurns; }
    /// The card's own box, found at initialisation.
    Platform::BoxCollider2D* Collider() const { return collider.Get(); }

    /// Puts the card at `layer`: its depth, and the sort orders of every active picture on it.
    /// Called at initialisation and by InventoryOrder whenever the order changes.
    void SetLayer(int layer);
    /// A quarter turn, clockwise on screen for direction >= 0, counter-clockwise otherwise.
    void Rotate(float direction);
    /// The same turn without telling listeners: for trying poses that are put back before
    /// anyone looks.
    void TurnQuietly(float direction);
    /// Quiet quarter turns clockwise until the card lies at `quarters` (taken modulo 4).
    void TurnQuietlyTo(int quarters);

    /// Moves the card to the top of its player's order.
    void MoveToTop();
    /// Moves the card to the bottom of its player's order.
    void MoveToBottom();
    /// One step up (direction > 0) or down (< 0) past the nearest overlapping card; 0 does
    /// nothing.
    void ChangeLayer(int direction);

    /// The order among the card's ancestors, or null.
    InventoryOrder* FindOrder() const;

    /// The sort order pictures of a card at `layer` get; the background gets this plus the
    /// offset.
    int SortOrderFor(int layer) const;

protected:
    void SafeInitialize() override;

private:
    void CollectActiveRenderers(Platform::GameObject& object);

    Platform::Ref<Platform::BoxCollider2D> collider;
    int layer = 0;
    int quarterTurns = 0;
    // Scratch list, refilled by every layer assignment and only read during it.
    std::vector<Platform::SpriteRenderer*> childRenderers;
};

}  // namespace Bagwright
