#include "game/scene/saved_game_builder.h"

#include "game/save/save_notice.h"
#include "game/save/saved_game_offer.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_builder.h"
#include "game/scene/scene_style.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

Platform::Canvas& BuildQuestion(SceneBuild& build, const Platform::Ref<SavedGameOffer>& offer) {
    Platform::Canvas& canvas = MakeScreen(build, "NewGameQuestion", 22);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root, Style::PanelPicture);
    Platform::TextLabel& title =
        Style::MakeLabel(root, "Title", "A game is in progress", Style::TitleSize, {460, 64}, Style::Leather, true);
    Style::PlaceFromTop(*title.Rect(), 200, {460, 64});
    Platform::TextLabel& text = Style::MakeLabel(root, "Text", "Starting a new game ends the one you saved.",
                                                 Style::BodySize, {440, 96});
    Style::PlaceFromTop(*text.Rect(), 290, {440, 96});
    Platform::Ui::ButtonParts start = Style::MakeButton(root, "NewGameButton", "New Game", true);
    Style::PlaceFromTop(*start.background.Rect(), 440, Style::WideButton);
    start.button.Clicked().Add([offer] {
        if (SavedGameOffer* o = offer.Get()) o->ConfirmNewGame();
    });
    Platform::Ui::ButtonParts back = Style::MakeButton(root, "BackButton", "Back");
    Style::PlaceFromTop(*back.background.Rect(), 440 + Style::WideButton.y + 2 * Style::Step, Style::WideButton);
    back.button.Clicked().Add([offer] {
        if (SavedGameOffer* o = offer.Get()) o->KeepSavedGame();
    });
    return canvas;
}

// Over every screen, a small panel at the top: the game goes on around it.
SaveNotice& BuildNotice(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "SaveNotice", 60);
    Platform::GameObject& root = canvas.GetGameObject();
    SaveNotice& notice = root.AddComponent<SaveNotice>();
    const Platform::Ref<SaveNotice> ref(&notice);
    constexpr glm::vec2 size{492, 300};
    Platform::GameObject& panel = build.scene.CreateObject("Panel", &root);
    Style::PlaceFromTop(panel.AddComponent<Platform::UiRect>(), Style::Margin, size);
    Style::Backdrop(panel, Style::PanelPicture);
    Platform::TextLabel& text = Style::MakeLabel(panel, "Text", "", Style::BodySize, {444, 150});
    Style::PlaceFromTop(*text.Rect(), Style::Margin, {444, 150});
    Platform::Ui::ButtonParts ok = Style::MakeButton(panel, "OkButton", "OK", false, {200, Style::MinTouch});
    Style::PlaceFromBottom(*ok.background.Rect(), Style::Margin, {200, Style::MinTouch});
    ok.button.Clicked().Add([ref] {
        if (SaveNotice* n = ref.Get()) n->Dismiss();
    });
    notice.panel = &canvas;
    notice.text = &text;
    return notice;
}

}  // namespace

SavedGameOffer& AddSavedGameOffer(SceneBuild& build, Platform::GameObject& title, Platform::UiRect& art,
                                  float modeBottom, float modeHeight) {
    SavedGameOffer& offer = title.AddComponent<SavedGameOffer>();
    offer.content = build.content.content;
    const Platform::Ref<SavedGameOffer> ref(&offer);

    Platform::Ui::ButtonParts button = Style::MakeButton(title, "ContinueButton", "Continue", true);
    const float bottom = modeBottom + modeHeight + 2 * Style::Step;
    Platform::Ui::Place(*button.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, Style::WideButton);
    button.button.Clicked().Add([ref] {
        if (SavedGameOffer* o = ref.Get()) o->Continue();
    });
    offer.continueButton = &button.button.GetGameObject();

    offer.art = &art;
    offer.continueTop = bottom + Style::WideButton.y;
    offer.confirmPanel = &BuildQuestion(build, ref);
    BuildNotice(build);
    return offer;
}

}  // namespace Bagwright
