/*
 * Assembles the demo scene entirely in code: first the world sprites and camera, then a screen
 * canvas whose panel stacks rows under each other. The row builders append to that panel, so the
 * order of their calls in BuildGalleryScene is the order on screen. A status component is created
 * before the rows because the button and toggle builders subscribe it to their events. Those
 * events end in Refresh, which rewrites the text of the last row. Layout is run once for the
 * carousel and once more when the panel is complete.
 */
#include "platform/gallery/gallery_scene.h"

#include <string>

#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/animation_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/layout_rebuild.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/wrapping_list.h"

namespace Platform {
namespace {

const Color kPanel = Color::FromBytes(32, 36, 52);
const Color kCard = Color::FromBytes(52, 58, 82);
const Color kText = Color::FromBytes(236, 238, 244);
const Color kBoxColors[5] = {Color::FromBytes(230, 90, 80), Color::FromBytes(240, 170, 60),
                             Color::FromBytes(90, 190, 110), Color::FromBytes(70, 150, 230),
                             Color::FromBytes(160, 110, 220)};

// Shows what was pressed and toggled; the listeners hold references, not raw pointers.
class GalleryStatus : public Component {
public:
    // The references are filled in by the builders after the component exists, so the methods
    // below must cope with empty ones.
    Ref<TextLabel> label;
    Ref<Toggle> first;
    Ref<Toggle> second;
    Ref<AnimationController> flash;
    int clicks = 0;

    void Clicked() {
        ++clicks;
        // The trigger name must match the transition added in BuildStatus, which also sets this
        // reference.
        if (AnimationController* a = flash.Get()) a->Trigger("flash");
        Refresh();
    }
    // The new value is ignored because Refresh reads both toggles again.
    void Toggled(bool) { Refresh(); }
    void Refresh() {
        TextLabel* l = label.Get();
        if (!l) return;
        // A reference that is not set reads as "off", the same as a toggle that is switched off.
        auto state = [](const Ref<Toggle>& t) { return t && t->IsOn() ? "on" : "off"; };
        l->SetText("Clicks: " + std::to_string(clicks) + "   First: " + state(first) +
                   "   Second: " + state(second));
    }
};

// Adds one strip to the parent's column. The height is requested through the LayoutItem; the width
// is passed as -1 and comes from the panel's column, which expands its children sideways.
UiRect& Row(GameObject& parent, const char* name, float height) {
    UiRect& r = Ui::CreateElement(parent, name, {100, height});
    LayoutItem& item = r.GetGameObject().AddComponent<LayoutItem>();
    item.SetPreferredSize(-1, height);
    return r;
}

// Children of such a row are stretched in both directions, so buttons or toggles added later share
// the width without sizes of their own.
LinearLayout& RowLayout(UiRect& row, float spacing) {
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayout>();
    layout.SetSpacing(spacing);
    layout.SetForceExpand(true, true);
    return layout;
}

// Fills the strip at the bottom of the screen: ground, cards and shields all sit at y = -4.2. The
// sorting layers are registered first because the sprites and the label refer to them by name.
void BuildWorld(Scene& scene) {
    SortingLayers::Register("Background", -10);
    SortingLayers::Register("Cards", 10);
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.SetOrthographicSize(4.8f);
    camera.SetBackgroundColor(kPanel);

    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetPosition({0, -4.2f, 0});
    auto& groundSprite = ground.AddComponent<SpriteRenderer>(Sprite::Solid({1200, 120}));
    groundSprite.SetSortingLayer("Background");
    groundSprite.SetColor(Color::FromBytes(38, 70, 56));

    // These differ from the creation order on purpose of stacking: card 2 has the lowest order and
    // card 3 the highest, so overlaps are settled by sort order and not by which card was created
    // first.
    const int orders[3] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        GameObject& card = scene.CreateObject("Card " + std::to_string(i + 1));
        // Gives x = -1.6, -1.25 and -0.9 with angles of -8, 0 and 8 degrees, a small fan of cards.
        card.GetTransform().SetPosition({-1.6f + 0.35f * float(i), -4.2f, 0});
        card.GetTransform().SetLocalEulerAngles({0, 0, -8.0f + 8.0f * float(i)});
        auto& r = card.AddComponent<SpriteRenderer>(Sprite::Solid({70, 90}));
        r.SetSortingLayer("Cards");
        r.SetSortOrder(orders[i]);
        r.SetColor(kBoxColors[i]);
    }
    for (int i = 0; i < 2; ++i) {
        GameObject& shield = scene.CreateObject(i == 0 ? "Shield" : "Shield Flipped");
        shield.GetTransform().SetPosition({1.0f + 1.1f * float(i), -4.2f, 0});
        auto& r =
            shield.AddComponent<SpriteRenderer>(Sprite::FromTexture("art/gallery/shield.svg", 120));
        r.SetSortingLayer("Cards");
        // Only the second shield, at x = 2.1, is mirrored; the first at x = 1.0 shows the same
        // texture unflipped for comparison.
        r.SetFlipX(i == 1);
    }

