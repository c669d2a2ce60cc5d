/*
 * Builds the screen on which cards are laid on the table: a top bar with the player's standing, a
 * bottom bar with the inventory and turn buttons, hint marks with their tip, and the camera's pan
 * and zoom. BuildTableauScreen creates the widgets and hands them to UITableauScreen. It then
 * wraps the CardFactory's template, so that cards built afterwards also get a drag and a
 * travelling button panel, both tied to the card's selection events. That step comes last because
 * the panel needs the bars, the canvas and the tip, and it does nothing unless a factory with a
 * template is already in the scene.
 */
#include "game/scene/tableau_screen_builder.h"

#include "framework/input/default_input_camera.h"
#include "framework/presentation/text_component.h"
#include "framework/presentation/rect_extensions.h"
#include "game/data/item_types.h"
#include "game/data/shared_audio_clip.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_style.h"
#include "game/scene/settings_builder.h"
#include "game/scene/squire_screens_builder.h"
#include "game/screens/ui_squire_info_button.h"
#include "game/screens/ui_active_player_number.h"
#include "game/screens/ui_card_placement.h"
#include "game/screens/ui_cards_left.h"
#include "game/screens/ui_hints_tip.h"
#include "game/screens/ui_player_inventory.h"
#include "game/screens/ui_quest_points.h"
#include "game/screens/ui_score_total.h"
#include "game/screens/ui_tableau_screen.h"
#include "game/screens/ui_turn_count.h"
#include "game/tableau/camera_pan_input.h"
#include "game/tableau/camera_zoom_input.h"
#include "game/tableau/card.h"
#include "game/tableau/card_factory.h"
#include "game/tableau/placement_hints.h"
#include "game/tableau/tap_and_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/physics2d/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* BarPicture = "art/tableau/bar.svg";
constexpr const char* RoundButtonPicture = "art/tableau/button_round.svg";
constexpr const char* ConfirmIcon = "art/tableau/icon_confirm.svg";
constexpr const char* RotateCWIcon = "art/tableau/icon_rotate_cw.svg";
constexpr const char* RotateCCWIcon = "art/tableau/icon_rotate_ccw.svg";
constexpr const char* LayerUpIcon = "art/tableau/icon_layer_up.svg";
constexpr const char* LayerDownIcon = "art/tableau/icon_layer_down.svg";
constexpr const char* FramePicture = "art/tableau/panel_frame.svg";
constexpr const char* HintPicture = "art/tableau/hint_spot.svg";

// World canvas units per world unit until the panel first measures the screen: a card cell is
// 100 units of its panel.
constexpr float PanelUnits = 100;
// The panel's buttons, in screen canvas units whatever the zoom: larger than a fingertip.
constexpr float PanelButton = 88;
// The space between the card's edge and a button, in the same units as PanelButton. The refusal
// note counts it twice, once above the confirm button and once below it.
constexpr float PanelGap = 10;
// Drawn over every card layer.
constexpr int PanelSortOrder = 32000;
// The top bar: a row of controls (help, the requirement, settings), then a slim row of the
// player's standing; no taller, so that a card laid high on the table can still be taken.
constexpr float StandingTop = Style::Margin + Style::MinTouch + 4;
// BuildStanding fills this height exactly on the left, with a player line of 28 above a cards-left
// line of 20; change one of the three and the others have to follow.
constexpr float StandingRow = 48;
constexpr float TopBarHeight = StandingTop + StandingRow + Style::Step;
constexpr float QuestRow = 36;
constexpr float BottomBarHeight = 230;

// The camera sits in front of the table; the world follows a finger on empty table, a pinch or
// the wheel zooms.
void AddCameraControls(SceneBuild& build) {
    // The components go on the object of the scene's existing camera; no second camera is made
    // here.
    Platform::GameObject& camera = build.camera.GetGameObject();
    camera.AddComponent<Pellmont::DefaultInputCamera>();
    CameraPanInput& pan = camera.AddComponent<CameraPanInput>();
    // Card drags and camera pans start from the same gesture, so the pan is told which layer
    // blocks it. The name has to match the layer the cards are on, or a finger on a card would
    // move the world as well.
    pan.blockingLayers = Platform::LayerMask::GetMask("Cards");
    CameraZoomInput& zoom = camera.AddComponent<CameraZoomInput>();
    zoom.minSize = 3;
    zoom.maxSize = 10;
}

