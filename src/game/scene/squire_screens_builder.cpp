/*
 * Builds the object trees of the squire carousel and the squire info modal, and the portrait
 * button that opens the modal. Records are resolved first and handed to the selection screen,
 * whose component receives the portrait template, the empty row and the scroll parts it needs to
 * run the carousel. Both screens share one panel builder, which creates the labels and images
 * under a frame and stores their addresses in a UISquireInfoScreen. The modal is not kept in a
 * field but found again by its name, so the screens have to be built before a portrait button is
 * made.
 */
#include "game/scene/squire_screens_builder.h"

#include "game/data/item_types.h"
#include "game/data/shared_audio_clip.h"
#include "game/data/squire.h"
#include "game/flow/game_manager.h"
#include "game/scene/scene_style.h"
#include "game/scene/settings_builder.h"
#include "game/screens/story_pictures.h"
#include "game/screens/ui_adjacent_bonus.h"
#include "game/screens/ui_carousel_center_on_element.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_squire_carousel_force_y_position.h"
#include "game/screens/ui_squire_info_button.h"
#include "game/screens/ui_squire_info_screen.h"
#include "game/screens/ui_squire_selection_flair.h"
#include "game/screens/ui_squire_selection_screen.h"
#include "game/screens/ui_squire_selection_squire.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/wrapping_list.h"

