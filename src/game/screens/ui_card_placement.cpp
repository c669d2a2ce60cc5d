#include "game/screens/ui_card_placement.h"

#include <glm/geometric.hpp>

#include "framework/input/default_input_camera.h"
#include "framework/presentation/rect_extensions.h"
#include "game/data/item_requirement.h"
#include "game/data/player.h"
#include "game/flow/board_manager.h"
#include "game/tableau/active_player.h"
#include "game/tableau/card.h"
#include "game/tableau/card_orientation.h"
#include "game/tableau/card_placement.h"
#include "game/tableau/inventory_order.h"
#include "game/tableau/placement_refusal.h"
#include "game/tableau/placement_spots.h"
#include "game/tableau/selection_manager.h"
#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {

namespace {
void ShowButton(Platform::Button* button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}
bool OwnsItem(const Data::Player& player, const Data::Item* item) {
    if (!item) return false;
    for (const auto& ref : player.Items()) {
        if (const IInventoryItem* owned = ref.Get(); owned && &owned->Data() == item) return true;
    }
    return false;
}
}  // namespace

void UICardPlacement::SafeInitialize() {
    canvas = GetComponent<Platform::Canvas>();
    if (Platform::Canvas* c = canvas.Get(); c && !c->HasCamera()) {
        if (auto* fallback = GetScene().FindObjectOfType<Pellmont::DefaultInputCamera>()) {
            fallback->Initialize();
            c->SetCamera(fallback->Camera.Get());
        }
    }
    if (const Platform::UiRect* rect = GetComponent<Platform::UiRect>())
        startSize = Pellmont::RectExtensions::GetSize(*rect);
    card = GetComponentInParent<Card>();
    orientation = GetComponentInParent<CardOrientation>();
    LogErrorIfUnset(ConfirmButton.Get(), "Confirm Button");
    LogErrorIfUnset(RotateCCWButton.Get(), "Rotate CCW Button");
    LogErrorIfUnset(RotateCWButton.Get(), "Rotate CW Button");
    LogErrorIfUnset(LayerUpButton.Get(), "Layer Up Button");
    LogErrorIfUnset(LayerDownButton.Get(), "Layer Down Button");
    SetConfirmUsable(false);
    PMBehaviour::SafeInitialize();
}

void UICardPlacement::AddEventListeners() {
    if (CardOrientation* o = orientation.Get()) o->OnOrientationChanged.Add(*this, &UICardPlacement::OrientationChanged);
    if (Platform::Button* b = ConfirmButton.Get()) b->Clicked().Add(*this, &UICardPlacement::Confirm);
    if (Platform::Button* b = RotateCWButton.Get()) b->Clicked().Add(*this, &UICardPlacement::RotateCW);
    if (Platform::Button* b = RotateCCWButton.Get()) b->Clicked().Add(*this, &UICardPlacement::RotateCCW);
    if (Platform::Button* b = LayerUpButton.Get()) b->Clicked().Add(*this, &UICardPlacement::LayerUp);
    if (Platform::Button* b = LayerDownButton.Get()) b->Clicked().Add(*this, &UICardPlacement::LayerDown);
}

void UICardPlacement::RemoveEventListeners() {
    if (CardOrientation* o = orientation.Get()) o->OnOrientationChanged.Remove(*this, &UICardPlacement::OrientationChanged);
    if (Platform::Button* b = ConfirmButton.Get()) b->Clicked().Remove(*this, &UICardPlacement::Confirm);
    if (Platform::Button* b = RotateCWButton.Get()) b->Clicked().Remove(*this, &UICardPlacement::RotateCW);
    if (Platform::Button* b = RotateCCWButton.Get()) b->Clicked().Remove(*this, &UICardPlacement::RotateCCW);
    if (Platform::Button* b = LayerUpButton.Get()) b->Clicked().Remove(*this, &UICardPlacement::LayerUp);
    if (Platform::Button* b = LayerDownButton.Get()) b->Clicked().Remove(*this, &UICardPlacement::LayerDown);
}

void UICardPlacement::OnFirstFrame() {
    const Data::Player* player = ActivePlayer();
    layersEnabled = false;
    if (player && player->IsPlacingStartingCards) {
        layersEnabled = !player->CardsInBag().empty();
    } else if (player) {
        const CardPlacement* rules = CardPlacement::Instance();
        const Data::ItemRequirement* requirement = rules ? rules->ActiveRequirement() : nullptr;
        // No requirement active: as under a Use requirement, no layering.
        layersEnabled = requirement && requirement->Type() == Constants::RequirementType::Have &&
                        OwnsItem(*player, hideRune.Get()) && !player->CardsInBag().empty();
    }
    ShowControls();
}

