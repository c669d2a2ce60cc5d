/*
 * Builds card objects from card data, either as world cards for the tableau or as screen cards for
 * the interface. Both paths share Instantiate, which clones a template, names it and links the
 * data, and then lay out one anchor per bag placement with the item, its picture and an optional
 * badge beneath it. World cards also get collision boxes, the active player's tableau as parent,
 * movement bounds, a place in the layer order and, on request, the selection. The card must have
 * found its collider before the items are attached, because its box is resized to the bag's grid
 * there.
 */
#include "game/tableau/card_factory.h"

#include <string_view>

#include "framework/presentation/rect_extensions.h"
#include "game/data/player.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_face.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/clamp_position.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/item.h"
#include "game/tableau/quarter_turn.h"
#include "game/tableau/selection_manager.h"
#include "game/tableau/keep_upright.h"
#include "game/tableau/unit_picture.h"
#include "platform/log/log.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

namespace {

// "art/items/sword.svg" -> "sword".
std::string SpriteName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // A name that begins with its only dot is kept whole: ".svg" stays ".svg" instead of becoming
    // empty.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// Zero for an axis without extent keeps infinities out of the box positions and sizes multiplied
// by it.
float SafeReciprocal(int extent) { return extent != 0 ? 1.0f / static_cast<float>(extent) : 0.0f; }

}  // namespace

void CardFactory::SafeInitialize() {
    LogErrorIfUnset(cardTemplate, "Card Template");
    SingletonMB::SafeInitialize();
}

// Scales only: y still grows downwards as in the bag's grid, so callers negate it when they place
// objects. With a cellUnitSize of 2, cell (1, 3) gives (2, 6).
glm::vec2 CardFactory::TransformDataPoint(Data::Cell point) {
    return glm::vec2(static_cast<float>(point.X), static_cast<float>(point.Y)) * cellUnitSize;
}

glm::vec2 CardFactory::TransformDataPoint(glm::vec2 point) { return point * cellUnitSize; }

std::string CardFactory::CardObjectName(const Data::Card& cardData) {
    constexpr std::string_view prefix = "data_";
    std::string name = cardData.GetName();
    // Removes the prefix wherever it occurs, not just at the front: "data_red_data_bag" becomes
    // "red_bag". The search resumes at the cut, where the following text has moved up.
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) name.erase(at, prefix.size());
    return name;
}

Card* CardFactory::Instantiate(const Platform::ObjectTemplate& source, const Data::Card& cardData, const char* what) {
    if (!source) {
        LogError("Couldn't create " + std::string(what) + " \"" + cardData.GetName() + "\": its template is not set!");
        return nullptr;
    }
    Platform::GameObject& root = GetScene().Instantiate(source);
    Card* card = root.GetComponent<Card>();
    if (!card) {
        LogError("Couldn't create " + std::string(what) + " \"" + cardData.GetName() +
                 "\": its template has no Card on its root!");
        // The clone is already in the scene by now, so it has to be removed or it would stay
        // behind without an owner.
        Platform::Destroy(root);
        return nullptr;
    }
    root.SetName(CardObjectName(cardData));
    // The card points at the caller's data, which must therefore outlive it. CreateCard relies on
    // this link being set before it calls UpdateLowLight, which does nothing without data.
    card->Data = &cardData;
    if (CardFace* face = root.GetComponent<CardFace>()) face->Show(cardData.Set());
    return card;
}

// A screen card is given no tableau parent, bounds, layer order or selection; null comes back only
// when Instantiate fails.
Card* CardFactory::CreateUICard(const Data::Card& cardData, bool) {
    Card* card = Instantiate(uiCardTemplate, cardData, "screen card");
    if (card) AttachScreenItems(*card, cardData);
    return card;
}

