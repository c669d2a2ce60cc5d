/*
 * Turns one player's score record into floating labels on the scored items, then reveals them over
 * time. UpdateUI stops any earlier reveal, refreshes the record, builds the labels and category
 * totals from it, and starts the ShowPointsWithDelay routine. That routine shows the labels
 * category by category and raises ScoreboardTotalPoints as it goes. SkipReveal jumps to the same
 * end state, while DisableScreen and OnDestroy clear the labels away. The reveal handle tells
 * whether a reveal is running, and revealTotal holds the value it must end on.
 */
#include "game/screens/ui_scoring_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "game/data/item.h"
#include "game/data/item_types.h"
#include "game/data/point_kinds.h"
#include "game/data/player.h"
#include "game/flow/board_wizard.h"
#include "game/flow/player_score.h"
#include "game/flow/score_manager.h"
#include "game/flow/turn_manager.h"
#include "game/flow/morph_rune_choice.h"
#include "game/screens/ui_scoring_item_glow.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_tableau_point.h"
#include "game/screens/ui_total_scoreboard.h"
#include "game/tableau/item.h"
#include "game/tableau/unit_picture.h"
#include "game/util/util.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

using Constants::PointType;

// An item's picture is its first child, so the order of an item's children matters here.
Platform::GameObject* PictureOf(const Item& item) {
    const auto& children = item.GetGameObject().GetChildren();
    return children.empty() ? nullptr : children.front();
}

// An item without a picture child is placed by its own position.
glm::vec3 PicturePosition(const Item& item) {
    const Platform::GameObject* picture = PictureOf(item);
    return picture ? picture->GetTransform().Position() : item.GetTransform().Position();
}

// Where a label of `size` (world units) sits on its item: tucked into the lower right corner of
// the item's lowest box (the rightmost of those), so the picture it scores stays in sight and
// the label stays on its own item, whatever the item's shape.
glm::vec3 CornerOf(const Item& item, glm::vec2 size) {
    const glm::vec3 centre = PicturePosition(item);
    std::optional<Platform::Bounds> lowest;
    for (const auto& ref : item.Colliders()) {
        const Platform::BoxCollider2D* box = ref.Get();
        if (!box) continue;
        const Platform::Bounds b = box->GetBounds();
        // Bottom edges within 0.001 of each other count as level, and then the box reaching
        // further right wins. Bottoms at 0 and 0.0005 with right edges at 1 and 2 select the
        // second box, so rounding noise does not decide the corner.
        if (!lowest || b.Min.y < lowest->Min.y - 1e-3f || (std::abs(b.Min.y - lowest->Min.y) <= 1e-3f && b.Max.x > lowest->Max.x))
            lowest = b;
    }
    if (!lowest) return centre;
    // The position is the label's centre, so half its size is taken inward from the corner. A box
    // ending at x = 3 with a label 1 wide puts the centre at 2.5.
    return {lowest->Max.x - size.x * 0.5f, lowest->Min.y + size.y * 0.5f, centre.z};
}

// A label without a UiRect counts as size zero, which makes CornerOf centre it on the corner
// itself.
glm::vec2 WorldSize(const UITableauPoint& point) {
    const Platform::UiRect* rect = point.GetGameObject().GetComponent<Platform::UiRect>();
    const glm::vec3 scale = point.GetTransform().LossyScale();
    return rect ? rect->SizeDelta() * glm::vec2(scale) : glm::vec2(0);
}

bool QuestOnly(PointType type) { return Data::PointKindRowOf(type).questOnly; }

Platform::GradientColors ColorOf(PointType type) {
    const Platform::Color colour = Data::PointKindRowOf(type).colour;
    return Platform::GradientColors::Vertical(colour, colour);
}

}  // namespace

void UIScoringScreen::SafeInitialize() {
    PMBehaviour::SafeInitialize();
}

// The labels are not children of this object, so destroying it would not take them along.
void UIScoringScreen::OnDestroy() {
    RemoveTableauPoints();
    PMBehaviour::OnDestroy();
}

bool UIScoringScreen::ShouldShowMorphRuneScreen(const Data::Player& player) const {
    const Data::Item* rune = morphRune.Get();
    return rune && MorphRuneChoice::NextUnchosen(player, *rune);
}

