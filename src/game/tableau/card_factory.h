// CardFactory: builds in-play cards from authored cards. The world card is laid out on the
// active player's tableau with a box per item rectangle; the screen card is the display copy
// the story and loot screens show.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "framework/core/singleton.h"
#include "game/data/card.h"
#include "game/data/cell.h"
#include "platform/scene/object_template.h"

namespace Bagwright {

class Card;

class CardFactory : public Pellmont::SingletonMB<CardFactory> {
public:
    /// World length of one cell.
    static constexpr float cellUnitSize = 1.0f;
    /// Shrink of an item's boxes against its cells: neighbouring boxes keep a gap of a tenth of
    /// a cell, which the adjacency query reaches across.
    static constexpr float colliderScale = 0.9f;
    /// Depth of the item plane in front of its card's face, in cells.
    static constexpr float itemPlaneOffset = 0.1f;
    /// The badge on an item that counts twice, kept upright over the item's top left cell.
    static constexpr const char* DoubleBadge = "art/tableau/badge_double.svg";
    /// Its size and its centre from the item's top left corner, in cells.
    static constexpr float doubleBadgeWidth = 0.46f, doubleBadgeHeight = 0.30f;
    static constexpr float doubleBadgeX = 0.31f, doubleBadgeY = 0.23f;

    /// Authored: the world card. Its root carries a Card, a CardOrientation and a CardGrid and
    /// the card's box collider.
    Platform::ObjectTemplate cardTemplate;
    /// Authored: the screen card.
    Platform::ObjectTemplate uiCardTemplate;
    /// Authored: the physics layer every item box lies on. Kept apart from the card boxes' layer,
    /// it lets the adjacency query skip card faces.
    int itemLayer = 0;
    /// Authored: when not zero, a world card's centre is kept within this rectangle around its
    /// tableau's origin (a ClampPosition), so later cards must bury earlier ones and the scoring
    /// view can frame the tableau. Zero leaves the tableau unbounded.
    glm::vec2 tableauBounds{0, 0};
    /// Authored: the same for a game whose decks mix both card sets, which deals twice the cards;
    /// zero uses `tableauBounds`.
    glm::vec2 mixedSetsTableauBounds{0, 0};
    /// Whether the game's deck mixes both card sets; the board's keeper sets it with the board.
    bool mixedSets = false;

    /// A world card for the active player: named after the data, its items laid out, parented
    /// to the player's tableau and bounded on it, put on top of the player's order and, when
    /// `select`, selected.
    /// Null (with an error) when the template is unset or carries no Card.
    Card* CreateCard(const Data::Card& cardData, bool select);
    /// A screen card: the display copy the story and loot screens show, laid out with UI
    /// rectangles. It gets no boxes, no low-lights, no parent, no layer and no selection;
    /// `select` is ignored. Null (with an error) when the template is unset or carries no Card.
    Card* CreateUICard(const Data::Card& cardData, bool select);

    /// A cell pair or point in world units.
    static glm::vec2 TransformDataPoint(Data::Cell point);
    static glm::vec2 TransformDataPoint(glm::vec2 point);

    /// The object name for a card: its data's name with every "data_" removed.
    static std::string CardObjectName(const Data::Card& cardData);

protected:
    void SetInstance() override { SingletonMB::SetInstance(false, true); }
    void SafeInitialize() override;

private:
    Card* Instantiate(const Platform::ObjectTemplate& source, const Data::Card& cardData, const char* what);
    void AttachWorldItems(Card& card, const Data::Card& cardData);
    /// Keeps the card on its tableau within the bounds of this game, if it has any.
    void BoundOnTableau(Platform::GameObject& root) const;
    void AttachScreenItems(Card& card, const Data::Card& cardData);
};

}  // namespace Bagwright