Card* CardFactory::CreateCard(const Data::Card& cardData, bool select) {
    Card* card = Instantiate(cardTemplate, cardData, "card");
    if (!card) return nullptr;
    Platform::GameObject& root = card->GetGameObject();
    card->UpdateLowLight();
    AttachWorldItems(*card, cardData);

    Data::Player* player = ActivePlayer();
    if (player) {
        root.SetParent(&player->WorldInventoryParent(), true);
        // Follows the parenting, because the bounds are centred on the parent's position.
        BoundOnTableau(root);
        if (CardOrientation* orientation = root.GetComponent<CardOrientation>()) {
            if (InventoryOrder* order = player->InventoryOrder()) order->AddCard(*orientation);
        }
    } else {
        // The card is still returned, and still selected if asked, but it has no bounds and no
        // place in a layer order.
        LogError("Card \"" + root.GetName() + "\" was made with no active player: it lies on no tableau!");
    }

    if (select) {
        if (SelectionManager* selection = SelectionManager::Instance()) {
            // Selected last, when the items, parent, bounds and layer order are already in place
            // for whatever reacts to the selection.
            selection->Select(card);
        } else {
            LogError("Couldn't select card: No instance of singleton SelectionManager in scene!");
        }
    }
    return card;
}

void CardFactory::BoundOnTableau(Platform::GameObject& root) const {
    // The mixed-set size applies only when mixedSets is on and that size is not zero; otherwise
    // tableauBounds is used. If the size chosen is zero, the card is left unbounded.
    const bool mixed = mixedSetsTableauBounds != glm::vec2(0) && mixedSets;
    const glm::vec2 size = mixed ? mixedSetsTableauBounds : tableauBounds;
    if (size == glm::vec2(0)) return;
    ClampPosition* clamp = root.GetComponent<ClampPosition>();
    // A ClampPosition that came with the template is reused, so the card never ends up with two
    // competing limits.
    if (!clamp) clamp = &root.AddComponent<ClampPosition>();
    clamp->boundsSize = size;
    const Platform::Transform* tableau = root.GetTransform().Parent();
    clamp->origin = tableau ? glm::vec2(tableau->Position()) : glm::vec2(0);
    // Applied at once, so the card does not start outside the bounds set just above.
    clamp->Clamp();
}