void UIScoringScreen::UpdateUI() {
    TurnManager* turns = TurnManager::Instance();
    Data::Player* player = turns ? turns->ActivePlayer() : nullptr;
    ScoreManager* scores = ScoreManager::Instance();
    // A reveal still running belongs to the player before; it must not add to this total.
    StopReveal();
    // The board is told to jump only when there was a count to clear, so it does not run backwards
    // from the last player's total.
    if (ScoreboardTotalPoints != 0) {
        ScoreboardTotalPoints = 0;
        if (UITotalScoreboard* board = scoreboard.Get()) board->SkipToValue = true;
    }
    if (!player || !scores) return;
    if (ShouldShowMorphRuneScreen(*player)) {
        UIScreensManager* screens = UIScreensManager::Instance();
        // ChangeScreen hides the screen now current, which calls DisableScreen on its components,
        // so nothing may be built here before the return. If the manager or the rune canvas is not
        // set, the scoring goes ahead without the choice.
        if (Platform::Canvas* runes = morphRuneItemSelection.Get(); screens && runes) {
            screens->ChangeScreen(*runes);
            return;
        }
    }
    camera.FrameCards(FreeAreaBetween(panelAbove.Get(), panelBelow.Get(), framingGap));
    // The record must be brought up to date before the labels, the texts and revealTotal are read
    // from it.
    scores->UpdatePlayerScore(*player);
    HideAllFaders();
    UpdateUITableauPoints(*player);
    UpdateScoreText(*player);
    if (UITotalScoreboard* board = scoreboard.Get()) board->ResetValues();
    // Set before the routine starts, because the routine and SkipReveal both finish on this value.
    revealTotal = scores->GetPlayerScore(*player).Total();
    reveal = StartRoutine(ShowPointsWithDelay());
}

void UIScoringScreen::DisableScreen() {
    StopReveal();
    RemoveTableauPoints();
}

// Clearing the handle makes Revealing answer false at once.
void UIScoringScreen::StopReveal() {
    if (reveal) StopRoutine(reveal);
    reveal = {};
}

bool UIScoringScreen::Revealing() const { return reveal && GetScene().IsRoutineRunning(reveal); }

// The routine is stopped before anything is shown; left running, it would go on adding label
// values to a total that is already final.
void UIScoringScreen::SkipReveal() {
    if (!Revealing()) return;
    StopReveal();
    const bool quest = static_cast<bool>(BoardWizard::Instance().Quest);
    for (const Category& category : categories) {
        Pellmont::UI::GroupFader* fader = category.fader.Get();
        if (!fader) continue;
        const bool shown = quest || !QuestOnly(category.type);
        if (QuestOnly(category.type)) fader->GetGameObject().SetActive(quest);
        if (shown) fader->StartFade(1);
    }
    for (const auto& point : uiTableauPoints) {
        // Quest points show only in a quest, as the reveal would have shown them.
        UITableauPoint* p = point.Get();
        if (p && (quest || !QuestOnly(p->Type))) p->Appear();
    }
    ScoreboardTotalPoints = static_cast<float>(revealTotal);
    if (UITotalScoreboard* board = scoreboard.Get()) board->SkipToValue = true;
}

void UIScoringScreen::RemoveTableauPoints() {
    // The labels live at the scene root, over the table: they leave with the scoring.
    for (const auto& point : uiTableauPoints) {
        if (UITableauPoint* p = point.Get()) Platform::Destroy(p->GetGameObject());
    }
    uiTableauPoints.clear();
}

void UIScoringScreen::HideAllFaders() {
    for (const Category& category : categories) {
        if (Pellmont::UI::GroupFader* fader = category.fader.Get()) fader->StartFade(-1);
    }
    for (const auto& point : uiTableauPoints) {
        if (UITableauPoint* p = point.Get()) p->Hide();
    }
}