    Canvas& label = Ui::CreateCanvas(scene, "World Label", CanvasMode::WorldSpace);
    label.SetSortingLayer("Cards");
    // Far above the cards' orders of 1 to 3 in the same layer, so the label stays in front of
    // them.
    label.SetSortOrder(50);
    label.GetTransform().SetPosition({0.1f, -3.75f, 0});
    // Canvas sizes are in the hundreds while the world is a few units wide: at 0.01 the 160 by 30
    // rect set below covers 1.6 by 0.3 world units.
    label.GetTransform().SetLocalScale(glm::vec3(0.01f));
    label.GetComponent<UiRect>()->SetSizeDelta({160, 30});
    TextLabel& text = Ui::CreateLabel(label.GetGameObject(), "Text", "world canvas", 20);
    Ui::Fill(*text.Rect());
    text.SetColor(kText);
}

void BuildButtons(GameObject& panel, GalleryStatus& status, std::string_view nextPage) {
    UiRect& row = Row(panel, "Buttons", 56);
    RowLayout(row, 16);
    auto enabled = Ui::CreateButton(row.GetGameObject(), "Enabled", "Enabled");
    enabled.button.Clicked().Add(status, &GalleryStatus::Clicked);
    auto disabled = Ui::CreateButton(row.GetGameObject(), "Disabled", "Disabled");
    disabled.button.SetInteractable(false);
    // Subscribed like the enabled button, so a click that got through would show in the count.
    disabled.button.Clicked().Add(status, &GalleryStatus::Clicked);
    // Without a following page the row ends with two buttons, which then share its whole width.
    if (nextPage.empty()) return;
    auto next = Ui::CreateButton(row.GetGameObject(), "Next", "Next");
    Scene* scene = &panel.GetScene();
    // The handler runs long after this call, so it keeps its own copy of the page name instead of
    // the view. The scene is held as a plain pointer and must outlive the button.
    next.button.Clicked().Add([scene, page = std::string(nextPage)] { scene->Load(page); });
}

void BuildToggles(GameObject& panel, GalleryStatus& status) {
    UiRect& row = Row(panel, "Toggles", 44);
    RowLayout(row, 16);
    auto first = Ui::CreateToggle(row.GetGameObject(), "On", "First");
    auto second = Ui::CreateToggle(row.GetGameObject(), "Off", "Second");
    // Set before the listeners are added; the starting state reaches the text through the Refresh
    // call in BuildStatus.
    first.toggle.SetOnSilently(true);
    for (auto* parts : {&first, &second}) {
        parts->label.SetColor(kText);
        parts->toggle.Changed().Add(status, &GalleryStatus::Toggled);
    }
    // Refresh reads the toggles through these references, so they must be set before BuildStatus
    // writes the first text.
    status.first = &first.toggle;
    status.second = &second.toggle;
}

void BuildPictures(GameObject& panel) {
    UiRect& row = Row(panel, "Pictures", 120);
    RowLayout(row, 16);
    Image& box = Ui::CreateImage(row.GetGameObject(), "AspectBox", kCard);
    Image& picture = Ui::CreateImage(box.GetGameObject(), "Picture", Color::White(), {10, 10},
                                     Sprite::FromTexture("art/gallery/banner.svg"));
    // Anchored to all four edges of the box, with a negative size as the margin: 16 less in width
    // and 40 less in height. In a row 120 high that leaves the picture 80.
    Ui::Place(*picture.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -40});
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    Image& faded =
        Ui::CreateImage(row.GetGameObject(), "FadedGroup", Color::FromBytes(200, 210, 240));
    // The group's alpha also covers the button created inside it, so the opaque white background
    // set below still appears at 40 %.
    faded.GetGameObject().AddComponent<UiGroup>().SetAlpha(0.4f);
    auto inner = Ui::CreateButton(faded.GetGameObject(), "Faded", "Faded 40%");
    Ui::Place(*inner.background.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-32, -48});
    inner.background.SetColor(Color::FromBytes(255, 255, 255));
}

