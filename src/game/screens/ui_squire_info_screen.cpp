/*
 * Fills the squire panel from a list of squires. The overload without arguments collects the
 * active player's squires and passes them on; the other hides the panel for an empty list, and
 * otherwise takes portrait, texts, loot bonus and junk rule from the first squire but bonus rows
 * from all of them. Row and picture objects are kept between updates and only their number is
 * adjusted, so every update has to set their content again.
 */
#include "game/screens/ui_squire_info_screen.h"

#include "game/data/item_types.h"
#include "game/data/player.h"
#include "game/flow/turn_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Bagwright {
namespace {

// This pair of overloads lets Resize reach the scene object whether a list holds objects or
// components.
Platform::GameObject& ObjectOf(Platform::GameObject& object) { return object; }
Platform::GameObject& ObjectOf(Platform::Component& component) { return component.GetGameObject(); }

// Keeps exactly `count` objects, instantiating from the template at the end and removing
// from the front, as the panel's lists do.
template <class Row, class Pick>
void Resize(Platform::Scene& scene, std::vector<Platform::Ref<Row>>& rows, size_t count,
            const Platform::ObjectTemplate& rowTemplate, Platform::UiRect* parent, Pick pick) {
    // References whose object has gone are dropped first, so the count below compares live rows
    // only.
    std::erase_if(rows, [](const Platform::Ref<Row>& r) { return !r; });
    while (rows.size() > count) {
        if (Row* row = rows.front().Get()) {
            Platform::GameObject& object = ObjectOf(*row);
            // Detaching takes the object out of its parent at once, so the layout stops counting
            // it whenever the destruction itself happens.
            object.SetParent(nullptr);
            scene.Destroy(object);
        }
        rows.erase(rows.begin());
    }
    // Without a template or a parent the list stays short, which is why the callers bound their
    // loops by both sizes.
    while (rows.size() < count && rowTemplate && parent) {
        Platform::GameObject& object = scene.Instantiate(rowTemplate, &parent->GetGameObject());
        Row* row = pick(object);
        // An instance lacking the wanted component ends the growth; trying again would give the
        // same result without end.
        if (!row) {
            scene.Destroy(object);
            return;
        }
        rows.emplace_back(row);
    }
}

void SetText(const Platform::Ref<Platform::TextLabel>& label, const std::string& text) {
    if (Platform::TextLabel* l = label.Get()) l->SetText(text);
}

}  // namespace

Platform::Sprite UISquireInfoScreen::GetImageFromType(Constants::ItemType type) {
    if (type == Constants::ItemType::None) return {};
    return Platform::Sprite::FromTexture(std::string(Data::ItemTypeRowOf(type).icon));
}

void UISquireInfoScreen::Show(bool show) {
    if (Platform::GameObject* panel = squireInfoCanvas.Get()) {
        // A panel with a canvas keeps its object active and only stops being drawn; one without is
        // switched as a whole.
        if (Platform::Canvas* canvas = panel->GetComponent<Platform::Canvas>()) {
            canvas->SetEnabled(show);
        } else {
            panel->SetActive(show);
        }
    }
}

void UISquireInfoScreen::Hide() { Show(false); }

void UISquireInfoScreen::UpdateUI() {
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    std::vector<const Data::Squire*> squires;
    if (player) {
        for (const auto& squire : player->Squires) {
            if (squire) squires.push_back(squire.Get());
        }
    }
    UpdateUI(squires);
}

void UISquireInfoScreen::UpdateUI(const std::vector<const Data::Squire*>& squires) {
    if (squires.empty() || !squires.front()) {
        Show(false);
        return;
    }
    Show(true);
    const Data::Squire& s = *squires.front();
    if (Platform::Image* image = squireImage.Get()) image->SetSprite(Platform::Sprite::FromTexture(s.Image()));
    SetText(squireName, s.Name());
    SetText(squireFlavor, s.FlavorText());
    // The content may give a squire no junk rule: then there is neither text nor picture.
    const Data::JunkRule* rule = s.JunkRules().empty() ? nullptr : s.JunkRules().front().Get();
    SetText(junkBonusText, rule ? rule->FlavorText() : "");
    if (Platform::Image* bonus = itemBonus.Get()) {
        // A squire without a loot bonus shows no picture rather than the last squire's.
        bonus->SetSprite(GetImageFromType(s.LootBonus().Type()));
        bonus->GetGameObject().SetActive(s.LootBonus().Type() != Constants::ItemType::None);
    }

    // One row per bonus of every squire shown, however many each has.
    std::vector<const Data::AdjacentItemBonus*> bonuses;
    // Two squires with 2 and 3 bonuses give five entries, in squire order.
    for (const Data::Squire* squire : squires) {
        if (!squire) continue;
        for (const Data::AdjacentItemBonus& b : squire->AdjacentBonuses()) bonuses.push_back(&b);
    }
    Resize(GetScene(), adjacencyBonuses, bonuses.size(), adjacencyBonusTemplate, adjacencyBonusParent.Get(),
           [](Platform::GameObject& o) { return o.GetComponentInChildren<UIAdjacentBonus>(true); });
    // A bonus side that names a particular item shows that item's image; otherwise its type's icon
    // stands in, which for None is an empty sprite.
    auto picture = [this](const Data::Item* item, Constants::ItemType type) {
        return item ? Platform::Sprite::FromTexture(item->Image()) : GetImageFromType(type);
    };
    for (size_t i = 0; i < adjacencyBonuses.size() && i < bonuses.size(); ++i) {
        const Data::AdjacentItemBonus& b = *bonuses[i];
        if (UIAdjacentBonus* row = adjacencyBonuses[i].Get())
            row->UpdateImages(picture(b.Item1(), b.Type1()), picture(b.Item2(), b.Type2()), b.Bonus());
    }

    const std::vector<std::string> none;
    // With no rule the count is zero, so Resize clears the pictures left by the previous squire.
    const std::vector<std::string>& images = rule ? rule->Images() : none;
    Resize(GetScene(), junkRuleObjects, images.size(), junkRuleTemplate, junkRuleImageParent.Get(),
           [](Platform::GameObject& o) { return &o; });
    for (size_t k = 0; k < junkRuleObjects.size() && k < images.size(); ++k) {
        Platform::GameObject* object = junkRuleObjects[k].Get();
        if (Platform::Image* image = object ? object->GetComponentInChildren<Platform::Image>(true) : nullptr)
            image->SetSprite(Platform::Sprite::FromTexture(images[k]));
    }
}

}  // namespace Bagwright