// A pair's entry shares one label, while other entries take one per item: a pair and an entry of
// three items need 1 + 3 = 4. UpdateUITableauPoints walks the labels by the same count, so the two
// must agree.
void UIScoringScreen::EnsureEnoughTableauPoints(const PlayerScore& score) {
    size_t needed = 0;
    for (const TableauPoint& e : score.Scores) needed += e.IsAdjacent ? 1 : e.Items.size();
    // Labels destroyed elsewhere are dropped first, so the size compared below counts living ones.
    std::erase_if(uiTableauPoints, [](const auto& p) { return !p; });
    while (uiTableauPoints.size() < needed && tableauPoint) {
        Platform::GameObject& object = GetScene().Instantiate(tableauPoint);
        UITableauPoint* point = object.GetComponent<UITableauPoint>();
        // Leaving here is essential: the list would never grow, and the loop would instantiate
        // without end.
        if (!point) {
            LogError("The tableau point template carries no UITableauPoint.");
            Platform::Destroy(object);
            return;
        }
        uiTableauPoints.emplace_back(point);
    }
    // Surplus labels from a larger score go, since the reveal walks the whole list and would show
    // their old values.
    while (uiTableauPoints.size() > needed) {
        if (UITableauPoint* p = uiTableauPoints.back().Get()) Platform::Destroy(p->GetGameObject());
        uiTableauPoints.pop_back();
    }
}

void UIScoringScreen::UpdateUITableauPoints(Data::Player& player) {
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return;
    const PlayerScore& record = scores->GetPlayerScore(player);
    EnsureEnoughTableauPoints(record);
    // j is the first label of the current entry. Labels may be fewer than needed when the template
    // is unset or unusable, hence the bounds checks on it.
    size_t j = 0;
    auto fill = [&](UITableauPoint& point, const TableauPoint& e, std::string text, float value, glm::vec3 at) {
        point.PointValue = value;
        point.Type = e.Type;
        if (Platform::TextLabel* label = point.Text.Get()) {
            label->SetText(text);
            label->SetGradient(ColorOf(e.Type));
        }
        // A depth of 2 becomes -0.5 and a depth of -1 becomes -1.5, so the label ends up at least
        // 0.5 in front of both its item and the zero plane.
        Platform::Transform& t = point.GetTransform();
        // Just in front of the cards, so no face hides a label.
        t.SetPosition({at.x, at.y, std::min(at.z, 0.0f) - 0.5f});
    };
    for (const TableauPoint& e : record.Scores) {
        if (j >= uiTableauPoints.size()) break;
        if (e.IsAdjacent) {
            glm::vec3 sum(0);
            int count = 0;
            for (const auto& ref : e.Items) {
                if (const Item* item = ref.Get()) {
                    sum += PicturePosition(*item);
                    ++count;
                }
            }
            // The label sits at the average of the picture positions, midway between two items;
            // with no living item it falls back to the origin.
            if (UITableauPoint* point = uiTableauPoints[j].Get())
                fill(*point, e, e.GetDisplayText(), static_cast<float>(e.Value), count ? sum / float(count) : sum);
            if (e.Type == PointType::Adjacent) {
                for (const auto& ref : e.Items) {
                    if (Item* item = ref.Get()) AddHighlight(*item);
                }
            }
            ++j;
            continue;
        }
        const size_t n = e.Items.size();
        std::string text = e.GetDisplayText();
        float value = static_cast<float>(e.Value);
        // Points for several items are split evenly among their labels: 7 over 3 items adds "/3"
        // to each text and about 2.33 to each value. The text keeps the full number; the value is
        // what the running total adds.
        if (n > 1) {
            text += "/" + std::to_string(n);
            value /= static_cast<float>(n);
        }
        for (size_t k = 0; k < n && j + k < uiTableauPoints.size(); ++k) {
            const Item* item = e.Items[k].Get();
            if (UITableauPoint* point = uiTableauPoints[j + k].Get())
                fill(*point, e, text, value, item ? CornerOf(*item, WorldSize(*point)) : glm::vec3(0));
        }
        // Moves on by the full count even where an item is gone, so later entries keep their own
        // labels.
        j += n;
    }
}

void UIScoringScreen::UpdateScoreText(Data::Player& player) {
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return;
    // Nothing is left of the player scored before.
    for (const Category& category : categories) {
        if (Platform::TextLabel* label = category.score.Get()) label->SetText("");
    }
    for (const ScoreTextPair& pair : scores->GetPlayerScore(player).GetBreakdownStrings()) {
        for (const Category& category : categories) {
            Platform::TextLabel* label = category.score.Get();
            if (label && category.type == pair.Type) label->SetText(pair.Text + ": " + Util::ToStringWithSign(pair.Score));
        }
    }
    // Labels left empty take no slot, so if the first and third categories have text they stand in
    // slots 0 and 1. Labels beyond the last slot stay where they are.
    size_t slot = 0;
    for (const Category& category : categories) {
        Platform::TextLabel* label = category.score.Get();
        if (!label || label->Text().empty() || slot >= categorySlots.size()) continue;
        if (Platform::UiRect* rect = label->Rect()) rect->SetAnchoredPosition(categorySlots[slot]);
        ++slot;
    }
}