namespace Bagwright {
namespace {

constexpr const char* MarkerArt = "art/menu/carousel_marker.svg";
constexpr const char* FlairArt = "art/menu/carousel_flair.svg";
// Names the modal's canvas when it is built and is the key by which MakeSquireInfoButton looks it
// up, so both uses have to keep sharing this constant.
constexpr const char* ModalName = "SquireInfoModal";
// With the gap below, neighbouring portraits stand 140 + 36 = 176 units apart from centre to
// centre.
constexpr glm::vec2 PortraitSize{140, 180};
constexpr float PortraitSpacing = 36;  // the enlarged portrait clears its neighbours
constexpr float CarouselHeight = 300;

// Creates an image that keeps its proportions and lets touches through to whatever lies behind it,
// such as the button it decorates. Without a picture it gets a blank sprite, to be set later. The
// name is tested by reading its first character, so `picture` must not be null.
Platform::Image& Picture(Platform::GameObject& parent, const char* name, glm::vec2 size, const char* picture = "") {
    Platform::Image& image = Platform::Ui::CreateImage(parent, name, Platform::Color::White(), size,
                                                       *picture ? Platform::Sprite::FromTexture(picture)
                                                                : Platform::Sprite{});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A row of the panel laid out left to right; its children keep their own sizes.
Platform::UiRect& Row(Platform::GameObject& parent, const char* name, glm::vec2 topLeft, glm::vec2 size,
                      Platform::RectAxis axis = Platform::RectAxis::Horizontal) {
    Platform::UiRect& row = Platform::Ui::CreateElement(parent, name, size);
    Style::PlaceAt(row, topLeft, size);
    // Held through the base type so that the spacing and child sizing below are set once for both
    // directions.
    Platform::LinearLayout* layout = nullptr;
    if (axis == Platform::RectAxis::Horizontal) {
        layout = &row.GetGameObject().AddComponent<Platform::HorizontalLayout>();
        layout->SetAlignment(Platform::ChildAlignment::MiddleLeft);
    } else {
        layout = &row.GetGameObject().AddComponent<Platform::VerticalLayout>();
    }
    layout->SetSpacing(Style::Step);
    layout->SetControlChildSize(false, false);
    return row;
}

// The recipe for one row of two item pictures, a plus sign and the bonus text. The function
// captures nothing, so it can run long after the builder has returned. The four children take 44 +
// 20 + 44 + 120 = 228 units plus three steps of spacing out of the row's 412.
Platform::ObjectTemplate BonusRowTemplate() {
    return {"AdjacencyBonus", [](Platform::GameObject& row) {
                row.AddComponent<Platform::UiRect>().SetSizeDelta({412, 44});
                Platform::HorizontalLayout& layout = row.AddComponent<Platform::HorizontalLayout>();
                layout.SetSpacing(Style::Step);
                layout.SetControlChildSize(false, false);
                layout.SetAlignment(Platform::ChildAlignment::MiddleLeft);
                UIAdjacentBonus& bonus = row.AddComponent<UIAdjacentBonus>();
                bonus.Item1 = &Picture(row, "Item1", {44, 44});
                Style::MakeLabel(row, "And", "+", Style::BodySize, {20, 44}, Style::MutedOnParchment, true);
                bonus.Item2 = &Picture(row, "Item2", {44, 44});
                bonus.bonusText = &Style::MakeLabel(row, "Bonus", "", Style::BodySize, {120, 44}, Style::Good, true,
                                                    Platform::TextAlign::MiddleLeft);
            }};
}

// Here the image sits on the template's own object, whereas Picture would create a child below it;
// that is why the two image settings are repeated by hand.
Platform::ObjectTemplate JunkPictureTemplate() {
    return {"JunkRulePicture", [](Platform::GameObject& object) {
                object.AddComponent<Platform::UiRect>().SetSizeDelta({44, 44});
                Platform::Image& image = object.AddComponent<Platform::Image>();
                image.SetPreserveAspect(true);
                image.SetRaycastTarget(false);
            }};
}

// The squire panel in a parchment frame: name, flavour, loot bonus, junk rule and pictures,
// the bonus rows. `top` leaves room for a portrait above the texts.
UISquireInfoScreen& BuildSquirePanel(Platform::GameObject& holder, Platform::GameObject& panel, float top) {
    // The component goes on `holder` while everything visible goes below `panel`, which it
    // receives as its canvas. Both callers pass the screen's root as holder, so hiding the panel
    // does not switch off the component's own object.
    UISquireInfoScreen& info = holder.AddComponent<UISquireInfoScreen>();
    info.squireInfoCanvas = &panel;
    // The loot bonus and the adjacency bonuses show type icons as squires come and go.
    Platform::AskTextures(ItemTypeIcons());
    info.adjacencyBonusTemplate = BonusRowTemplate();
    info.junkRuleTemplate = JunkPictureTemplate();

    // The parts below are stacked by fixed offsets from `top`: name 0 to 40, flavour 44 to 92,
    // loot bonus 100 to 144, junk rule 152 to 200, its pictures 204 to 248, bonus rows from 256.
    // Changing one height means moving everything under it.
    Platform::TextLabel& name = Style::MakeLabel(panel, "Name", "", Style::HeadingSize, {412, 40}, Style::Ink, true);
    Style::Fit(name);
    Style::PlaceAt(*name.Rect(), {40, top}, {412, 40});
    Platform::TextLabel& flavor = Style::MakeLabel(panel, "Flavor", "", Style::CaptionSize + 2, {412, 48},
                                                   Style::MutedOnParchment, false);
    flavor.SetWrap(true);
    flavor.SetItalic(true);
    Style::Fit(flavor);
    Style::PlaceAt(*flavor.Rect(), {40, top + 44}, {412, 48});

    Platform::UiRect& loot = Row(panel, "LootBonus", {40, top + 100}, {412, 44});
    Style::MakeLabel(loot.GetGameObject(), "Caption", "Loot bonus", Style::CaptionSize + 2, {120, 44},
                     Style::Ink, true, Platform::TextAlign::MiddleLeft);
    info.itemBonus = &Picture(loot.GetGameObject(), "Type", {44, 44});

    Platform::TextLabel& junk = Style::MakeLabel(panel, "JunkRule", "", Style::CaptionSize + 2, {412, 48}, Style::Ink,
                                                 false, Platform::TextAlign::UpperLeft);
    junk.SetWrap(true);
    Style::Fit(junk);
    Style::PlaceAt(*junk.Rect(), {40, top + 152}, {412, 48});
    info.junkBonusText = &junk;
    // The row starts empty; it is the parent for pictures made from junkRuleTemplate, as many as
    // the rule needs.
    info.junkRuleImageParent = &Row(panel, "JunkPictures", {40, top + 204}, {412, 44});

    Platform::UiRect& bonuses = Row(panel, "AdjacencyBonuses", {40, top + 256}, {412, 200}, Platform::RectAxis::Vertical);
    // Row spaces its children by Style::Step; the bonus rows are packed tighter. With `top` at 20
    // they begin at 276, and three of them take 3 × 44 + 2 × 4 = 140 units, ending at 416 in the
    // selection screen's panel of 420. The layout lookup relies on the Vertical axis passed to Row
    // just above.
    bonuses.GetGameObject().GetComponent<Platform::VerticalLayout>()->SetSpacing(4);
    info.adjacencyBonusParent = &bonuses;
    info.squireName = &name;
    info.squireFlavor = &flavor;
    return info;
}

// The recipe for one portrait of the carousel: a picture that is its own button, with a badge on
// its corner. Squire and sprite are not set here, so whoever creates a portrait from it has to
// supply them.
Platform::ObjectTemplate PortraitTemplate() {
    return {"Portrait", [](Platform::GameObject& portrait) {
                portrait.AddComponent<Platform::UiRect>().SetSizeDelta(PortraitSize);
                // Made directly instead of through Picture, which would turn touches off; this
                // image is the surface the button is tapped on.
                Platform::Image& image = portrait.AddComponent<Platform::Image>();
                image.SetPreserveAspect(true);
                Platform::Button& tap = portrait.AddComponent<Platform::Button>();
                tap.SetTargetGraphic(&image);
                UISquireSelectionSquire& entry = portrait.AddComponent<UISquireSelectionSquire>();
                entry.Tap = &tap;
                // Comes after Tap is assigned, so that Listen finds the button in place.
                entry.Listen();
                Platform::Image& badge = Picture(portrait, "Badge", {56, 56});
                // Pinned to the top right corner and pushed 8 units out both ways, so the badge
                // overhangs the portrait.
                Platform::Ui::Place(*badge.Rect(), {1, 1}, {1, 1}, {1, 1}, {8, 8}, {56, 56});
                entry.Badge = &badge;
            }};
}

// Creates the screen from back to front, because later siblings are drawn over earlier ones, and
// wires each part into UISquireSelectionScreen. The raw addresses stay valid after the function
// returns, since the components belong to their game objects.
Platform::Canvas& BuildSelectionScreen(SceneBuild& build, const SquireScreensContent& content) {
    Platform::Canvas& canvas = MakeScreen(build, "SquireSelectScreen", 1);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    UISquireSelectionScreen& screen = root.AddComponent<UISquireSelectionScreen>();
    // The two sets stay in separate lists, each in the order the content gave, so the screen can
    // offer one without the other.
    for (const Data::Squire* s : content.baseSquires) screen.baseSquires.emplace_back(s);
    for (const Data::Squire* s : content.glimmerfallSquires) screen.glimmerfallSquires.emplace_back(s);
    // Both this and the click are optional records and may be null; they are passed on unchecked.
    screen.zizuSquire = content.zizu;
    screen.click = content.click;
    screen.source = &root.AddComponent<Platform::AudioSource>();

    Platform::TextLabel& heading = Style::MakeLabel(root, "Heading", "Recruit a Squire", Style::HeadingSize,
                                                    {492, 44}, Style::Gold, true);
    Style::PlaceFromTop(*heading.Rect(), 20, {492, 44});
    Platform::TextLabel& indicator = Style::MakeLabel(root, "StackingIndicator", "", Style::BodySize, {492, 32},
                                                      Style::Parchment, true);
    Style::PlaceFromTop(*indicator.Rect(), 64, {492, 32});
    screen.squireStackingIndicator = &indicator;
    AddCornerHelpButton(build, root, "info_squires", false);

    // The carousel: a sideways scroll view over an endless row of portraits.
    Platform::UiRect& carousel = Platform::Ui::CreateElement(root, "Carousel", {540, CarouselHeight});
    // Anchored to both side edges with no extra width, so it spans the canvas whatever its width,
    // and the 540 above is replaced. It reaches from 96, where the stacking indicator ends, down
    // to 396, 12 units above the detail panel.
    Platform::Ui::Place(carousel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -96}, {0, CarouselHeight});
    Platform::GameObject& carouselObject = carousel.GetGameObject();
    // A clear surface that catches the finger anywhere on the carousel.
    carouselObject.AddComponent<Platform::Image>().SetColor(Platform::Color{0, 0, 0, 0});
    // Put on the carousel's root so that the screen can control the input of the whole carousel in
    // one place.
    screen.carouselInputGroup = &carouselObject.AddComponent<Platform::UiGroup>();

    // Created before the viewport, so it lies behind the portraits, and outside the viewport's
    // mask, so its 340 units are not cropped to the carousel's height of 300.
    Platform::Image& flairImage = Picture(carouselObject, "Flair", {340, 340}, FlairArt);
    // At scale zero nothing shows until the flair is scaled up.
    flairImage.GetTransform().SetLocalScale(glm::vec3(0));
    UISquireSelectionFlair& flair = flairImage.GetGameObject().AddComponent<UISquireSelectionFlair>();
    screen.flair = &flair;

    Platform::UiRect& viewport = Platform::Ui::CreateElement(carouselObject, "Viewport");
    Platform::Ui::Fill(viewport);
    viewport.GetGameObject().AddComponent<Platform::UiMask>();
    Platform::UiRect& rowRect = Platform::Ui::CreateElement(viewport.GetGameObject(), "Row", {0, CarouselHeight});
    // The row has no width of its own: the size fitter below widens it to what its portraits need.
    // The pivot on the left edge makes it grow to the right.
    Platform::Ui::Place(rowRect, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, CarouselHeight});
    Platform::GameObject& row = rowRect.GetGameObject();
    Platform::HorizontalLayout& layout = row.AddComponent<Platform::HorizontalLayout>();
    layout.SetSpacing(PortraitSpacing);
    layout.SetControlChildSize(false, false);
    layout.SetAlignment(Platform::ChildAlignment::MiddleLeft);
    // Fits the width alone; the height stays at CarouselHeight.
    Platform::SizeFitter& fitter =
        row.AddComponent<Platform::SizeFitter>(Platform::FitMode::PreferredSize, Platform::FitMode::Unconstrained);
    row.AddComponent<UISquireCarouselForceYPosition>();