// Uses its own layout instead of RowLayout because the width must not be force-expanded: the
// weights on the boxes are meant to divide it. They add up to 9, so a row 500 wide, less four gaps
// of 8, leaves 468 and gives widths of 52, 104, 156, 104 and 52.
void BuildBoxes(GameObject& panel) {
    UiRect& row = Row(panel, "Row", 36);
    auto& layout = row.GetGameObject().AddComponent<HorizontalLayout>();
    layout.SetSpacing(8);
    layout.SetForceExpand(false, true);
    const float flex[5] = {1, 2, 3, 2, 1};
    for (int i = 0; i < 5; ++i) {
        Image& b =
            Ui::CreateImage(row.GetGameObject(), "Box" + std::to_string(i + 1), kBoxColors[i]);
        b.GetGameObject().AddComponent<LayoutItem>().SetFlexibleSize(flex[i], -1);
    }
}

void BuildList(GameObject& panel) {
    UiRect& row = Row(panel, "List", 190);
    auto parts = Ui::CreateScrollView(row.GetGameObject(), "Scroll", false, true, {300, 190}, 14);
    Ui::Fill(*parts.background.Rect());
    parts.background.SetColor(kCard);
    // Pinned to the top edge with the pivot at the top, so the content grows downwards when its
    // height changes. The height of 100 is only a start value; the SizeFitter below replaces it.
    Ui::Place(parts.content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    auto& column = parts.content.GetGameObject().AddComponent<VerticalLayout>();
    column.SetPadding({8, 8, 6, 6});
    column.SetSpacing(4);
    column.SetForceExpand(true, false);
    // Height follows the rows: 20 of 32, 19 gaps of 4 and 12 of padding make 728, against a view
    // 190 high, so there is something to scroll.
    parts.content.GetGameObject().AddComponent<SizeFitter>(FitMode::Unconstrained,
                                                           FitMode::PreferredSize);
    for (int i = 1; i <= 20; ++i) {
        Image& r =
            Ui::CreateImage(parts.content.GetGameObject(), "Row " + std::to_string(i),
                            i % 2 ? Color::FromBytes(70, 78, 108) : Color::FromBytes(62, 69, 96));
        r.GetGameObject().AddComponent<LayoutItem>().SetPreferredSize(-1, 32);
        TextLabel& label = Ui::CreateLabel(
            r.GetGameObject(), "Label", "List row " + std::to_string(i), 18, TextAlign::MiddleLeft);
        Ui::Fill(*label.Rect(), 8);
        label.SetColor(kText);
    }
}

void BuildCarousel(GameObject& panel, Canvas& canvas) {
    UiRect& row = Row(panel, "Carousel", 100);
    auto parts = Ui::CreateScrollView(row.GetGameObject(), "Scroll", true, false, {300, 100}, 0);
    Ui::Fill(*parts.background.Rect());
    parts.background.SetColor(kCard);
    // The content may be dragged past either end, which an endless list needs.
    parts.view.SetMovement(ScrollMovement::Unrestricted);
    parts.view.SetDecelerationRate(0.3f);
    // The list's arrangement turned sideways: pinned to the left edge over the full height,
    // growing to the right.
    Ui::Place(parts.content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {100, 0});
    auto& line = parts.content.GetGameObject().AddComponent<HorizontalLayout>();
    line.SetSpacing(10);
    line.SetPadding({10, 10, 5, 5});
    // Portraits keep the 86 by 86 they are created with. The content is then 8 * 86 + 7 * 10 + 20
    // = 778 wide.
    line.SetControlChildSize(false, false);
    line.SetAlignment(ChildAlignment::MiddleLeft);
    parts.content.GetGameObject().AddComponent<SizeFitter>(FitMode::PreferredSize,
                                                           FitMode::Unconstrained);
    std::vector<GameObject*> portraits;
    for (int i = 0; i < 8; ++i) {
        Image& p =
            Ui::CreateImage(parts.content.GetGameObject(), "Portrait " + std::to_string(i + 1),
                            kBoxColors[i % 5], {86, 86});
        TextLabel& n = Ui::CreateLabel(p.GetGameObject(), "Number", std::to_string(i + 1), 34);
        Ui::Fill(*n.Rect());
        n.SetBold(true);
        n.SetColor(Color::White());
        portraits.push_back(&p.GetGameObject());
    }
    // Init must come after a layout pass, so that the portraits have their positions and the
    // content its width when the wrapping list receives them.
    canvas.UpdateLayout();
    parts.view.GetGameObject().AddComponent<WrappingList>().Init(portraits);
}

// Built last: it hands the status its label and animation, and its closing Refresh reads the
// toggles set up earlier.
void BuildStatus(GameObject& panel, GalleryStatus& status) {
    UiRect& row = Row(panel, "Status", 28);
    TextLabel& label = row.GetGameObject().AddComponent<TextLabel>();
    label.SetFontSize(18);
    label.SetAlignment(TextAlign::MiddleCenter);
    label.SetColor(kText);
    label.SetRaycastTarget(false);
    status.label = &label;
    auto& flash = row.GetGameObject().AddComponent<AnimationController>();
    flash.AddState({"Idle", AnimationClip{"Idle", 1, true, {}}, "", 1});
    // Fades the label in from alpha 0.2 to 1 over 0.4 seconds, passing 0.6 halfway, then goes on
    // to Idle, which animates nothing.
    flash.AddState({"Flash",
                    AnimationClip{"Flash",
                                  0.4f,
                                  false,
                                  {AnimationTrack::Linear("", AnimatedProperty::ColorA,
                                                          {{0, 0.2f}, {0.4f, 1}})}},
                    "Idle", 1});
    flash.AddTransition({"", "flash", "Flash"});
    status.flash = &flash;
    // The first call that finds a label; with the toggles as built it writes "Clicks: 0   First:
    // on   Second: off".
    status.Refresh();
}

}  // namespace