void UIScoringScreen::AddHighlight(Item& item) {
    Platform::GameObject& object = item.GetGameObject();
    if (object.GetComponent<UIScoringItemGlow>()) return;
    // Marked before the checks below, so an item with no renderer or tint is not examined again
    // either.
    object.AddComponent<UIScoringItemGlow>();
    Platform::GameObject* picture = PictureOf(item);
    Platform::SpriteRenderer* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    // The halo takes the colour of the item's type; a type without one takes none.
    const std::optional<Platform::Color> tint =
        item.HasData() ? Data::ItemTypeRowOf(item.Data().Type()).glow : std::nullopt;
    if (!renderer || !tint) return;
    // A soft halo behind the picture, in the item's own place and a little larger; the picture
    // is raised over it so it keeps its normal look.
    const UnitPicture halo = MakeUnitPicture(haloPicture);
    Platform::GameObject& glow = GetScene().CreateObject("Glow", &object);
    const Platform::Transform& source = picture->GetTransform();
    glow.GetTransform().SetLocalPosition(source.LocalPosition());
    glow.GetTransform().SetLocalScale(halo.stretch * highlightScale);
    Platform::SpriteRenderer& glowRenderer = glow.AddComponent<Platform::SpriteRenderer>(halo.sprite);
    glowRenderer.SetColor(*tint);
    glowRenderer.SetSortingLayer(renderer->SortingLayer());
    // The halo takes over the picture's sort order and the picture moves up one: a picture at 4
    // leaves the halo at 4 and goes to 5.
    glowRenderer.SetSortOrder(renderer->SortOrder());
    renderer->SetSortOrder(renderer->SortOrder() + 1);
}

// Shares the total time among the labels within the two limits. With the default settings, 5
// labels would get 2 seconds each and are held to 0.8, 20 get 0.5, and 100 are raised from 0.1 to
// 0.25. Zero labels return early to avoid dividing by zero.
float UIScoringScreen::PointDisplayTime(size_t labels) const {
    if (labels == 0) return maxPointDisplayTime;
    return std::clamp(totalPointDisplayTime / static_cast<float>(labels), minPointDisplayTime, maxPointDisplayTime);
}

Platform::Routine UIScoringScreen::ShowPointsWithDelay() {
    const float d = PointDisplayTime(uiTableauPoints.size());
    const bool quest = static_cast<bool>(BoardWizard::Instance().Quest);
    // The stages are copies, so the reveal keeps its own list and order across the pauses. Outside
    // a quest the quest-only categories are left out, and their fader objects are switched off.
    std::vector<Category> stages;
    for (const Category& category : categories) {
        Pellmont::UI::GroupFader* fader = category.fader.Get();
        if (fader && QuestOnly(category.type)) fader->GetGameObject().SetActive(quest);
        if (quest || !QuestOnly(category.type)) stages.push_back(category);
    }
    co_await Platform::Seconds{timeBetweenStages};
    for (size_t s = 0; s < stages.size(); ++s) {
        if (Pellmont::UI::GroupFader* fader = stages[s].fader.Get()) fader->StartFade(1);
        co_await Platform::Seconds{timeBetweenStages};
        for (size_t i = 0; i < uiTableauPoints.size(); ++i) {
            // Looked up afresh on each pass, because a label may have been destroyed during a
            // pause.
            UITableauPoint* point = uiTableauPoints[i].Get();
            if (!point || point->Type != stages[s].type) continue;
            ScoreboardTotalPoints += point->PointValue;
            point->Appear();
            co_await Platform::Seconds{d};
        }
        if (s + 1 < stages.size()) co_await Platform::Seconds{timeBetweenStages};
    }
    // The labels' fractions need not add up exactly; the count ends on the score itself.
    ScoreboardTotalPoints = static_cast<float>(revealTotal);
    // The routine drops its own handle, so a reveal that ran to its end no longer counts as
    // running.
    reveal = {};
}

}  // namespace Bagwright