// Makes one square button with a picture on it. The anchor picks a point on the parent and the
// pivot picks the point of the button laid there, so opposite values put the button outside the
// parent: anchor {0.5, 0} with pivot {0.5, 1} hangs it below the bottom edge, and the offset then
// adds the gap. The background is an optional output, and null means the caller has no use for it.
Platform::Button& MakeIconButton(Platform::GameObject& parent, const char* name, const char* icon,
                                 glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, Platform::Image** background) {
    Platform::UiRect& rect = Platform::Ui::CreateElement(parent, name, glm::vec2(PanelButton));
    Platform::Ui::Place(rect, anchor, anchor, pivot, offset, glm::vec2(PanelButton));
    Platform::GameObject& o = rect.GetGameObject();
    Platform::Image& image = o.AddComponent<Platform::Image>(Platform::Sprite::FromTexture(RoundButtonPicture));
    Platform::Button& button = o.AddComponent<Platform::Button>();
    // The tints act on the target graphic, so pressing or disabling the button colours the round
    // background. The icon is a separate image and keeps its own colour.
    button.SetTargetGraphic(&image);
    Platform::ControlTints tints;
    tints.pressed = Style::ParchmentPressed;
    tints.disabled = Platform::Color{1, 1, 1, 0.4f};
    button.SetTints(tints);
    Platform::Image& glyph = Platform::Ui::CreateImage(o, "Icon", {1, 1, 1, 1}, glm::vec2(PanelButton * 0.7f),
                                                       Platform::Sprite::FromTexture(icon));
    // The icon lies over the middle of the button; without this it could take the touch meant for
    // the background beneath it.
    glyph.SetRaycastTarget(false);
    if (background) *background = &image;
    return button;
}

// Where the panel may put its buttons: between the tableau screen's bars.
struct PanelView {
    // These are handles rather than plain references because a copy of this struct lives on in the
    // card template and is used whenever a card is built, long after the function that filled it
    // has returned.
    Platform::Ref<Platform::UiRect> topBar;
    Platform::Ref<Platform::UiRect> bottomBar;
    Platform::Ref<Platform::Canvas> screen;
    Platform::Ref<Platform::UiRect> tip;
};

