/*
 * Puts card pictures into a holder and keeps a button's tint target in step with them. Clearing a
 * holder leaves the button's target alone, so a caller follows it with PlaceDisplayCopy or
 * ResetTargetGraphic.
 */
#include "game/screens/display_copy.h"

#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

void ClearDisplayCopies(Platform::GameObject& holder) {
    for (Platform::GameObject* child : holder.GetChildren()) {
        // Destroyed children stay listed until the frame ends, so a second clear in the same frame
        // passes over them.
        if (!child->IsDestroyPending()) Platform::Destroy(*child);
    }
}

Platform::UiRect* PlaceDisplayCopy(const Data::Card& card, Platform::GameObject& holder, float scale,
                                   Platform::Button* button) {
    CardFactory* factory = CardFactory::Instance();
    Card* copy = factory ? factory->CreateUICard(card, false) : nullptr;
    if (!copy) return nullptr;
    Platform::GameObject& root = copy->GetGameObject();
    Platform::UiRect* rect = root.GetComponent<Platform::UiRect>();
    root.SetParent(&holder, false);
    Platform::Transform& transform = root.GetTransform();
    transform.SetLocalScale(glm::vec3(scale));
    // glm's quaternion takes w first, so this is no rotation.
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (rect) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    } else {
        transform.SetLocalPosition(glm::vec3(0));
    }
    if (button && !root.GetChildren().empty()) {
        // The face is looked for on the first child only; without an image there, the button keeps
        // its present target.
        if (auto* face = root.GetChildren().front()->GetComponent<Platform::Image>()) button->SetTargetGraphic(face);
    }
    return rect;
}

void ResetTargetGraphic(Platform::Button& button, Platform::Graphic* own) { button.SetTargetGraphic(own); }

}  // namespace Bagwright