void CardFactory::AttachWorldItems(Card& card, const Data::Card& cardData) {
    const Data::Bag* bag = cardData.Bag();
    // Without a bag the card gets no items and its box keeps the size the template gave it.
    if (!bag) return;
    const float w = static_cast<float>(bag->Size().X) * cellUnitSize;
    const float h = static_cast<float>(bag->Size().Y) * cellUnitSize;
    Platform::GameObject& root = card.GetGameObject();
    // The rules read the card's box as exactly its grid, whatever size the template drew.
    if (Platform::BoxCollider2D* face = card.Collider()) {
        face->Offset = glm::vec2(0);
        face->Size = glm::vec2(w, h);
    }

    Platform::Scene& scene = GetScene();
    Platform::GameObject& items = scene.CreateObject("card_items", &root);
    // Moves the origin to the card's top left corner, so cells count right and down from it. A bag
    // of 3 by 4 cells with a cellUnitSize of 1 puts it at (-1.5, 2). The negative z brings the
    // items nearer the viewer than the card.
    items.GetTransform().SetLocalPosition({-w / 2, h / 2, -itemPlaneOffset * cellUnitSize});

    for (const Data::BagTransform& placement : bag->Contents()) {
        const Data::Item* data = placement.Item();
        if (!data) continue;
        const Data::Cell max = data->GetMaxSize();
        const glm::vec2 anchorCell = TransformDataPoint(placement.Position);

        Platform::GameObject& anchor = scene.CreateObject(data->GetName() + "_root", &items);
        // The anchor sits at the centre of the placement's cell because it is the pivot for the
        // item's rotation. With a cellUnitSize of 1, cell (1, 2) gives (1.5, -2.5).
        anchor.GetTransform().SetLocalPosition({anchorCell.x + 0.5f * cellUnitSize, -(anchorCell.y + 0.5f * cellUnitSize), 0});

        Platform::GameObject& itemObject = scene.CreateObject(data->GetName(), &anchor);
        Platform::Transform& itemTransform = itemObject.GetTransform();
        // Steps back from the pivot to the cell's top left corner. From there the scale below
        // makes one local unit span the whole item, and its zero z flattens any depth given to
        // children.
        itemTransform.SetLocalPosition({-0.5f * cellUnitSize, 0.5f * cellUnitSize, 0});
        itemTransform.SetLocalScale({static_cast<float>(max.X), static_cast<float>(max.Y), 0});

        Item* item;
        {
            // The item's creation hooks wait until its data is in place.
            Platform::Scene::ConstructionScope scope(scene);
            item = &itemObject.AddComponent<Item>();
            item->SetData(*data);
        }

        Platform::GameObject& picture = scene.CreateObject(SpriteName(data->Image()), &itemObject);
        // Stretched to the unit square first: the item object's scale then makes it mx by my.
        const UnitPicture unit = MakeUnitPicture(data->Image());
        // The centre of the unit square that hangs right and down from the item's origin; for an
        // item of 2 by 1 this lands one unit right and half a unit down.
        picture.GetTransform().SetLocalPosition({0.5f, -0.5f, 0});
        picture.GetTransform().SetLocalScale(unit.stretch);
        picture.AddComponent<Platform::SpriteRenderer>(unit.sprite);
        if (data->TileCount() > 1) {
            // On the anchor, which has no stretch to skew it: a hair in front of the picture.
            Platform::GameObject& badge = scene.CreateObject("DoubleBadge", &anchor);
            const UnitPicture mark = MakeUnitPicture(DoubleBadge);
            // The badge position is measured in cells from the cell's top left corner, while the
            // anchor is at its centre, hence the half cell. A position of (0.75, 0.25) becomes a
            // quarter cell right and a quarter cell up.
            badge.GetTransform().SetLocalPosition({(doubleBadgeX - 0.5f) * cellUnitSize, (0.5f - doubleBadgeY) * cellUnitSize, -0.01f});
            badge.GetTransform().SetLocalScale(mark.stretch * glm::vec3(doubleBadgeWidth, doubleBadgeHeight, 1));
            badge.AddComponent<Platform::SpriteRenderer>(mark.sprite);
            badge.AddComponent<KeepUpright>();
        }

        // Box centres and sizes in cells, then into the item object's frame, which is scaled by
        // the item's extent (an axis without extent has no boxes to place on it).
        const glm::vec2 toLocal(SafeReciprocal(max.X), SafeReciprocal(max.Y));
        // Dividing by the extent cancels the item object's scale. Take an item of 2 by 1, its
        // right cell, and a cellUnitSize and colliderScale of 1: the centre (1.5, -0.5) is stored
        // as (0.75, -0.5) and the size (1, 1) as (0.5, 1), which the scale of (2, 1) turns back.
        // colliderScale changes a box's size about its centre without moving it.
        for (const Data::CellRect& r : data->Bounds()) {
            const glm::vec2 centre = glm::vec2(r.X + r.Width * 0.5f, -(r.Y + r.Height * 0.5f)) * cellUnitSize;
            const glm::vec2 size = glm::vec2(r.Width, r.Height) * (colliderScale * cellUnitSize);
            itemObject.AddComponent<Platform::BoxCollider2D>(centre * toLocal, size * toLocal).SetLayer(itemLayer);
        }
        // Has to follow the loop above, which creates the boxes to be gathered.
        item->GatherColliders();

        // Turning the anchor swings the item, picture, boxes and badge together about the first
        // cell's centre, so everything above can be laid out as if upright. An item of 2 by 1
        // turned once reaches down from its cell instead of right.
        anchor.GetTransform().SetLocalRotation(ClockwiseQuarterTurns(static_cast<int>(placement.Orientation)));
        // Items are added in bag order, but placements without an item are skipped, so an index
        // here may differ from one in Contents().
        card.AddItem(*item);
    }
}