// The panel that travels with the card being placed: the buttons around the card's edges, the
// refusal of the pose under the confirm button; UICardPlacement moves them where there is room.
void AddPlacementPanel(Platform::GameObject& root, const Data::Item* hideRune, const PanelView& view) {
    // Runs once for each card built from the extended template, so every such card owns its own
    // panel. The object's name matters: ShowPanelWhileSelected looks it up by that name.
    Platform::Scene& scene = root.GetScene();
    Platform::GameObject& o = scene.CreateObject("PlacementPanel", &root);
    Platform::UiRect& rect = o.AddComponent<Platform::UiRect>();
    Pellmont::RectExtensions::SetSize(rect, 3 * PanelUnits, 4 * PanelUnits);
    Platform::Canvas& canvas = o.AddComponent<Platform::Canvas>(Platform::CanvasMode::WorldSpace);
    canvas.SetSortOrder(PanelSortOrder);
    // Undoes PanelUnits: the rect is 300 by 400 units, and at a scale of 1/100 it covers 3 by 4
    // world units. Size and scale have to use the same constant or the frame no longer fits the
    // cells.
    o.GetTransform().SetLocalScale(glm::vec3(1 / PanelUnits));
    o.GetTransform().SetLocalPosition({0, 0, -0.3f});

    Platform::Image& frame = Platform::Ui::CreateImage(o, "Frame", {1, 1, 1, 1}, glm::vec2(0),
                                                       Platform::Sprite::FromTexture(FramePicture));
    // The negative inset pushes the frame 6 units outside the panel's rect on each side, where the
    // positive 6 used for the note's text keeps that text inside.
    Platform::Ui::Fill(*frame.Rect(), -6);
    frame.SetRaycastTarget(false);

    UICardPlacement& panel = o.AddComponent<UICardPlacement>();
    panel.topBar = view.topBar;
    panel.bottomBar = view.bottomBar;
    panel.screen = view.screen;
    // The tip hangs below the top bar, outside the bar's own rect, so keeping off the bar would
    // not keep the buttons off the tip.
    panel.keepClear.push_back(view.tip);
    // The panel moves the buttons itself, so it has to be given the same size and gap they are
    // built with below.
    panel.buttonSize = PanelButton;
    panel.buttonGap = PanelGap;
    panel.viewMargin = Style::Step;
    Platform::Image* confirmImage = nullptr;
    // The five buttons start around the card's edges: confirm below the middle, the two rotations
    // beside the bottom corners and the two layer buttons beside the top corners. This call also
    // fills confirmImage, so it has to come before the line that stores it.
    panel.ConfirmButton = &MakeIconButton(o, "ConfirmButton", ConfirmIcon, {0.5f, 0}, {0.5f, 1}, {0, -PanelGap}, &confirmImage);
    panel.confirmButtonImage = confirmImage;
    panel.confirmLockedColor = Platform::Color::FromBytes(0x8f, 0xd9, 0xa8);
    panel.RotateCCWButton = &MakeIconButton(o, "RotateCCWButton", RotateCCWIcon, {0, 0}, {1, 0}, {-PanelGap, 0}, nullptr);
    panel.RotateCWButton = &MakeIconButton(o, "RotateCWButton", RotateCWIcon, {1, 0}, {0, 0}, {PanelGap, 0}, nullptr);
    panel.LayerUpButton = &MakeIconButton(o, "LayerUpButton", LayerUpIcon, {1, 1}, {0, 1}, {PanelGap, 0}, nullptr);
    panel.LayerDownButton = &MakeIconButton(o, "LayerDownButton", LayerDownIcon, {0, 1}, {1, 1}, {-PanelGap, 0}, nullptr);
    panel.hideRune = hideRune;

    // Under the confirm button, ink on parchment so it reads over any card; a long refusal wraps
    // onto a second line, then shrinks.
    constexpr glm::vec2 noteSize{460, 64};
    panel.noteSize = noteSize;
    Platform::UiRect& note = Platform::Ui::CreateElement(o, "Refusal", noteSize);
    // The offset is -2 * 10 - 88 = -108: the confirm button covers 10 to 98 units below the edge,
    // and the note starts 10 units further down.
    Platform::Ui::Place(note, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -2 * PanelGap - PanelButton}, noteSize);
    Platform::Image& noteBack = note.GetGameObject().AddComponent<Platform::Image>();
    noteBack.SetColor(Style::Parchment);
    noteBack.SetRaycastTarget(false);
    Platform::TextLabel& text = Style::MakeLabel(note.GetGameObject(), "Text", "", Style::BodySize, noteSize, Style::BadText, true);
    Platform::Ui::Fill(*text.Rect(), 6);
    text.SetWrap(true);
    Style::Fit(text, Style::CaptionSize - 2);
    panel.refusalText = &text;
    panel.refusalPanel = &note.GetGameObject();
    // Hidden until there is a refusal to show. The panel has already been given both the text and
    // this object, so nothing has to search for them later.
    note.GetGameObject().SetActive(false);
}