    Platform::ScrollView& view = carouselObject.AddComponent<Platform::ScrollView>();
    view.SetContent(&rowRect);
    view.SetViewport(&viewport);
    view.SetHorizontal(true);
    view.SetVertical(false);
    // A wrapping list has no first or last portrait to stop at, so the view must not hold or pull
    // back the row at its ends.
    view.SetMovement(Platform::ScrollMovement::Unrestricted);
    view.SetDecelerationRate(0.2f);
    Platform::WrappingList& endless = carouselObject.AddComponent<Platform::WrappingList>();
    // The view already has its content and viewport when the list receives it.
    endless.SetScrollView(&view);
    UICarouselCenterOnElement& snapper = carouselObject.AddComponent<UICarouselCenterOnElement>();
    snapper.scrollView = &view;
    snapper.selectionScreen = &screen;

    Platform::UiRect& centre = Platform::Ui::CreateElement(carouselObject, "Center", {2, CarouselHeight});
    Platform::Ui::Place(centre, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {2, 0});
    Platform::Image& marker = Picture(centre.GetGameObject(), "Marker", {48, 32}, MarkerArt);
    Platform::Ui::Place(*marker.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, -4}, {48, 32});

    // The row is still empty here. The screen gets the template together with the row, its layout
    // and its fitter, since the portraits are made from the chosen squires later.
    screen.UISquireTemplate = PortraitTemplate();
    screen.SquireCarosel = &rowRect;
    screen.scrollView = &view;
    screen.endlessList = &endless;
    screen.horizontalLayout = &layout;
    screen.sizeFitter = &fitter;
    screen.centerElement = &snapper;
    screen.center = &centre;

