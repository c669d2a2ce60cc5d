/*
 * Builds a page of working widgets in code, one row beneath another. BuildWidgetGallery creates
 * the input, camera, canvas and heading, then calls the Build functions in the order their rows
 * appear. Animations and shake shapes belong to a component on the canvas, and the widgets point
 * to them. Button handlers reach their widgets through refs that they test before use. Several
 * widgets are added to a switched-off object, so that their fields are filled in before they
 * start.
 */
#include "framework/presentation/widget_gallery.h"

#include <memory>
#include <string>

#include "framework/core/follow.h"
#include "framework/core/timer_object.h"
#include "framework/presentation/animated_scoreboard.h"
#include "framework/presentation/circular_animation.h"
#include "framework/presentation/composite_animator.h"
#include "framework/presentation/ease_animation.h"
#include "framework/presentation/group_alpha_animator.h"
#include "framework/presentation/lerp.h"
#include "framework/presentation/shake_behaviour.h"
#include "framework/presentation/text_component.h"
#include "framework/presentation/timer_display.h"
#include "framework/presentation/ui_fader.h"
#include "framework/presentation/ui_framerate_counter.h"
#include "framework/presentation/ui_popup.h"
#include "framework/presentation/ui_random_text.h"
#include "framework/presentation/ui_version_number.h"
#include "platform/gallery/gallery_scene.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_input.h"

