#include "game/save/saved_game_offer.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/flow/game_manager.h"
#include "game/save/save_file.h"
#include "game/save/save_notice.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// The column's height from the choices it shows now, without waiting for its layout.
float ColumnHeight(const Platform::UiRect& column) {
    const auto* layout = column.GetGameObject().GetComponent<Platform::VerticalLayout>();
    return layout ? layout->Measure(Platform::RectAxis::Vertical).preferred : column.SizeDelta().y;
}

}  // namespace

void SavedGameOffer::OnEnable() {
    PMBehaviour::OnEnable();
    Refresh();
}

void SavedGameOffer::Refresh() {
    saved.reset();
    const Save::SaveFile file = Save::SaveFile::ForPreferences();
    if (content && file.Enabled()) {
        Save::SavedGame game;
        std::string error;
        switch (file.Load(*content, game, resolved, error)) {
            case Save::SaveFile::LoadResult::Loaded: saved = std::move(game); break;
            case Save::SaveFile::LoadResult::SetAside:
                LogError(error);
                SaveTroubles::Report(SaveTrouble::SetAside);
                break;
            case Save::SaveFile::LoadResult::Missing: break;
        }
    }
    Show(saved.has_value());
}

void SavedGameOffer::Show(bool offered) {
    Platform::GameObject* button = continueButton.Get();
    if (button) button->SetActive(offered);
    // The column stands on its foot: its top is as high as what it shows.
    float top = 0;
    if (Platform::UiRect* column = modes.Get()) {
        // Laid out at once, so Continue can be pressed in the frame it appears.
        Platform::LayoutRebuild::Now(*column);
        modesHeight = ColumnHeight(*column);
        top = column->AnchoredPosition().y + modesHeight;
    }
    Platform::UiRect* picture = art.Get();
    if (!picture) return;
    if (artHeight == 0) artHeight = picture->SizeDelta().y;
    float height = artHeight;
    const Platform::Transform* parent = picture->GetTransform().Parent();
    const Platform::UiRect* screen = parent ? parent->GetGameObject().GetComponent<Platform::UiRect>() : nullptr;
    if (!screen || screen->Size().y <= 0) {
        // Not laid out yet: the next frame fits the picture.
        fitPending = true;
        return;
    }
    fitPending = false;
    fittedScreenHeight = screen->Size().y;
    // A step of room between the picture's foot and the topmost button, on a screen of any height.
    const float room = screen->Size().y + picture->AnchoredPosition().y - top - 12.0f;
    height = std::clamp(room, 0.0f, artHeight);
    picture->SetSizeDelta({picture->SizeDelta().x, height});
}

void SavedGameOffer::OnFrame() {
    const Platform::UiRect* column = modes.Get();
    const Platform::UiRect* picture = art.Get();
    const Platform::Transform* parent = picture ? picture->GetTransform().Parent() : nullptr;
    const Platform::UiRect* screen = parent ? parent->GetGameObject().GetComponent<Platform::UiRect>() : nullptr;
    // Again when a choice comes or goes, or the screen changes shape (a window resized, a turn).
    if (fitPending || (column && ColumnHeight(*column) != modesHeight) ||
        (screen && screen->Size().y != fittedScreenHeight))
        Show(saved.has_value());
}

void SavedGameOffer::Continue() {
    GameManager* game = GameManager::Instance();
    if (!saved || !game || game->State() != GameState::Setup) return;
    std::string error;
    if (Save::ApplySavedGame(*saved, resolved, error)) return;
    // Half laid out, the scene is no good: the title comes back afresh, without the save.
    std::string message;
    Save::SaveFile::ForPreferences().SetAside(error, message);
    LogError(message);
    saved.reset();
    // Told on the title the reload brings back.
    SaveTroubles::Report(SaveTrouble::SetAside);
    GetScene().Reload();
}

void SavedGameOffer::StartNewGame(std::function<void()> start) {
    if (!start) return;
    Platform::Canvas* panel = confirmPanel.Get();
    if (!saved || !panel) {
        start();
        return;
    }
    pendingStart = std::move(start);
    panel->SetEnabled(true);
}

void SavedGameOffer::ConfirmNewGame() {
    if (Platform::Canvas* panel = confirmPanel.Get()) panel->SetEnabled(false);
    std::string error;
    // A failed removal is logged and the new game still starts.
    if (!Save::SaveFile::ForPreferences().Remove(error)) LogError(error);
    saved.reset();
    Show(false);
    // The callback is taken out before it runs, so a second confirmation finds nothing to start.
    if (auto start = std::exchange(pendingStart, nullptr)) start();
}

void SavedGameOffer::KeepSavedGame() {
    if (Platform::Canvas* panel = confirmPanel.Get()) panel->SetEnabled(false);
    pendingStart = nullptr;
}

}  // namespace Bagwright