// Mirrors AttachWorldItems with interface rectangles: sizes are set as widths and heights instead
// of scales, and no collision boxes are added.
void CardFactory::AttachScreenItems(Card& card, const Data::Card& cardData) {
    const Data::Bag* bag = cardData.Bag();
    if (!bag) return;
    const float w = static_cast<float>(bag->Size().X) * cellUnitSize;
    const float h = static_cast<float>(bag->Size().Y) * cellUnitSize;
    Platform::UiRect& items = Platform::Ui::CreateElement(card.GetGameObject(), "card_items", glm::vec2(0));
    // The same top left origin as on the tableau, so the cell arithmetic below matches the world
    // version.
    Pellmont::RectExtensions::SetAnchoredPosition(items, -w / 2, h / 2, 0);

    for (const Data::BagTransform& placement : bag->Contents()) {
        const Data::Item* data = placement.Item();
        if (!data) continue;
        const Data::Cell max = data->GetMaxSize();
        const glm::vec2 anchorCell = TransformDataPoint(placement.Position);

        Platform::UiRect& anchor =
            Platform::Ui::CreateElement(items.GetGameObject(), data->GetName() + "_root", glm::vec2(cellUnitSize));
        Pellmont::RectExtensions::SetAnchoredPosition(anchor, anchorCell.x + 0.5f * cellUnitSize,
                                                      -(anchorCell.y + 0.5f * cellUnitSize), 0);

        // Centred on the item's extent: an extent of one cell sits on the anchor cell itself.
        auto centreOffset = [](int extent) { return extent < 2 ? 0.0f : (static_cast<float>(extent) - 1) * 0.5f; };
        Platform::UiRect& itemRect = Platform::Ui::CreateElement(anchor.GetGameObject(), data->GetName(), glm::vec2(0));
        // The rectangle is positioned by its centre, so it shifts by half of the cells beyond the
        // first: an extent of 3 by 1 moves one cell right and none down.
        Pellmont::RectExtensions::SetAnchoredPosition(itemRect, centreOffset(max.X) * cellUnitSize,
                                                      -centreOffset(max.Y) * cellUnitSize, 0);
        Pellmont::RectExtensions::SetWidth(itemRect, static_cast<float>(max.X) * cellUnitSize);
        Pellmont::RectExtensions::SetHeight(itemRect, static_cast<float>(max.Y) * cellUnitSize);
        Item* item;
        {
            // As for world items, the data is set before this scope closes, so the item's creation
            // hooks can rely on it.
            Platform::Scene::ConstructionScope scope(GetScene());
            item = &itemRect.GetGameObject().AddComponent<Item>();
            item->SetData(*data);
        }

        Platform::UiRect& picture =
            Platform::Ui::CreateElement(itemRect.GetGameObject(), SpriteName(data->Image()), glm::vec2(0));
        // With stretched anchors the four zero insets below pin the picture to the item's edges,
        // so it takes its size from the item's rectangle.
        Pellmont::RectExtensions::SetAnchors(picture, Pellmont::RectExtensions::AnchorType::Stretch);
        Pellmont::RectExtensions::SetLeft(picture, 0);
        Pellmont::RectExtensions::SetRight(picture, 0);
        Pellmont::RectExtensions::SetTop(picture, 0);
        Pellmont::RectExtensions::SetBottom(picture, 0);
        // Stretched over the item's cells, as on the tableau.
        picture.GetGameObject().AddComponent<Platform::Image>(MakeUnitPicture(data->Image()).sprite);
        if (data->TileCount() > 1) {
            const glm::vec2 size = glm::vec2(doubleBadgeWidth, doubleBadgeHeight) * cellUnitSize;
            Platform::UiRect& badge = Platform::Ui::CreateElement(anchor.GetGameObject(), "DoubleBadge", size);
            Pellmont::RectExtensions::SetAnchoredPosition(badge, (doubleBadgeX - 0.5f) * cellUnitSize,
                                                          (0.5f - doubleBadgeY) * cellUnitSize, 0);
            Platform::Image& mark = badge.GetGameObject().AddComponent<Platform::Image>(MakeUnitPicture(DoubleBadge).sprite);
            // The badge is only a mark: pointer hits pass through it to whatever lies beneath.
            mark.SetRaycastTarget(false);
            badge.GetGameObject().AddComponent<KeepUpright>();
        }

        // Set on the anchor, as on the tableau, so the item and its badge turn together about the
        // first cell's centre.
        anchor.GetTransform().SetLocalRotation(ClockwiseQuarterTurns(static_cast<int>(placement.Orientation)));
        item->GatherColliders();
        card.AddItem(*item);
    }
}

}  // namespace Bagwright