    // The centred squire's details.
    Platform::Image& panel = Platform::Ui::CreateImage(root, "SquireInfo", Platform::Color::White(), {492, 420},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    Style::PlaceFromTop(*panel.Rect(), 408, {492, 420});
    // A small `top` is enough, because the carousel itself shows the portrait; squireImage is left
    // unset on this screen.
    screen.squireInfo = &BuildSquirePanel(root, panel.GetGameObject(), 20);

    Platform::Ui::ButtonParts next = Style::MakeButton(root, "ContinueButton", "Continue", true);
    Platform::Ui::Place(*next.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Style::Margin},
                        Style::WideButton);
    screen.continueButton = &next.button;
    return canvas;
}

// The panel on its own, over a dimmed screen. Its sorting order of 30 puts it above the ordinary
// screens, which use 1, and the hand-over screen at 5.
Platform::Canvas& BuildSquireInfoModal(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, ModalName, 30);
    Platform::GameObject& root = canvas.GetGameObject();
    Platform::Image& dim = Platform::Ui::CreateImage(root, "Dim", Platform::Color{0.17f, 0.14f, 0.13f, 0.75f});
    Platform::Ui::Fill(*dim.Rect());
    // Room for two squires' bonus rows below the first one's portrait and rules.
    Platform::Image& panel = Platform::Ui::CreateImage(root, "SquireInfo", Platform::Color::White(), {492, 716},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    Style::PlaceFromTop(*panel.Rect(), 48, {492, 716});
    // The portrait ends at 32 + 160 = 192, so texts starting at 200 clear it by 8 units. The bonus
    // rows then begin at 456 and have 260 units left in the panel.
    UISquireInfoScreen& info = BuildSquirePanel(root, panel.GetGameObject(), 200);
    Platform::Image& portrait = Picture(panel.GetGameObject(), "Portrait", {150, 160});
    Style::PlaceFromTop(*portrait.Rect(), 32, {150, 160});
    info.squireImage = &portrait;
    Platform::Ui::ButtonParts close = Style::MakeButton(root, "CloseButton", "Close");
    Platform::Ui::Place(*close.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Style::Margin}, Style::WideButton);
    // The handler keeps a Ref and tests it on each click, so a tap after the manager is gone does
    // nothing.
    Platform::Ref<UIScreensManager> screens(&build.screens);
    close.button.Clicked().Add([screens] {
        if (UIScreensManager* s = screens.Get()) s->HideModal();
    });
    return canvas;
}

}  // namespace