namespace Pellmont::UI {
namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::UiRect;

const Color kText = Color::FromBytes(236, 238, 244);
const Color kCard = Color::FromBytes(52, 58, 82);
const Color kGold = Color::FromBytes(240, 170, 60);
const Color kTeal = Color::FromBytes(70, 190, 180);
const Color kRose = Color::FromBytes(230, 90, 110);

// The page's animation assets live as long as the page.
class GalleryAssets : public Platform::Component {
public:
    // Makes an animation the page owns and returns a reference for the widgets. The asset lives on
    // the heap, so the reference stays valid when the list grows.
    template <class T>
    T& Make(float speed, bool loop) {
        auto asset = std::make_unique<T>();
        asset->SetSpeed(speed);
        asset->SetLoop(loop);
        // Taken before the move, which leaves `asset` null.
        T& ref = *asset;
        owned.push_back(std::move(asset));
        return ref;
    }
    // A single shared set: a change to it reaches whatever points at it.
    ShakeParameters& Shape() { return shape; }
    DirectionalShakeParameters& Wobble() { return wobble; }

private:
    std::vector<std::unique_ptr<Animation::AnimationObject>> owned;
    ShakeParameters shape;
    DirectionalShakeParameters wobble;
};

// Counts toward its value in whole points.
class GalleryScore : public AnimatedScoreboardFloat {
public:
    // The goal of the count. Adding points moves it at once, and the displayed value catches up.
    float Target = 0;
    float Value() const override { return Target; }
    void Add() { Target += 25; }

protected:
    // Prints the running value instead of Value(), which would jump straight to the goal.
    void GetValueAsString(std::string& out) const override { FormattedNumberText(out, displayedValue, "N0"); }
};

UiRect& Row(GameObject& parent, const char* name, float height) {
    UiRect& r = Platform::Ui::CreateElement(parent, name, {100, height});
    // Fixes the height; the width comes from the page's column, which stretches its children
    // across but not down.
    r.GetGameObject().AddComponent<Platform::LayoutItem>().SetPreferredSize(-1, height);
    auto& layout = r.GetGameObject().AddComponent<Platform::HorizontalLayout>();
    layout.SetSpacing(16);
    // Stretches the children both ways, so a box that must keep its size needs a holder around it.
    layout.SetForceExpand(true, true);
    return r;
}

Platform::TextLabel& Label(GameObject& parent, const char* name, const char* text, float size = 22) {
    Platform::TextLabel& l = Platform::Ui::CreateLabel(parent, name, text, size);
    l.SetColor(kText);
    // Keeps the text from catching touches meant for what lies under it.
    l.SetRaycastTarget(false);
    // Widgets such as UIRandomText and UIVersionNumber write through the text interface and look
    // for it on their own object.
    l.GetGameObject().AddComponent<PlainTextComponent>();
    return l;
}

Platform::Button& Button(GameObject& row, const char* text) {
    return Platform::Ui::CreateButton(row, "Button", text).button;
}

// A box of `color` in a laid-out holder (made when missing), so effects move the box and
// layout the holder.
GameObject& HeldBox(GameObject& row, Color color, glm::vec2 size, const char* name = "Box", float x = 0) {
    // Found by name, so later calls for the same row put their boxes into the first one's holder.
    GameObject* holder = row.Find("Holder");
    if (!holder) {
        Platform::Image& h = Platform::Ui::CreateImage(row, "Holder", kCard);
        h.SetRaycastTarget(false);
        holder = &h.GetGameObject();
    }
    Platform::Image& box = Platform::Ui::CreateImage(*holder, name, color, size);
    box.SetRaycastTarget(false);
    // Set apart by `x`: the shake row uses -60 and 50 to place two boxes side by side in one
    // holder.
    box.Rect()->SetAnchoredPosition({x, 0});
    return box.GetGameObject();
}

void BuildFader(GameObject& panel) {
    GameObject& row = Row(panel, "Fader", 64).GetGameObject();
    Platform::Image& box = Platform::Ui::CreateImage(row, "Panel", kTeal);
    box.SetRaycastTarget(false);
    Label(box.GetGameObject(), "Text", "Fader");
    // Must be there before the fader is initialised, since the fader looks for its group then.
    box.GetGameObject().AddComponent<Platform::UiGroup>();
    // Inside this namespace the name means the framework's fader, which starts at opacity 0, not
    // the game's.
    auto& fader = box.GetGameObject().AddComponent<UIFader>();
    fader.FadeInTime = 0.6f;
    fader.FadeOutTime = 0.6f;
    // Initialises the fader and then starts the fade, so the box appears over 0.6 s as the page
    // opens. Both times must be set by now.
    fader.FadeIn();
    Platform::Ref<UIFader> ref(fader);
    Platform::Ref<Platform::UiGroup> group(box.GetGameObject().GetComponent<Platform::UiGroup>());
    Button(row, "Fade").Clicked().Add([ref, group] {
        if (!ref || !group) return;
        // The current opacity picks the direction, even in mid-fade. At 0.7 the box fades out: 0.3
        // of the way counts as covered, so 0.42 of the 0.6 s remain.
        if (group->Alpha() > 0.5f) {
            ref->FadeOut();
        } else {
            ref->FadeIn();
        }
    });
}

void BuildPopup(Platform::Scene& scene, GameObject& panel, GalleryAssets& assets) {
    // The pop-up has a canvas of its own because it switches its canvas off while hidden, which
    // would take the whole page with it.
    Platform::Canvas& canvas = Platform::Ui::CreateCanvas(scene, "Popup", Platform::CanvasMode::ScreenSpace, 10);
    canvas.SetMatchWidthOrHeight(1);
    GameObject& root = canvas.GetGameObject();
    Platform::Image& card = Platform::Ui::CreateImage(root, "Card", kGold, {320, 120});
    card.SetRaycastTarget(false);
    Label(card.GetGameObject(), "Text", "Pop-up!", 36).SetColor(Color::FromBytes(40, 30, 20));
    // Lets touches through to the page while the card is showing.
    root.AddComponent<Platform::UiGroup>().SetBlocksTouches(false);
    auto& scaleIn = assets.Make<Animation::EaseAnimation>(2.5f, false);
    // This easing overshoots its end before settling, so the card grows a little too large and
    // springs back.
    scaleIn.Ease = Animation::Easing::Ease::EaseOutBack;
    // One asset serves both fades: progress is kept in the pop-up, and the way out uses 1 minus
    // the animated value.
    auto& fade = assets.Make<Animation::Lerp>(4, false);
    auto& popup = root.AddComponent<UIPopup>();
    popup.Duration = 1.5f;
    popup.InScaleAnim = &scaleIn;
    popup.InOpacityAnim = &fade;
    popup.OutScaleAnim = &assets.Make<Animation::Lerp>(3, false);
    popup.OutOpacityAnim = &fade;

    GameObject& row = Row(panel, "Popup", 56).GetGameObject();
    Label(row, "Text", "Pop-up");
    Platform::Ref<UIPopup> ref(popup);
    Button(row, "Pop up").Clicked().Add([ref] {
        if (ref) ref->StartAnimation();
    });
}

void BuildScore(GameObject& panel) {
    GameObject& row = Row(panel, "Score", 56).GetGameObject();
    Platform::TextLabel& label = Label(row, "Board", "0", 30);
    auto& board = label.GetGameObject().AddComponent<GalleryScore>();
    board.Format = "{0} points";
    board.Speed = 4;
    // The label begins at "0", so the board has something to count toward as soon as the page
    // opens.
    board.Target = 100;
    Platform::Ref<GalleryScore> ref(board);
    Button(row, "+25").Clicked().Add([ref] {
        if (ref) ref->Add();
    });
}

void BuildShake(GameObject& panel, GalleryAssets& assets) {
    GameObject& row = Row(panel, "Shake", 72).GetGameObject();
    GameObject& box = HeldBox(row, kRose, {56, 40}, "Box", -60);
    box.AddComponent<CompositeTransform>();
    ShakeParameters& shape = assets.Shape();
    shape.Intensity.Value = 10;
    // By the field's meaning, a shake that starts at 10 stands at 9.6 one frame later.
    shape.Decay.Value = 0.04f;
    // A z factor of 0 keeps the jitter in the plane of the page.
    shape.Scale.Value = {1, 1, 0};
    auto& shake = box.AddComponent<ClassicShake>();
    shake.Parameters = &shape;
    shake.Shake();

    // A wobble beside the jitter, and a marker trailing the jittering box.
    GameObject& jelly = HeldBox(row, kTeal, {40, 40}, "Wobble", 50);
    jelly.AddComponent<CompositeTransform>();
    DirectionalShakeParameters& wobble = assets.Wobble();
    wobble.Intensity.Value = 12;
    wobble.Speed.Value = 3;
    wobble.Decay.Value = 0.02f;
    // Wobbles along the vertical axis, three times a second by the speed above.
    wobble.Direction.Value = {0, 1, 0};
    auto& jellyShake = jelly.AddComponent<JellyShake>();
    jellyShake.Parameters = &wobble;
    jellyShake.Shake();

    GameObject& marker = HeldBox(row, kText, {10, 10}, "Follower", -60);
    // HeldBox sets only the horizontal offset, so the marker is moved again to sit 30 units from
    // the box on the vertical axis.
    marker.GetComponent<Platform::UiRect>()->SetAnchoredPosition({-60, -30});
    // Off while Follow is added, so it does not start without its target.
    marker.SetActive(false);
    marker.AddComponent<CompositeTransform>();
    auto& follow = marker.AddComponent<Utility::Follow>();
    // The target is the box and not its holder, because the box is what the shake moves.
    follow.Targets = {&box};
    follow.Damp = 0.15f;
    marker.SetActive(true);

    Platform::Ref<ClassicShake> ref(shake);
    Platform::Ref<JellyShake> jellyRef(jellyShake);
    // Restarts both shakes; a ref that has gone empty leaves the other working.
    Button(row, "Shake").Clicked().Add([ref, jellyRef] {
        if (ref) ref->Shake();
        if (jellyRef) jellyRef->Shake();
    });
}

void BuildAnimated(GameObject& panel, GalleryAssets& assets) {
    GameObject& row = Row(panel, "Animated", 72).GetGameObject();
    GameObject& box = HeldBox(row, kGold, {40, 40});
    box.AddComponent<CompositeTransform>();
    // Off until the animations and ranges are set, so the animator does not start with its
    // defaults.
    box.SetActive(false);
    auto& anim = box.AddComponent<Animation::RectAnimator>();
    anim.Rotation.Z.SetAnimation(&assets.Make<Animation::Lerp>(0.5f, true));
    // Counted from 0, a full turn ends at the angle it began with, so the loop restarts without a
    // visible jump.
    anim.Rotation.Z.To = 360;
    auto& breathe = assets.Make<Animation::CircularAnimation>(0.8f, true);
    anim.Size.X.SetAnimation(&breathe);
    // The width swings between 30 and 90; the height has no animation here.
    anim.Size.X.From = 30;
    anim.Size.X.To = 90;
    box.SetActive(true);
    Label(row, "Text", "Turning and breathing", 18);
}

void BuildCountdown(GameObject& panel) {
    GameObject& row = Row(panel, "Countdown", 56).GetGameObject();
    Platform::TextLabel& label = Label(row, "Display", "", 30);
    GameObject& o = label.GetGameObject();
    o.SetActive(false);
    // Added to the display's own object, where TimerDisplay looks for a countdown when it is set
    // up.
    auto& timer = o.AddComponent<TimerObject>();
    timer.Duration = 10;
    auto& display = o.AddComponent<TimerDisplay>();
    display.DecimalDisplayFormat = NumberFormat::OneDecimal;
    // Wraps the number: with one decimal, 7.26 seconds left reads "7.3 s".
    display.Format = "{0} s";
    o.SetActive(true);
    Platform::Ref<TimerObject> ref(timer);
    Button(row, "Restart").Clicked().Add([ref] {
        if (ref) ref->StartCountdown();
    });
}

void BuildMessage(GameObject& panel) {
    GameObject& row = Row(panel, "Message", 56).GetGameObject();
    Platform::TextLabel& label = Label(row, "Text", "", 22);
    GameObject& o = label.GetGameObject();
    // The message is drawn during set-up, so the object stays off until the list is filled.
    // Otherwise the first draw would come from the default list with its single entry.
    o.SetActive(false);
    auto& random = o.AddComponent<UIRandomText>();
    random.Text = {"Level complete!", "Well laid!", "A fine haul", "The bag is full"};
    o.SetActive(true);
    Platform::Ref<UIRandomText> ref(random);
    Button(row, "Another").Clicked().Add([ref] {
        if (ref) ref->SetRandomText();
    });
}

void BuildFooter(GameObject& panel) {
    GameObject& row = Row(panel, "Footer", 32).GetGameObject();
    // Label has already added the text component that the version's set-up writes to; without it
    // there would be an error in the log and no text.
    Label(row, "Version", "", 18).GetGameObject().AddComponent<UIVersionNumber>();
    UiRect& fps = Platform::Ui::CreateElement(row, "Fps");
    // Made by hand because the frame counter looks for a rich label, while Label makes its text
    // with CreateLabel and a plain text component.
    Platform::RichTextLabel& label = fps.GetGameObject().AddComponent<Platform::RichTextLabel>();
    label.SetFontSize(18);
    label.SetColor(kText);
    label.SetAlignment(Platform::TextAlign::MiddleCenter);
    label.SetRaycastTarget(false);
    fps.GetGameObject().AddComponent<UIFramerateCounter>();
}

}  // namespace