void UICardPlacement::OnAfterFrame() {
    const SelectionManager* selection = SelectionManager::Instance();
    Card* c = card.Get();
    const bool current = c && selection && selection->Current() == c;
    const Pose pose = c ? Pose{c->GetTransform().Position(), c->GetTransform().Rotation()} : Pose{};
    const float now = Platform::Time::SinceStart();
    if (!current || c->IsBeingMoved || pose != lastPose) {
        lastPose = pose;
        // The card rests from this frame on unless it moves again.
        restingSince = now;
        SetConfirmUsable(false);
        checked = false;
        return;
    }
    // A pose is judged once: a card resting where it is refused costs nothing more.
    if (checked) return;
    // A hair under the delay, so that frames summing to it in floats do not wait one more.
    if (now - restingSince < validateDelay - 1e-4f) return;
    const Data::Player* player = ActivePlayer();
    CardPlacement* rules = CardPlacement::Instance();
    if (!player || !rules) return;
    if (!roomKnown) {
        // Asked once per card: only a loot card can go back, so only a loot card is told to.
        const BoardManager* boards = BoardManager::Instance();
        fitsNowhere = boards && boards->CanPutBackLoot() && !HasLegalPose(*rules, *c, *player);
        roomKnown = true;
    }
    const PlacementRule rule = rules->Check(*c, *player);
    checked = true;
    SetConfirmUsable(rule == PlacementRule::None);
    if (rule == PlacementRule::None) return;
    SetRefusal(fitsNowhere ? NoRoomText : PlacementRefusal(rule, rules->ActiveRequirement(), rules->RequirementMatches()));
}

void UICardPlacement::SetConfirmUsable(bool usable) {
    if (Platform::Button* b = ConfirmButton.Get(); b && b->Interactable() != usable) b->SetInteractable(usable);
    if (!usable) SetRefusal({});
}

void UICardPlacement::SetRefusal(const std::string& text) {
    Platform::TextLabel* label = refusalText.Get();
    if (!label || label->Text() == text) return;
    label->SetText(text);
    if (Platform::GameObject* panel = refusalPanel.Get()) panel->SetActive(!text.empty());
}

void UICardPlacement::Confirm() {
    Card* c = card.Get();
    if (!c) return;
    if (c->IsLocked()) {
        c->UnlockPlacement();
    } else {
        c->LockPlacement();
    }
    ShowControls();
}

void UICardPlacement::ShowControls() {
    const Card* c = card.Get();
    const bool locked = c && c->IsLocked();
    if (Platform::Image* image = confirmButtonImage.Get()) image->SetColor(locked ? confirmLockedColor : confirmUnlockedColor);
    ShowButton(RotateCWButton.Get(), !locked);
    ShowButton(RotateCCWButton.Get(), !locked);
    ShowButton(LayerUpButton.Get(), !locked && layersEnabled);
    ShowButton(LayerDownButton.Get(), !locked && layersEnabled);
    if (!locked && layersEnabled) UpdateLayerButtons();
}

void UICardPlacement::RotateCW() {
    if (CardOrientation* o = orientation.Get()) o->Rotate(1);
}

void UICardPlacement::RotateCCW() {
    if (CardOrientation* o = orientation.Get()) o->Rotate(-1);
}

void UICardPlacement::LayerUp() {
    if (CardOrientation* o = orientation.Get()) o->MoveToTop();
    UpdateLayerButtons();
}

void UICardPlacement::LayerDown() {
    if (CardOrientation* o = orientation.Get()) o->MoveToBottom();
    UpdateLayerButtons();
}

void UICardPlacement::UpdateLayerButtons() {
    const InventoryOrder* order = GetComponentInParent<InventoryOrder>();
    const CardOrientation* o = orientation.Get();
    if (!order || !o) return;
    if (Platform::Button* b = LayerUpButton.Get()) b->SetInteractable(o->Layer() < order->Layers() - 1);
    if (Platform::Button* b = LayerDownButton.Get()) b->SetInteractable(o->Layer() > 0);
}

void UICardPlacement::OrientationChanged() {
    Platform::Transform& t = GetTransform();
    t.SetRotation(glm::quat(1, 0, 0, 0));
    if (const CardOrientation* o = orientation.Get()) {
        const glm::vec3 turned = glm::abs(o->GetTransform().Rotation() * glm::vec3(startSize.x, startSize.y, 0));
        if (Platform::UiRect* rect = GetComponent<Platform::UiRect>())
            Pellmont::RectExtensions::SetSize(*rect, turned.x, turned.y);
    }
    SetConfirmUsable(false);
    checked = false;
    restingSince = Platform::Time::SinceStart();
}

}  // namespace Bagwright
