#include "game/tableau/buried_cards.h"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/tableau/card.h"
#include "game/tableau/card_face.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/item.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Bagwright {

namespace {

// Far below a pixel, and far below any placement a player can make.
constexpr float SameSpot = 1e-4f;
// Cards one search looks at; any beyond are left for a later card to bury.
constexpr size_t SearchCapacity = 64;

bool Inside(const Platform::Bounds& inner, const Platform::Bounds& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

bool SameRectangle(const Platform::Bounds& a, const Platform::Bounds& b) {
    const glm::vec2 low = glm::abs(glm::vec2(a.Min) - glm::vec2(b.Min));
    const glm::vec2 high = glm::abs(glm::vec2(a.Max) - glm::vec2(b.Max));
    return low.x <= SameSpot && low.y <= SameSpot && high.x <= SameSpot && high.y <= SameSpot;
}

// The faces are one outline whatever the set, so a face drawn over exactly the same rectangle,
// turned the same way, hides the one under it.
bool FaceHides(const Card& top, const Card& below) {
    const CardFace* topFace = top.GetComponent<CardFace>();
    const CardFace* belowFace = below.GetComponent<CardFace>();
    const Platform::SpriteRenderer* over = topFace ? topFace->worldFace.Get() : nullptr;
    const Platform::SpriteRenderer* under = belowFace ? belowFace->worldFace.Get() : nullptr;
    if (!over || !under || !over->Enabled() || !over->GetGameObject().ActiveSelf()) return false;
    const glm::quat a = over->GetTransform().Rotation(), b = under->GetTransform().Rotation();
    return std::abs(glm::dot(a, b)) >= 1.0f - 1e-6f && SameRectangle(over->GetBounds(), under->GetBounds());
}

bool AnyItemInPlay(const Card& card) {
    for (const auto& ref : card.Items()) {
        if (const Item* item = ref.Get(); item && item->GetGameObject().ActiveSelf()) return true;
    }
    return false;
}

}  // namespace

bool BuriesForGood(const Card& top, const Card& below) {
    if (&top == &below || !top.IsPlaced() || !below.IsPlaced()) return false;
    const CardOrientation* over = top.GetComponent<CardOrientation>();
    const CardOrientation* under = below.GetComponent<CardOrientation>();
    if (!over || !under || over->FindOrder() != under->FindOrder() || over->Layer() <= under->Layer()) return false;
    const Platform::BoxCollider2D* topBox = top.Collider();
    const Platform::BoxCollider2D* belowBox = below.Collider();
    if (!topBox || !belowBox) return false;
    // Any box, point or ray that reaches the buried box then reaches the box over it too.
    if (!Inside(belowBox->GetBounds(), topBox->GetBounds())) return false;
    return FaceHides(top, below) && !AnyItemInPlay(below);
}

void RetireCardsBuriedBy(const Card& top) {
    const Platform::BoxCollider2D* box = top.Collider();
    const CardOrientation* orientation = top.GetComponent<CardOrientation>();
    if (!box || !orientation) return;
    // Only the cards still in play are found: the ones under them went before.
    std::array<Platform::BoxCollider2D*, SearchCapacity> found{};
    const int count =
        Platform::Physics2D::OverlapCollider(*box, Platform::ContactFilter(orientation->cardLayers), found);
    std::array<Card*, SearchCapacity> buried{};
    size_t buriedCount = 0;
    for (int i = 0; i < count; ++i) {
        Card* below = found[static_cast<size_t>(i)]->GetComponent<Card>();
        if (below && BuriesForGood(top, *below)) buried[buriedCount++] = below;
    }
    // Switched off after the search, which reads the boxes that switching off takes away.
    for (size_t i = 0; i < buriedCount; ++i) buried[i]->GetGameObject().SetActive(false);
}

}  // namespace Bagwright