// Each squire lands in exactly one list: Glimmerfall squires in theirs, squires of any other set
// among the base squires. A set added later would therefore show up as base until it gets a case
// of its own.
SquireScreensContent ResolveSquireScreens(SceneRecords& records) {
    const SquireScreensNames names;
    SquireScreensContent content;
    for (const Data::Squire* squire : records.Content().All<Data::Squire>()) {
        (squire->Set() == Constants::Set::Glimmerfall ? content.glimmerfallSquires : content.baseSquires)
            .push_back(squire);
    }
    // Optional lookups: a null here is a valid result that the screen has to cope with.
    content.zizu = records.Optional<Data::Squire>(names.zizu);
    content.click = records.Optional<Data::SharedAudioClip>(names.click);
    return content;
}

// Stores the selection screen for the game flow. The modal's reference is dropped on purpose, as
// its users find it by name.
void BuildSquireScreens(SceneBuild& build, const SquireScreensContent& content) {
    build.game.squireSelectScreen = &BuildSelectionScreen(build, content);
    BuildSquireInfoModal(build);
}

// Looks the modal up once, while building, and not at the click. Called too early, it still
// returns a working-looking button, but the Ref stays empty and tapping it does nothing.
UISquireInfoButton& MakeSquireInfoButton(SceneBuild& build, Platform::GameObject& parent, float size) {
    Platform::Image& frame = Platform::Ui::CreateImage(parent, "SquireInfoButton", Platform::Color::White(),
                                                       {size, size}, Platform::Sprite::FromTexture(Style::ButtonPicture));
    Platform::Button& button = frame.GetGameObject().AddComponent<Platform::Button>();
    button.SetTargetGraphic(&frame);
    // Smaller than the frame by 12 units each way, so the frame shows around it: 84 for the
    // default size of 96.
    Platform::Image& portrait = Picture(frame.GetGameObject(), "Portrait", {size - 12, size - 12});
    UISquireInfoButton& info = frame.GetGameObject().AddComponent<UISquireInfoButton>();
    info.squireImage = &portrait;
    Platform::GameObject* modalObject = build.ui.Find(ModalName);
    Platform::Ref<Platform::Canvas> modal(modalObject ? modalObject->GetComponent<Platform::Canvas>() : nullptr);
    Platform::Ref<UIScreensManager> screens(&build.screens);
    button.Clicked().Add([screens, modal] {
        UIScreensManager* s = screens.Get();
        // Opens the modal if both the manager and the modal still exist at the time of the click.
        if (Platform::Canvas* m = modal.Get(); s && m) s->ShowModal(*m);
    });
    return info;
}

}  // namespace Bagwright
