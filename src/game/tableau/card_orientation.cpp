/*
 * Turns a card's layer number into world depth and picture sort orders, and keeps its quarter-turn
 * count, rotation and lattice offset in step. Requests to move a card up or down go to the
 * InventoryOrder among its ancestors, which assigns layers back through SetLayer. SetLayer and
 * Rotate signal listeners once their changes are done, while the quiet turns change the same state
 * without a signal. ChangeLayer needs the box found at initialisation.
 */
#include "game/tableau/card_orientation.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/tableau/card_grid.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/quarter_turn.h"
#include "platform/scene/game_object.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

constexpr float QuarterTurnToleranceDegrees = 0.01f;

}  // namespace

void CardOrientation::SafeInitialize() {
    collider = GetComponent<Platform::BoxCollider2D>();
    SetLayer(0);
    PMBehaviour::SafeInitialize();
}

// With an offset of -1 the step is 2: layer 3 gives its pictures 6 and its background 5, both
// above layer 2's 4 and 3.
int CardOrientation::SortOrderFor(int forLayer) const { return forLayer * std::abs(backgroundLayerOffset) * 2; }

void CardOrientation::SetLayer(int newLayer) {
    childRenderers.clear();
    layer = newLayer;

    Platform::Transform& t = GetTransform();
    glm::vec3 position = t.Position();
    // Higher layers lie at more negative z: at a depth of 0.25, layer 3 sits at -0.75.
    position.z = -layerDepth * static_cast<float>(newLayer);
    t.SetPosition(position);

    CollectActiveRenderers(GetGameObject());
    const int order = SortOrderFor(newLayer);
    const Platform::SpriteRenderer* backgroundRenderer = background.Get();
    for (Platform::SpriteRenderer* r : childRenderers) {
        r->SetSortOrder(r == backgroundRenderer ? order + backgroundLayerOffset : order);
    }
    // Emptied before listeners run, so no raw renderer pointer outlives the assignment.
    childRenderers.clear();
    OnOrientationChanged.Invoke();
}

// An inactive object cuts off its whole subtree, so pictures below it keep the sort orders they
// had.
void CardOrientation::CollectActiveRenderers(Platform::GameObject& object) {
    // Walks own flags rather than the hierarchy's, so a card on a hidden tableau still gets
    // its orders; items taken out of play are skipped.
    if (!object.ActiveSelf()) return;
    object.GetComponents<Platform::SpriteRenderer>(childRenderers);
    for (Platform::GameObject* child : object.GetChildren()) CollectActiveRenderers(*child);
}

void CardOrientation::Rotate(float direction) {
    TurnQuietly(direction);
    OnOrientationChanged.Invoke();
}

void CardOrientation::TurnQuietly(float direction) {
    const int step = direction >= 0 ? 1 : -1;
    // Adding 4 keeps the count in 0 to 3 when turning back: from 0, a step of -1 gives -1, then 3.
    quarterTurns = ((quarterTurns + step) % 4 + 4) % 4;
    Platform::Transform& t = GetTransform();
    // Clockwise on screen is a negative turn about the view axis, composed in the card's frame.
    glm::quat turned = t.LocalRotation() * glm::angleAxis(glm::radians(-90.0f * static_cast<float>(step)), glm::vec3(0, 0, 1));
    // A card lying flat is put back on its exact quarter turn, so turns never accumulate rounding.
    const glm::vec3 forward = turned * glm::vec3(0, 0, 1);
    // A card tilted out of the plane fails this test and keeps the composed rotation.
    if (std::abs(forward.z - 1.0f) < 1e-5f) turned = ClockwiseQuarterTurns(quarterTurns);
    t.SetLocalRotation(turned);

    if (CardGrid* grid = GetComponent<CardGrid>()) {
        // Rounding can push the dot product just past 1, where acos would return NaN.
        const float cosine = glm::clamp(glm::dot(glm::vec3(0, 1, 0), t.Up()), -1.0f, 1.0f);
        const float angle = glm::degrees(std::acos(cosine));
        // The angle runs from 0 to 180, so one and three quarter turns both read 90 and get the
        // half-pitch offset; upright and upside down get none.
        const bool sideways = std::abs(angle - 90.0f) < QuarterTurnToleranceDegrees;
        grid->Offset = sideways ? glm::vec2(0.5f, 0.5f) : glm::vec2(0, 0);
    }
}

void CardOrientation::TurnQuietlyTo(int quarters) {
    // Negative input wraps too: -1 becomes 3.
    const int goal = ((quarters % 4) + 4) % 4;
    while (quarterTurns != goal) TurnQuietly(1);
}

// The search starts at the parent, so an order on the card's own object is not considered.
InventoryOrder* CardOrientation::FindOrder() const {
    Platform::GameObject* parent = GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<InventoryOrder>(true) : nullptr;
}

void CardOrientation::MoveToTop() {
    if (InventoryOrder* order = FindOrder()) order->MoveCardToTop(*this);
}

void CardOrientation::MoveToBottom() {
    if (InventoryOrder* order = FindOrder()) order->MoveCardToBottom(*this);
}

void CardOrientation::ChangeLayer(int direction) {
    direction = direction > 0 ? 1 : (direction < 0 ? -1 : 0);
    if (direction == 0) return;
    const Platform::BoxCollider2D* box = Collider();
    InventoryOrder* order = FindOrder();
    if (!box || !order) return;

    const Platform::Bounds bounds = box->GetBounds();
    std::array<Platform::BoxCollider2D*, 64> found{};
    const int count = Platform::Physics2D::OverlapBox(glm::vec2(bounds.Center()), glm::vec2(bounds.Size()), 0.0f,
                                                      Platform::ContactFilter(cardLayers), found);
    CardOrientation* chosen = nullptr;
    int chosenDistance = 0;
    for (int i = 0; i < count; ++i) {
        CardOrientation* other = found[static_cast<size_t>(i)]->GetComponent<CardOrientation>();
        if (!other || other == this) continue;
        const int d = other->Layer() - layer;
        // A card on the same layer has d = 0 and counts as lying above.
        const int sign = d >= 0 ? 1 : -1;
        if (sign != direction) continue;
        // The nearest layer wins, and the first one found wins a tie: from layer 4 going up, cards
        // at 6 and 7 give 6.
        if (!chosen || std::abs(d) < chosenDistance) {
            chosen = other;
            chosenDistance = std::abs(d);
        }
    }
    if (chosen) {
        order->MoveCardRelative(*this, *chosen, direction);
    } else {
        order->MoveCard(*this, direction);
    }
}

}  // namespace Bagwright
