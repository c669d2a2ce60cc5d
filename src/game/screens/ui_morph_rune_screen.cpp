/*
 * Offers the player one morph rune at a time, with a list of the items it may become. UpdateUI
 * finds the rune, marks it, fills the list through UpdateList and then moves the camera to it. The
 * list's entries are kept between updates in one vector, which grows or shrinks to the number of
 * items offered.
 */
#include "game/screens/ui_morph_rune_screen.h"

#include <algorithm>

#include "game/data/item.h"
#include "game/data/player.h"
#include "game/flow/morph_rune_choice.h"
#include "game/flow/turn_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/tableau/item.h"
#include "game/tableau/unit_picture.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"

namespace Bagwright {

void UIMorphRuneScreen::SafeInitialize() {
    // The entry already in the scene joins the vector first, so UpdateList counts it and makes
    // that many fewer.
    if (Platform::GameObject* first = listElement.Get()) listElements.emplace_back(first);
    PMBehaviour::SafeInitialize();
}

Item* UIMorphRuneScreen::GetFirstMorphRune() {
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    const Data::Item* rune = morphRuneItem.Get();
    if (Item* next = player && rune ? MorphRuneChoice::NextUnchosen(*player, *rune) : nullptr) return next;
    LogError("No Morph Rune Found.");
    return nullptr;
}

void UIMorphRuneScreen::UpdateUI() {
    Item* rune = GetFirstMorphRune();
    if (!rune) return;
    // The mark is set as soon as the rune is offered, before anything is picked from the list.
    MorphRuneChoice::MarkChosen(*rune);
    const Platform::GameObject* parent = rune->GetGameObject().GetParent();
    const glm::vec3 at = parent ? parent->GetTransform().Position() : rune->GetTransform().Position();
    // The list first: its height decides the room left for the rune.
    UpdateList(*rune);
    camera.CentreOn(glm::vec2(at) + cameraPositionOffset, 4,
                    FreeAreaBetween(panelAbove.Get(), panelBelow.Get(), framingGap));
}

void UIMorphRuneScreen::UpdateList(Item& morphRune) {
    const std::vector<const Data::Item*> entries = MorphRuneChoice::Offered(morphRuneItem.Get());
    // Entries whose object is gone are dropped first, so the sizes compared below count live ones.
    std::erase_if(listElements, [](const auto& e) { return !e; });
    Platform::UiRect* parent = listParent.Get();
    // Without a parent or a maker the list stays short, and the filling loop below stops at the
    // shorter of the two sizes.
    while (listElements.size() < entries.size() && parent && makeListElement)
        listElements.emplace_back(&makeListElement(parent->GetGameObject()));
    while (listElements.size() > entries.size() && !listElements.empty()) {
        if (Platform::GameObject* last = listElements.back().Get()) Platform::Destroy(*last);
        listElements.pop_back();
    }
    for (size_t i = 0; i < listElements.size() && i < entries.size(); ++i) {
        Platform::GameObject* element = listElements[i].Get();
        if (!element) continue;
        for (Platform::GameObject* child : element->GetChildren()) {
            auto* image = child->GetName() == "Icon" ? child->GetComponent<Platform::Image>() : nullptr;
            if (image) image->SetSprite(MakeUnitPicture(entries[i]->Image()).sprite);
        }
        if (auto* entry = element->GetComponent<UISetMorphRuneButton>()) entry->InitButton(morphRune, *entries[i]);
        if (auto* rect = element->GetComponent<Platform::UiRect>(); rect && columns > 0) {
            // Entries fill a row from left to right, then the next one down. With 6 columns and
            // steps of 80, entry 8 gets column 2 and row 1 and stands at (160, -80); y is negative
            // because rows go down from the top left corner.
            const int column = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            Platform::Ui::Place(*rect, {0, 1}, {0, 1}, {0, 1}, {column * cellStep.x, -row * cellStep.y}, rect->SizeDelta());
        }
    }
    Platform::UiRect* panel = listPanel.Get();
    const Platform::GameObject* first = listElements.empty() ? nullptr : listElements.front().Get();
    const Platform::UiRect* entry = first ? first->GetComponent<Platform::UiRect>() : nullptr;
    if (panel && entry && columns > 0) {
        // The division rounds up, so a part-filled row counts. With 6 columns, 8 entries give (8 +
        // 5) / 6 = 2 rows; with steps of 80, entries 64 high and a padding of 24, the height is 80
        // + 64 + 48 = 192.
        const int rows = std::max<int>(1, static_cast<int>((listElements.size() + columns - 1) / columns));
        const float height = (rows - 1) * cellStep.y + entry->SizeDelta().y + 2 * listPadding;
        panel->SetSizeDelta({panel->SizeDelta().x, height});
    }
}

}  // namespace Bagwright
