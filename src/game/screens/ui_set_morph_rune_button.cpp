/*
 * Links a list entry to the rune lying in play: InitButton stores the pair, and a click hands both
 * to TurnInto, which changes the rune's picture, its data and its marker. TurnInto is static and
 * depends on no button state, so it can be called without an entry.
 */
#include "game/screens/ui_set_morph_rune_button.h"

#include <algorithm>

#include "game/data/item.h"
#include "game/screens/ui_morph_rune_selected.h"
#include "game/tableau/item.h"
#include "game/tableau/unit_picture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Bagwright {

void UISetMorphRuneButton::SafeInitialize() {
    button = GetComponent<Platform::Button>();
    if (Platform::Button* b = button.Get()) clicked = b->Clicked().Add(*this, &UISetMorphRuneButton::SetDataAndImage);
    PMBehaviour::SafeInitialize();
}

void UISetMorphRuneButton::OnDestroy() {
    if (Platform::Button* b = button.Get()) b->Clicked().Remove(clicked);
    PMBehaviour::OnDestroy();
}

void UISetMorphRuneButton::InitButton(Item& rune, const Data::Item& entry) {
    morphRune = &rune;
    item = &entry;
}

void UISetMorphRuneButton::SetDataAndImage() {
    Item* rune = morphRune.Get();
    const Data::Item* chosen = item.Get();
    // A click before InitButton has supplied both the rune and the entry changes nothing.
    if (!rune || !chosen) return;
    TurnInto(*rune, *chosen, morphRuneData.Get());
}

void UISetMorphRuneButton::TurnInto(Item& rune, const Data::Item& chosen, const Data::Item* runeRecord) {
    if (auto* renderer = rune.GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>(true)) {
        renderer->SetSprite(MakeUnitPicture(chosen.Image()).sprite);
        Platform::Transform& t = renderer->GetTransform();
        // The scale left by the previous picture must be reset before measuring, or it would
        // distort the bounds. A picture measuring 2 by 4 then gets scale 0.25, which makes its
        // longer side 1 and keeps its proportions.
        t.SetLocalScale({1, 1, 1});
        const glm::vec3 size = renderer->GetBounds().Size();
        const float longer = std::max(size.x, size.y);
        // A picture that draws nothing has no size to fit: it keeps the plain scale.
        if (longer > 0) t.SetLocalScale(glm::vec3(1) / longer);
    }
    rune.SetData(chosen);
    Platform::GameObject& object = rune.GetGameObject();
    UIMorphRuneSelected* marker = object.GetComponent<UIMorphRuneSelected>();
    // Records are compared by address, not content. A null runeRecord therefore matches no choice,
    // and an existing marker is removed.
    if (&chosen == runeRecord) {
        if (!marker) object.AddComponent<UIMorphRuneSelected>();
    } else if (marker) {
        Platform::Destroy(*marker);
    }
}

}  // namespace Bagwright