void BuildWidgetGallery(Platform::Scene& scene, std::string_view backPage) {
    scene.CreateObject("Events").AddComponent<Platform::UiInput>();
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Platform::Camera>().SetBackgroundColor(Color::FromBytes(32, 36, 52));

    Platform::Canvas& canvas = Platform::Ui::CreateCanvas(scene, "Widgets");
    canvas.SetMatchWidthOrHeight(1);
    // Sits on the canvas object, so the assets last as long as the widgets beneath it that point
    // to them.
    auto& assets = canvas.GetGameObject().AddComponent<GalleryAssets>();
    UiRect& panelRect = Platform::Ui::CreateElement(canvas.GetGameObject(), "Panel");
    // Anchored from corner to corner with no offsets, so the panel fills the canvas at any size.
    Platform::Ui::Place(panelRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject& panel = panelRect.GetGameObject();
    auto& column = panel.AddComponent<Platform::VerticalLayout>();
    column.SetPadding({20, 20, 20, 20});
    column.SetSpacing(12);
    column.SetForceExpand(true, false);

    UiRect& title = Platform::Ui::CreateElement(panel, "Title", {100, 48});
    title.GetGameObject().AddComponent<Platform::LayoutItem>().SetPreferredSize(-1, 48);
    Platform::RichTextLabel& heading =
        title.GetGameObject().AddComponent<Platform::RichTextLabel>("<b>Bagwright</b> <i>widgets</i>");
    heading.SetFontSize(36);
    heading.SetAlignment(Platform::TextAlign::MiddleCenter);
    heading.SetColor(kText);
    heading.SetRaycastTarget(false);
    // Gives the animator below an opacity to drive for the whole heading.
    title.GetGameObject().AddComponent<Platform::UiGroup>();
    auto& glow = title.GetGameObject().AddComponent<Animation::GroupAlphaAnimator>();
    glow.Animator.SetAnimation(&assets.Make<Animation::CircularAnimation>(0.5f, true));
    // The glow swings between 0.55 and 1, so the heading dims but stays readable.
    glow.Animator.From = 0.55f;
    glow.Animator.To = 1;

    BuildFader(panel);
    BuildPopup(scene, panel, assets);
    BuildScore(panel);
    BuildShake(panel, assets);
    BuildAnimated(panel, assets);
    BuildCountdown(panel);
    BuildMessage(panel);
    BuildFooter(panel);

    GameObject& back = Row(panel, "Back", 56).GetGameObject();
    Platform::Button& button = Platform::Ui::CreateButton(back, "Button", "Back").button;
    Platform::Scene* s = &scene;
    // The page name is copied into the handler, because the view passed in may be gone by the time
    // of a click. The scene is held by pointer and must outlive the button.
    button.Clicked().Add([s, page = std::string(backPage)] { s->Load(page); });
    // Comes last, when the rows exist, so the layout covers them all.
    canvas.UpdateLayout();
}

void RegisterGalleryPages(Platform::Scene& scene) {
    Platform::RegisterGalleryScene(scene, kWidgetGallerySceneName);
    // The page is built anew whenever the scene is loaded, with the gallery's own scene as the
    // target of its Back button.
    scene.Register(std::string(kWidgetGallerySceneName),
                   [](Platform::Scene& s) { BuildWidgetGallery(s, Platform::kGallerySceneName); });
}

}  // namespace Pellmont::UI
