#include "game/scene/setup_screens_builder.h"

#include "game/scene/saved_game_builder.h"
#include "game/scene/scene_style.h"
#include "game/scene/settings_builder.h"
#include "game/screens/ui_screens_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* TitleArt = "art/title/title_art.svg";

// Anchored to the top centre of its parent, `top` below the edge.
void PlaceFromTop(Platform::UiRect& rect, float top, glm::vec2 size) {
    Platform::Ui::Place(rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, size);
}

void PlaceFromBottom(Platform::UiRect& rect, float bottom, glm::vec2 size) {
    Platform::Ui::Place(rect, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, size);
}

Platform::Canvas& BuildTitleScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "TitleScreen", 0);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);

    Platform::TextLabel& name =
        Style::MakeLabel(root, "GameName", "Bagwright", 76, {500, 96}, Style::Gold, true);
    PlaceFromTop(*name.Rect(), 96, {500, 96});
    Platform::TextLabel& motto = Style::MakeLabel(root, "Motto", "Pack it well. Bury it wisely.", Style::BodySize,
                                                  {492, 36}, Style::Parchment);
    PlaceFromTop(*motto.Rect(), 196, {492, 36});

    Platform::Image& art = Platform::Ui::CreateImage(root, "TitleArt", Platform::Color::White(), {420, 380},
                                                     Platform::Sprite::FromTexture(TitleArt));
    art.SetPreserveAspect(true);
    art.SetRaycastTarget(false);
    PlaceFromTop(*art.Rect(), 252, {420, 380});

    Platform::UiRect& buttons = Platform::Ui::CreateElement(root, "ModeButtons");
    PlaceFromBottom(buttons, 96, {Style::WideButton.x, 2 * Style::WideButton.y + 2 * Style::Step});
    AddSavedGameOffer(build, root, *art.Rect(), 96, 2 * Style::WideButton.y + 2 * Style::Step);
    Platform::Ui::ButtonParts single =
        Style::MakeButton(buttons.GetGameObject(), "SingleGameButton", "Single Game", true);
    PlaceFromTop(*single.background.Rect(), 0, Style::WideButton);
    Platform::Ui::ButtonParts campaign = Style::MakeButton(buttons.GetGameObject(), "CampaignButton", "Campaign");
    PlaceFromBottom(*campaign.background.Rect(), 0, Style::WideButton);
    AddTitleButtons(build, root);
    return canvas;
}

}  // namespace

SetupScreensContent ResolveSetupScreens(SceneRecords&) { return {}; }

void BuildSetupScreens(SceneBuild& build, const SetupScreensContent&) {
    Platform::Canvas& title = BuildTitleScreen(build);
    title.SetEnabled(true);
    build.screens.StartCanvas = &title;
}

std::vector<std::string> SetupScreensPictures() { return {TitleArt}; }

}  // namespace Bagwright