// Only the card being placed moves, and only while unlocked; a card placed for good stays put.
void AddDrag(Card& card, const TableauScreenContent& content) {
    Platform::GameObject& root = card.GetGameObject();
    Platform::AudioSource& source = root.AddComponent<Platform::AudioSource>();
    // Sends the drag sounds through the mixer's "Effects" group, so they follow that group's
    // volume.
    source.SetOutputGroup(MainMixer().FindGroup("Effects"));
    TapAndDrag& drag = root.AddComponent<TapAndDrag>();
    drag.dragStartedSFX = content.dragStarted;
    drag.dragEndedSFX = content.dragEnded;
    // The callbacks below stay in the card's events, so they hold handles and test them on each
    // call instead of keeping raw pointers to components that may have been destroyed.
    Platform::Ref<TapAndDrag> handle(&drag);
    Platform::Ref<Card> owner(&card);
    auto follow = [handle, owner] {
        TapAndDrag* d = handle.Get();
        const Card* c = owner.Get();
        if (d && c) d->SetEnabled(c->Selected() && !c->IsLocked());
    };
    // Selection switches the drag directly, while locking, unlocking and placing go through
    // follow, which reads both states. A selected card that gets locked loses its drag, and
    // unlocking it while it is still selected brings the drag back.
    card.onSelected.Add([handle] {
        if (TapAndDrag* d = handle.Get()) d->SetEnabled(true);
    });
    card.onDeselected.Add([handle] {
        if (TapAndDrag* d = handle.Get()) d->SetEnabled(false);
    });
    card.OnLocked.Add(follow);
    card.OnUnlocked.Add(follow);
    card.OnPlaced.Add(follow);
}

// Ties the panel's visibility to the card's selection. The panel is found by name among the card's
// objects, so AddPlacementPanel has to run first; if there is no panel, nothing is hooked up and
// the card works without one.
void ShowPanelWhileSelected(Card& card) {
    Platform::GameObject* panel = card.GetGameObject().Find("PlacementPanel");
    if (!panel) return;
    Platform::Ref<Platform::GameObject> handle(panel);
    card.onSelected.Add([handle] {
        if (Platform::GameObject* p = handle.Get()) p->SetActive(true);
    });
    card.onDeselected.Add([handle] {
        if (Platform::GameObject* p = handle.Get()) p->SetActive(false);
    });
}

// The world card as the player handles it: the factory's card with the drag and the panel.
void ExtendCardTemplate(SceneBuild& build, const TableauScreenContent& content, const PanelView& view) {
    CardFactory* factory = build.scene.FindObjectOfType<CardFactory>(true);
    if (!factory || !factory->cardTemplate.build) return;
    // Keeps a copy of the present template function before replacing it; the wrapper calls this
    // copy, whereas reading the field again would make it call itself. Each call of
    // ExtendCardTemplate adds another layer, so a second call on the same factory would give each
    // card two panels and two drags.
    auto base = factory->cardTemplate.build;
    const Data::Item* hideRune = build.content.hideRune;
    // Everything is captured by value because the function runs later, when a card is made, and
    // the parameters of this call are gone by then.
    factory->cardTemplate.build = [base, content, hideRune, view](Platform::GameObject& root) {
        // The base comes first because it is what puts the Card on the root; a root still without
        // one is left as the base made it.
        base(root);
        Card* card = root.GetComponent<Card>();
        if (!card) return;
        AddPlacementPanel(root, hideRune, view);
        AddDrag(*card, content);
        ShowPanelWhileSelected(*card);
    };
}

Platform::Image& Bar(Platform::GameObject& parent, const char* name, bool top, float height) {
    Platform::Image& bar = Platform::Ui::CreateImage(parent, name, {1, 1, 1, 1}, glm::vec2(0),
                                                     Platform::Sprite::FromTexture(BarPicture));
    // One value serves as both anchor and pivot, which ties the bar to its edge: at 1 it hangs
    // down from the top, at 0 it stands up from the bottom. The anchors run from 0 to 1 across, so
    // a width of 0 means the full width of the parent.
    const float y = top ? 1.0f : 0.0f;
    Platform::Ui::Place(*bar.Rect(), {0, y}, {1, y}, {0.5f, y}, {0, 0}, {0, height});
    return bar;
}