void BuildGalleryScene(Scene& scene, std::string_view nextPage) {
    scene.CreateObject("Events").AddComponent<UiInput>();
    BuildWorld(scene);

    Canvas& canvas = Ui::CreateCanvas(scene, "Gallery");
    // A fixed-height column over a fixed world strip: scale with the height on every shape.
    canvas.SetMatchWidthOrHeight(1);
    // Lives on the canvas object, and has to exist before the builders that subscribe it.
    GalleryStatus& status = canvas.GetGameObject().AddComponent<GalleryStatus>();
    UiRect& panelRect = Ui::CreateElement(canvas.GetGameObject(), "Panel");
    // Hangs from the top edge over the full width with a fixed height of 840. The rows with set
    // heights take 622, the eight gaps 80 and the top padding 16, which leaves 122 for the rich
    // text paragraph; a new row has to fit in that too.
    Ui::Place(panelRect, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 840});
    GameObject& panel = panelRect.GetGameObject();
    auto& column = panel.AddComponent<VerticalLayout>();
    column.SetPadding({20, 20, 16, 0});
    column.SetSpacing(10);
    column.SetForceExpand(true, false);

    UiRect& title = Row(panel, "Title", 48);
    RichTextLabel& heading =
        title.GetGameObject().AddComponent<RichTextLabel>("<b>Bagwright</b> <i>controls</i>");
    heading.SetFontSize(36);
    heading.SetAlignment(TextAlign::MiddleCenter);
    heading.SetGradient(
        GradientColors::Vertical(Color::FromBytes(255, 226, 120), Color::FromBytes(240, 130, 50)));
    heading.SetRaycastTarget(false);
    auto& pulse = title.GetGameObject().AddComponent<AnimationController>();
    // First and last keys are equal, so the loop has no jump, and both axes use the same keys to
    // keep the heading's proportions.
    AnimationClip breathe{
        "Breathe",
        2,
        true,
        {AnimationTrack::Smooth("", AnimatedProperty::ScaleX, {{0, 1}, {1, 1.04f}, {2, 1}}),
         AnimationTrack::Smooth("", AnimatedProperty::ScaleY, {{0, 1}, {1, 1.04f}, {2, 1}})}};
    pulse.AddState({"Breathe", breathe, "", 1});

    BuildButtons(panel, status, nextPage);
    BuildToggles(panel, status);

    // Not made with Row: it has no fixed height, since the wrapped text decides how tall it is.
    UiRect& rich = Ui::CreateElement(panel, "RichText");
    RichTextLabel& paragraph = rich.GetGameObject().AddComponent<RichTextLabel>(
        "Rich text: <b>bold</b>, <i>italic</i>, <color=#ff7060>coloured</color> and "
        "<size=140%>larger</size> "
        "words, wrapped inside the panel's width with numbers like 12,345.");
    paragraph.SetFontSize(20);
    paragraph.SetColor(kText);
    paragraph.SetRaycastTarget(false);

    BuildPictures(panel);
    BuildBoxes(panel);
    BuildList(panel);
    BuildCarousel(panel, canvas);
    BuildStatus(panel, status);
    // The pass inside BuildCarousel ran before the status row existed, so the finished panel is
    // laid out again.
    canvas.UpdateLayout();
}

void RegisterGalleryScene(Scene& scene, std::string_view nextPage) {
    // The callback may run much later, so it owns a copy of the page name, and it builds into the
    // scene it is given.
    scene.Register(std::string(kGallerySceneName),
                   [page = std::string(nextPage)](Scene& s) { BuildGalleryScene(s, page); });
}

}  // namespace Platform
