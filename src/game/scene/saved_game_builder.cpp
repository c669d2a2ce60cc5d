/*
 * Adds the saved game's controls to the title: a Continue button in the mode column, a question
 * before a new game ends the saved one, and a separate notice canvas. One SavedGameOffer on the
 * title object receives the clicks of Continue and of both answers, while the notice has a
 * component of its own. AddSavedGameOffer is the way in, and it must run before the other mode
 * buttons are added if Continue is to come first.
 */
#include "game/scene/saved_game_builder.h"

#include "game/save/save_notice.h"
#include "game/save/saved_game_offer.h"
#include "game/scene/game_scene.h"
#include "game/scene/menu_layout.h"
#include "game/scene/scene_builder.h"
#include "game/scene/scene_style.h"
#include "game/scene/screen_paths.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// Both answers only pass the click on to the offer, which decides what happens to the save and the
// screens. The lambdas copy the Ref, since the one passed in may be gone by the time a button is
// pressed.
Platform::Canvas& BuildQuestion(SceneBuild& build, const Platform::Ref<SavedGameOffer>& offer) {
    MenuLayout menu(build, Paths::Name(Paths::NewGameQuestion::Screen), 22, Style::PanelPicture);
    menu.Title("A game is in progress", Style::QuestionTop);
    Stack& body = menu.Body();
    body.Gap(2).Text("Text", "Starting a new game ends the one you saved.", Style::BodySize, 2);
    body.Gap(4).Button(Paths::Name(Paths::NewGameQuestion::NewGame), "New Game", true).button.Clicked().Add([offer] {
        if (SavedGameOffer* o = offer.Get()) o->ConfirmNewGame();
    });
    body.Gap(2).Button(Paths::Name(Paths::NewGameQuestion::Back), "Back").button.Clicked().Add([offer] {
        if (SavedGameOffer* o = offer.Get()) o->KeepSavedGame();
    });
    return menu.Canvas();
}

// Over every screen, a small panel at the top: the game goes on around it.
SaveNotice& BuildNotice(SceneBuild& build) {
    // MakeScreen leaves the canvas disabled, so the notice starts out unseen. The component sits
    // on the canvas's own object, which stays active.
    Platform::Canvas& canvas = MakeScreen(build, "SaveNotice", 60);
    Platform::GameObject& root = canvas.GetGameObject();
    SaveNotice& notice = root.AddComponent<SaveNotice>();
    const Platform::Ref<SaveNotice> ref(&notice);
    constexpr glm::vec2 size{492, 300};
    Platform::GameObject& panel = build.scene.CreateObject("Panel", &root);
    // The panel is a bare object, so it needs a rect of its own before the backdrop can fill it.
    Style::PlaceFromTop(panel.AddComponent<Platform::UiRect>(), Style::Margin, size);
    // Made before the text and the button so that it is drawn behind them.
    Style::Backdrop(panel, Style::PanelPicture);
    Platform::TextLabel& text = Style::MakeLabel(panel, "Text", "", Style::BodySize, {444, 150});
    // The text covers 24 to 174 of the panel's 300, and the button 204 to 276, which leaves 30
    // between them. A taller text box needs a taller panel.
    Style::PlaceFromTop(*text.Rect(), Style::Margin, {444, 150});
    Platform::Ui::ButtonParts ok = Style::MakeButton(panel, "OkButton", "OK", false, {200, Style::MinTouch});
    Style::PlaceFromBottom(*ok.background.Rect(), Style::Margin, {200, Style::MinTouch});
    ok.button.Clicked().Add([ref] {
        if (SaveNotice* n = ref.Get()) n->Dismiss();
    });
    // This is the whole canvas and not the object named Panel, so showing or hiding the notice is
    // a matter of the canvas MakeScreen disabled.
    notice.panel = &canvas;
    notice.text = &text;
    return notice;
}

}  // namespace

// The component goes on the title first, because the Continue callback and the question both need
// a Ref to it.
SavedGameOffer& AddSavedGameOffer(SceneBuild& build, Platform::GameObject& title, ButtonColumn& modes) {
    SavedGameOffer& offer = title.AddComponent<SavedGameOffer>();
    offer.content = build.content.content;
    const Platform::Ref<SavedGameOffer> ref(&offer);

    Platform::Ui::ButtonParts button = modes.Button(Paths::Name(Paths::Title::Continue), "Continue", true);
    button.button.Clicked().Add([ref] {
        if (SavedGameOffer* o = ref.Get()) o->Continue();
    });
    // Hidden until a save is found, so it takes no room in the column.
    button.background.GetGameObject().SetActive(false);
    offer.continueButton = &button.button.GetGameObject();
    offer.modes = &modes.Rect();
    // Comes after the Ref is made, as the question's buttons capture it.
    offer.confirmPanel = &BuildQuestion(build, ref);
    BuildNotice(build);
    return offer;
}

}  // namespace Bagwright