// Whose turn and how many cards the deck still holds (left), the score so far (right).
void BuildStanding(Platform::GameObject& bar) {
    constexpr glm::vec2 who{220, 28};
    Platform::TextLabel& player = Style::MakeLabel(bar, "PlayerNumber", "", Style::BodySize, who, Style::Parchment,
                                                   true, Platform::TextAlign::MiddleLeft);
    Style::PlaceAt(*player.Rect(), {Style::Margin, StandingTop}, who);
    player.GetGameObject().AddComponent<UIActivePlayerNumber>();
    Style::Fit(player, Style::CaptionSize, true);

    constexpr glm::vec2 left{220, 20};
    Platform::TextLabel& cards = Style::MakeLabel(bar, "CardsLeft", "", Style::CaptionSize, left, Style::Parchment,
                                                  false, Platform::TextAlign::MiddleLeft);
    // Starts where the player line ends, 28 units into the row, and its height of 20 reaches the
    // row's lower edge.
    Style::PlaceAt(*cards.Rect(), {Style::Margin, StandingTop + who.y}, left);
    cards.GetGameObject().AddComponent<Pellmont::UI::PlainTextComponent>();
    cards.GetGameObject().AddComponent<UICardsLeft>().Format = "Cards left: {0}";
    Style::Fit(cards, Style::CaptionSize, true);

    constexpr glm::vec2 captionBox{80, StandingRow};
    constexpr glm::vec2 totalBox{88, StandingRow};
    Platform::TextLabel& total = Style::MakeLabel(bar, "ScoreTotal", "0", Style::HeadingSize, totalBox, Style::Gold,
                                                  true, Platform::TextAlign::MiddleRight);
    Platform::Ui::Place(*total.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Style::Margin, -StandingTop}, totalBox);
    total.GetGameObject().AddComponent<UIScoreTotal>();
    Style::Fit(total, Style::CaptionSize, true);
    Platform::TextLabel& caption = Style::MakeLabel(bar, "ScoreCaption", "Score", Style::BodySize, captionBox,
                                                    Style::Parchment, false, Platform::TextAlign::MiddleRight);
    // Sits to the left of the total: the right edge is moved in by the total's width of 88 plus a
    // gap of 4, so a wider total box moves the caption along with it.
    Platform::Ui::Place(*caption.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Style::Margin - totalBox.x - 4, -StandingTop},
                        captionBox);
}

void BuildInventory(Platform::GameObject& bar) {
    // The bar keeps its width on any screen; the slots share it, however many types it counts.
    constexpr glm::vec2 size{504, 72};
    // With seven types, for example, a slot would be 504 / 7 = 72 wide: the icon takes the first
    // 38, the count starts at 40 and is 72 - 48 = 24 wide, ending 8 short of the next slot. The
    // count needs a cell wider than 48, so eleven types, at about 45.8 each, would leave it no
    // room.
    constexpr float cell = size.x / Data::InventoryItemTypes.size();
    Platform::UiRect& row = Platform::Ui::CreateElement(bar, "Inventory", size);
    Platform::Ui::Place(row, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -Style::Step - 6}, size);
    UIPlayerInventory& inventory = row.GetGameObject().AddComponent<UIPlayerInventory>();
    for (size_t i = 0; i < Data::InventoryItemTypes.size(); ++i) {
        const Constants::ItemType type = Data::InventoryItemTypes[i];
        const Data::ItemTypeRow kind = Data::ItemTypeRowOf(type);
        Platform::UiRect& slot = Platform::Ui::CreateElement(row.GetGameObject(), std::string(kind.name), {cell, 72});
        Platform::Ui::Place(slot, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {i * cell, 0}, {cell, 72});
        Platform::Image& icon = Platform::Ui::CreateImage(slot.GetGameObject(), "Icon", {1, 1, 1, 1}, {38, 38},
                                                          Platform::Sprite::FromTexture(std::string(kind.icon)));
        Platform::Ui::Place(*icon.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {38, 38});
        // A gap before the next slot's icon, so "5+1" never runs into it.
        constexpr glm::vec2 countBox{cell - 40 - 8, 40};
        Platform::TextLabel& count = Style::MakeLabel(slot.GetGameObject(), "Count", "0", Style::BodySize, countBox,
                                                      Style::Parchment, true, Platform::TextAlign::MiddleLeft);
        Platform::Ui::Place(*count.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, countBox);
        // A squire's loot bonus makes the count "10+2": it shrinks onto one line rather than wrap.
        Style::Fit(count, Style::CaptionSize - 2, true);
        // The type, its count label and the whole slot are passed on together, in the order of
        // InventoryItemTypes, so the inventory can update a slot without looking up its children.
        inventory.slots.push_back({type, &count, &slot.GetGameObject()});
    }
}

// Under the top bar, whatever its height: the line that says what the hints' dots are, the
// first time they show.
Platform::UiRect& BuildHintsTip(Platform::GameObject& bar, PlacementHints& hints) {
    constexpr glm::vec2 size{492, 60};
    Platform::UiRect& tip = Platform::Ui::CreateElement(bar, "HintsTip", size);
    Platform::Ui::Place(tip, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -Style::Step}, size);
    Platform::Image& back = tip.GetGameObject().AddComponent<Platform::Image>();
    back.SetColor(Style::Parchment);
    back.SetRaycastTarget(false);
    Platform::TextLabel& text = Style::MakeLabel(tip.GetGameObject(), "Text", UIHintsTip::Text, Style::BodySize, size);
    Platform::Ui::Fill(*text.Rect(), 6);
    text.SetWrap(true);
    Style::Fit(text);
    // The component sits on the bar rather than on the tip, because the tip's own object is
    // switched off at the end of this function and something outside it has to turn it on.
    UIHintsTip& shower = bar.AddComponent<UIHintsTip>();
    shower.tip = &tip.GetGameObject();
    shower.hints = &hints;
    tip.GetGameObject().SetActive(false);
    return tip;
}

}  // namespace

TableauScreenContent ResolveTableauScreen(SceneRecords& records) {
    TableauScreenContent content;
    // Both clips are optional records. The results are carried in the content and copied into each
    // card's drag when the card is built.
    content.dragStarted = records.Optional<Data::SharedAudioClip>("drag_start");
    content.dragEnded = records.Optional<Data::SharedAudioClip>("drag_end");
    return content;
}

void BuildTableauScreen(SceneBuild& build, const TableauScreenContent& content) {
    Platform::Canvas& canvas = MakeScreen(build, "TableauScreen", 1);
    build.game.tableauScreen = &canvas;
    Platform::GameObject& root = canvas.GetGameObject();
    // Added before the widgets because they are stored in its fields as they are made, and because
    // its putBackWidth is read for a button further down.
    UITableauScreen& screen = root.AddComponent<UITableauScreen>();

    Platform::Image& top = Bar(root, "TopBar", true, TopBarHeight);
    // The help button, the player's squire (its panel: pairs, junk rule, loot bonus), the
    // requirement and the settings button, level with each other.
    UISquireInfoButton& squire = MakeSquireInfoButton(build, top.GetGameObject(), Style::MinTouch);
    // Second place in the row: one touch-sized button and one step in from the margin, which
    // leaves the first place free for the help button.
    Platform::Ui::Place(*squire.GetGameObject().GetComponent<Platform::UiRect>(), {0, 1}, {0, 1}, {0, 1},
                        {Style::Margin + Style::MinTouch + Style::Step, -Style::Margin},
                        {Style::MinTouch, Style::MinTouch});
    constexpr glm::vec2 requirementBox{236, 80};
    Platform::UiRect& requirement = Platform::Ui::CreateElement(top.GetGameObject(), "Requirement", requirementBox);
    // Third place in the row, after two buttons and two steps. The pivot is at half height and the
    // offset goes down to the middle of the buttons, so the 80-unit box is centred on them
    // whatever MinTouch is.
    Platform::Ui::Place(requirement, {0, 1}, {0, 1}, {0, 0.5f},
                        {Style::Margin + 2 * (Style::MinTouch + Style::Step), -Style::Margin - Style::MinTouch / 2},
                        requirementBox);
    auto& requirementText = requirement.GetGameObject().AddComponent<Platform::RichTextLabel>();
    requirementText.SetFontSize(Style::BodySize);
    requirementText.SetBold(true);
    requirementText.SetColor(Style::Gold);
    requirementText.SetAlignment(Platform::TextAlign::MiddleLeft);
    screen.itemRequirement = &requirementText;
    AddTitleButtons(build, top.GetGameObject(), true);
    BuildStanding(top.GetGameObject());

    // In a turn-count quest the bar grows a row for the quest's counters, so they never lie
    // over the cards.
    constexpr glm::vec2 counter{240, QuestRow};
    Platform::TextLabel& turns = Style::MakeLabel(top.GetGameObject(), "QuestTurnCount", "", Style::BodySize, counter,
                                                  Style::Parchment, true, Platform::TextAlign::MiddleLeft);
    // The counters start right under the standing row, in the space that exists only when the bar
    // has its taller height.
    Style::PlaceAt(*turns.Rect(), {Style::Margin, StandingTop + StandingRow}, counter);
    turns.GetGameObject().AddComponent<UITurnCount>();
    Style::Fit(turns, Style::CaptionSize, true);
    Platform::TextLabel& points = Style::MakeLabel(top.GetGameObject(), "QuestPointCount", "", Style::BodySize, counter,
                                                   Style::Parchment, true, Platform::TextAlign::MiddleRight);
    Platform::Ui::Place(*points.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Style::Margin, -StandingTop - StandingRow}, counter);
    points.GetGameObject().AddComponent<UIQuestPoints>();
    Style::Fit(points, Style::CaptionSize, true);
    screen.topBar = top.Rect();
    // The bar is built at the lower height, and the screen is given both. The taller one adds
    // exactly QuestRow, 36 units, so the counters end one Style::Step above the bar's edge, just
    // as the standing row does without them.
    screen.topBarHeight = TopBarHeight;
    screen.topBarHeightWithQuest = TopBarHeight + QuestRow;
    screen.QuestTurnCount = &turns.GetGameObject();
    screen.QuestPointCount = &points.GetGameObject();

    // The inventory is placed from this bar's top edge and the buttons from its bottom edge, so
    // the height has to hold both; making either taller closes the space between them.
    Platform::Image& bottom = Bar(root, "BottomBar", false, BottomBarHeight);
    BuildInventory(bottom.GetGameObject());
    Platform::Ui::ButtonParts end = Style::MakeButton(bottom.GetGameObject(), "EndTurnButton", "End Turn", true);
    Platform::Ui::Place(*end.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Style::Margin}, Style::WideButton);
    screen.endTurnButton = &end.button;
    screen.endTurnButtonText = &end.label;
    screen.endTurnWidth = Style::WideButton.x;
    Platform::Ui::ButtonParts back = Style::MakeButton(bottom.GetGameObject(), "PutBackButton", "Put back", false);
    // The width comes from the screen component's own setting, while the End Turn button's width
    // goes the other way, from the style into the screen.
    Platform::Ui::Place(*back.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, Style::Margin},
                        {screen.putBackWidth, Style::WideButton.y});
    // Both buttons are placed at the same spot at the bottom centre, so this one starts hidden or
    // it would cover End Turn.
    back.background.GetGameObject().SetActive(false);
    screen.putBackButton = &back.button;

    // The hints get an object of their own in the scene, outside the canvas, and have to exist
    // before the tip, which keeps a pointer to them.
    PlacementHints& hints = build.scene.CreateObject("PlacementHints").AddComponent<PlacementHints>();
    hints.mark = Platform::Sprite::FromTexture(HintPicture);
    Platform::UiRect& tip = BuildHintsTip(top.GetGameObject(), hints);

    AddCameraControls(build);
    // Passes handles to the finished bars, canvas and tip, so this has to stay after all of them.
    // Cards built before this call do not get the drag or the panel.
    ExtendCardTemplate(build, content, PanelView{top.Rect(), bottom.Rect(), &canvas, &tip});
}

}  // namespace Bagwright
