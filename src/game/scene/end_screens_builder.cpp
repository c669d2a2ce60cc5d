/*
 * Builds the three canvases that close a game: the scoring reveal, the choice of what a morph rune
 * becomes, and the final results. BuildEndScreens makes the scoring screen first, because the
 * morph rune builder stores its own canvas in it; the scoring and results canvases are stored in
 * the scene's game object instead. Each builder creates the widgets and passes pointers to the
 * screen component that drives them. Buttons lead on through player actions, the screens manager
 * or the current deal. The results screen also gets two update listeners, which refit the
 * leaderboard and show the deal number.
 */
#include "game/scene/end_screens_builder.h"

#include <algorithm>

#include "framework/presentation/text_component.h"
#include "framework/presentation/ui_fader.h"
#include "game/data/item.h"
#include "game/data/item_types.h"
#include "game/data/point_kinds.h"
#include "game/data/shared_audio_clip.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_actions.h"
#include "game/scene/game_scene.h"
#include "game/scene/scene_style.h"
#include "game/screens/ui_active_player_number.h"
#include "game/screens/ui_button_restart.h"
#include "game/screens/ui_game_over_screen.h"
#include "game/screens/ui_morph_rune_screen.h"
#include "game/screens/ui_score_breakdown.h"
#include "game/screens/ui_scoring_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_set_morph_rune_button.h"
#include "game/screens/ui_table_tap.h"
#include "game/screens/ui_tableau_point.h"
#include "game/screens/ui_total_scoreboard.h"
#include "game/screens/ui_unlock_banner.h"
#include "game/scene/settings_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_item.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

// The tables' colours are the palette's.
static_assert(Data::PointKindRowOf(Constants::PointType::Adjacent).colour == Style::Good);
static_assert(Data::PointKindRowOf(Constants::PointType::Junk).colour == Style::BadText);
static_assert(Data::PointKindRowOf(Constants::PointType::Item).colour == Style::Ink);
static_assert(Data::PointKindRowOf(Constants::PointType::Quest).colour == Style::Indigo);
// Item types are compared by their glow, point kinds by their colour. The comparison happens at
// compile time, so changing a colour on one side only stops the build.
static_assert(Data::ItemTypeRowOf(Constants::ItemType::Valuable).glow == Style::Gold);
static_assert(Data::ItemTypeRowOf(Constants::ItemType::Rune).glow == Style::Ice);

using Platform::Color;

// Shared by the unlock banners and the headline's banner, which stretch it to different sizes.
constexpr const char* BannerPicture = "art/scoring/banner.svg";
constexpr glm::vec2 Screen{540, 960};
// The floating labels' canvas units per world unit: a card cell is one world unit.
constexpr float PointUnits = 100;
// Together with PointUnits this gives 0.6 / 100 = 0.006 world units per canvas unit, so the
// label's 120 by 64 rect covers 0.72 by 0.384 of a one-unit cell.
constexpr float PointScale = 0.6f;
constexpr int PointSortOrder = 40;
constexpr glm::vec2 EntrySize{72, 72};

/// A parchment strip behind a group of texts, so they read over any card.
Platform::GameObject& Panel(Platform::GameObject& parent, const char* name, float top, glm::vec2 size) {
    // The strip ignores raycasts, so it does not itself catch a tap. Callers get its object back
    // and hang their texts on it, positioned relative to the strip and not to the screen.
    Platform::Image& image = Platform::Ui::CreateImage(parent, name, Color::White(), size,
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    image.SetRaycastTarget(false);
    Style::PlaceFromTop(*image.Rect(), top, size);
    return image.GetGameObject();
}

/// A label that a fader shows and hides (it starts hidden).
Pellmont::UI::GroupFader& FadedLabel(Platform::GameObject& parent, const char* name, glm::vec2 box, glm::vec2 at,
                                     Platform::TextLabel** label) {
    // The position is measured from the parent's centre. Two results come back: the fader as the
    // return value and the label through the pointer, which is written without a check and so must
    // not be null.
    Platform::TextLabel& text = Style::MakeLabel(parent, name, "", Style::BodySize, box, Style::Ink, true);
    Platform::Ui::Place(*text.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, box);
    // "Adjacent items: +12" is wider than half the panel: it shrinks rather than wraps.
    Style::Fit(text, Style::CaptionSize, true);
    text.GetGameObject().AddComponent<Platform::UiGroup>();
    *label = &text;
    return text.GetGameObject().AddComponent<Pellmont::UI::UIFader>();
}

/// One floating label over the table: a small world-space canvas at the scene root.
Platform::ObjectTemplate TableauPointTemplate() {
    // The function captures nothing and works only on the root it is given, so it can be run again
    // for each label, and every run makes its own text and fader.
    return {"TableauPoint", [](Platform::GameObject& root) {
                Platform::Scene& scene = root.GetScene();
                Platform::UiRect& rect = root.AddComponent<Platform::UiRect>();
                rect.SetSizeDelta({120, 64});
                Platform::Canvas& canvas = root.AddComponent<Platform::Canvas>(Platform::CanvasMode::WorldSpace);
                canvas.SetSortOrder(PointSortOrder);
                // Small enough to sit in a corner of the item it scores.
                root.GetTransform().SetLocalScale(glm::vec3(PointScale / PointUnits));
                // Neither the group nor its two graphics take touches, so a label floating over a
                // card leaves the table beneath it open to taps.
                root.AddComponent<Platform::UiGroup>().SetBlocksTouches(false);
                auto& fader = root.AddComponent<Pellmont::UI::UIFader>();
                Platform::Image& back = Platform::Ui::CreateImage(root, "Back", Style::Parchment, {104, 56});
                back.SetRaycastTarget(false);
                // Stretched over the root with an inset of 4, the parchment follows the label's
                // rect and not the size it was created with.
                Platform::Ui::Fill(*back.Rect(), 4);
                Platform::TextLabel& text = Style::MakeLabel(root, "Text", "", 40, {120, 64}, Color::White(), true);
                Platform::Ui::Fill(*text.Rect());
                text.SetRaycastTarget(false);
                UITableauPoint& point = root.AddComponent<UITableauPoint>();
                point.Text = &text;
                point.Fader = &fader;
                (void)scene;
            }};
}

// Two of these take 480 of the 492 units in the row that holds them, which leaves 12 for the
// spacing between.
constexpr glm::vec2 BannerSize{240, 84};

/// A banner for one unlock: hidden, and taking no place in its row, until it is earned.
void UnlockBanner(Platform::GameObject& row, const char* name, Constants::UnlockType type, const char* text) {
    Platform::Image& back = Platform::Ui::CreateImage(row, name, Color::White(), BannerSize,
                                                      Platform::Sprite::FromTexture(BannerPicture));
    back.SetRaycastTarget(false);
    Platform::GameObject& object = back.GetGameObject();
    // Leaves 32 units free at each end of the banner. Placed 2 units above the middle, the box has
    // 12 units over it and 16 under it.
    constexpr glm::vec2 box{176, 56};
    Platform::TextLabel& label = Style::MakeLabel(object, "Text", text, Style::BodySize, box, Style::Ink, true);
    Platform::Ui::Place(*label.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, box);
    label.SetWrap(true);
    label.SetRaycastTarget(false);
    Style::Fit(label);
    // An ignored banner leaves no gap in the centred row, so an unlock earned alone stands in the
    // middle.
    object.AddComponent<Platform::LayoutItem>().SetIgnoreLayout(true);
    object.AddComponent<Platform::UiGroup>().SetBlocksTouches(false);
    object.AddComponent<Pellmont::UIFader>();
    object.AddComponent<UIUnlockBanner>().type = type;
}

// The screen is returned because the morph rune canvas is built afterwards and has to be stored in
// it.
UIScoringScreen& BuildScoringScreen(SceneBuild& build, const EndScreensContent& content) {
    Platform::Canvas& canvas = MakeScreen(build, "ScoringScreen", 1);
    build.game.gameEndTableau = &canvas;
    Platform::GameObject& root = canvas.GetGameObject();
    UIScoringScreen& screen = root.AddComponent<UIScoringScreen>();
    // No image built here uses the halo picture, so its texture is asked for by name.
    Platform::AskTextures(std::array{screen.haloPicture});
    screen.tableauPoint = TableauPointTemplate();
    screen.morphRune = build.content.morphRune;

    // The head: whose score it is and the counting total.
    Platform::GameObject& head = Panel(root, "Head", Style::Margin, {492, 132});
    Platform::TextLabel& player = Style::MakeLabel(head, "PlayerNumber", "", Style::HeadingSize, {220, 48},
                                                   Style::Leather, true);
    Platform::Ui::Place(*player.Rect(), {0, 1}, {0, 1}, {0, 1}, {Style::Margin, -Style::Margin}, {220, 48});
    player.GetGameObject().AddComponent<UIActivePlayerNumber>();
    Platform::TextLabel& caption = Style::MakeLabel(head, "TotalCaption", "Total", Style::CaptionSize, {220, 24},
                                                    Style::MutedOnParchment);
    Platform::Ui::Place(*caption.Rect(), {0, 1}, {0, 1}, {0, 1}, {Style::Margin, -80}, {220, 24});
    Platform::TextLabel& total = Style::MakeLabel(head, "Total", "0", 64, {180, 96}, Style::Ink, true);
    Platform::Ui::Place(*total.Rect(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Style::Margin, 0}, {180, 96});
    Platform::GameObject& totalObject = total.GetGameObject();
    totalObject.AddComponent<Pellmont::UI::PlainTextComponent>();
    // The source is added when at least one of the sounds exists. With only one, the other pointer
    // in the scoreboard stays null; with neither, there is no source on this object at all.
    if (content.pointsUp || content.pointsDown)
        totalObject.AddComponent<Platform::AudioSource>().SetOutputGroup(MainMixer().FindGroup("Effects"));
    UITotalScoreboard& scoreboard = totalObject.AddComponent<UITotalScoreboard>();
    scoreboard.ScoringScreen = &screen;
    scoreboard.Speed = 8;
    scoreboard.pointsUp = content.pointsUp;
    scoreboard.pointsDown = content.pointsDown;
    screen.scoreboard = &scoreboard;

    // The category totals, two to a row in the order they are revealed.
    constexpr glm::vec2 box{230, 36};
    constexpr float column = 118;
    constexpr float row = 40;
    // Rounds up, so an odd last kind still gets a row: five kinds would need (5 + 1) / 2 = 3 rows.
    constexpr size_t rows = (Data::RevealOrder.size() + 1) / 2;
    // Starts one step below the head, whose height of 132 is repeated here: changing one without
    // the other opens a gap or makes the panels overlap.
    Platform::GameObject& totals = Panel(root, "Categories", Style::Margin + 132 + Style::Step, {492, rows * row + 16});
    for (size_t i = 0; i < Data::RevealOrder.size(); ++i) {
        const Constants::PointType type = Data::RevealOrder[i];
        // Even entries go left and odd ones right, with the rows centred on the panel's middle.
        // With three rows, entries 0, 2 and 4 sit at heights 40, 0 and -40. Boxes 230 wide centred
        // at 118 reach from 3 to 233 units off the middle, so the columns stay 6 apart.
        const glm::vec2 at{i % 2 == 0 ? -column : column, (rows - 1) * row / 2 - static_cast<float>(i / 2) * row};
        const std::string name = std::string(Data::PointKindRowOf(type).name) + "Score";
        Platform::TextLabel* label = nullptr;
        Pellmont::UI::GroupFader& fader = FadedLabel(totals, name.c_str(), box, at, &label);
        // The two lists are filled in step: an index names the same kind in both, and the order is
        // that of the reveal.
        screen.categories.push_back({type, label, &fader});
        screen.categorySlots.push_back(at);
    }

    // Continue leaves room on either side for the help on scoring, on a screen of any width.
    constexpr float beside = Style::Margin + Style::MinTouch + Style::Step;
    // This width holds at the design canvas only. The placement below anchors the button to both
    // sides with the same allowance, so on other screens it stretches or shrinks and the side gaps
    // stay.
    constexpr glm::vec2 nextSize{Style::Canvas.x - 2 * beside, Style::WideButton.y};
    Platform::Ui::ButtonParts next = Style::MakeButton(root, "ContinueButton", "Continue", true, nextSize);
    Platform::Ui::Place(*next.background.Rect(), {0, 0}, {1, 0}, {0.5f, 0}, {0, Style::Margin},
                        {-2 * beside, nextSize.y});
    next.button.Clicked().Add([] { Actions::GoOnAfterScoring(); });
    // The help button may be absent, and then Continue keeps its place. When present it is moved
    // to the lower left corner, where it fills the space kept free, one step short of Continue. It
    // is centred on Continue's height: 64 against 48, for example, would lift it by 8.
    if (Platform::Button* help = AddCornerHelpButton(build, root, "info_scoring", false)) {
        Platform::Ui::Place(*help->GetGameObject().GetComponent<Platform::UiRect>(), {0, 0}, {0, 0}, {0, 0},
                            {Style::Margin, Style::Margin + (nextSize.y - Style::MinTouch) / 2},
                            {Style::MinTouch, Style::MinTouch});
    }

    // The cards show between the panels and Continue; a tap there (not on Continue) ends the
    // reveal at once.
    screen.panelAbove = totals.GetComponent<Platform::UiRect>();
    // The free area for the cards is bounded by the categories panel above and Continue below. The
    // head needs no mention, as it lies higher than the categories.
    screen.panelBelow = next.background.Rect();
    screen.framingGap = Style::Step;
    root.AddComponent<UITableTap>().OnTap.Add(screen, &UIScoringScreen::SkipReveal);
    return screen;
}

Platform::GameObject& MakeRuneEntry(Platform::GameObject& parent, const Data::Item* morphRune) {
    Platform::Ui::ButtonParts parts = Style::MakeButton(parent, "RuneEntry", "", false, EntrySize);
    Platform::GameObject& object = parts.button.GetGameObject();
    Platform::Image& icon = Platform::Ui::CreateImage(object, "Icon", Color::White(), EntrySize * 0.75f);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    object.AddComponent<UISetMorphRuneButton>().morphRuneData = morphRune;
    return object;
}

// Must run after the scoring screen is built: the canvas is stored there, which is how the scoring
// screen can reach this one.
void BuildMorphRuneScreen(SceneBuild& build, UIScoringScreen& scoring) {
    Platform::Canvas& canvas = MakeScreen(build, "MorphRuneScreen", 1);
    scoring.morphRuneItemSelection = &canvas;
    Platform::GameObject& root = canvas.GetGameObject();
    UIMorphRuneScreen& screen = root.AddComponent<UIMorphRuneScreen>();
    screen.morphRuneItem = build.content.morphRune;

    Platform::GameObject& head = Panel(root, "Head", Style::Margin, {492, 96});
    Platform::TextLabel& title = Style::MakeLabel(head, "Title", "Morph rune", Style::HeadingSize, {260, 48},
                                                  Style::Leather, true, Platform::TextAlign::MiddleLeft);
    Platform::Ui::Place(*title.Rect(), {0, 1}, {0, 1}, {0, 1}, {Style::Margin, -12}, {260, 48});
    Platform::TextLabel& hint = Style::MakeLabel(head, "Hint", "Choose what it becomes", Style::CaptionSize,
                                                 {260, 24}, Style::MutedOnParchment, false,
                                                 Platform::TextAlign::MiddleLeft);
    Platform::Ui::Place(*hint.Rect(), {0, 1}, {0, 1}, {0, 1}, {Style::Margin, -60}, {260, 24});
    constexpr glm::vec2 doneSize{160, Style::MinTouch};
    Platform::Ui::ButtonParts done = Style::MakeButton(head, "DoneButton", "Done", true, doneSize);
    Platform::Ui::Place(*done.background.Rect(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-Style::Step, 0}, doneSize);
    done.button.Clicked().Add([] {
        // Goes back through the screens manager instead of hiding this canvas directly; without a
        // manager the press does nothing.
        if (UIScreensManager* screens = UIScreensManager::Instance()) screens->Back();
    });

    // Six to a row, room for eight rows: both sets hold fewer than fifty kinds of item.
    constexpr int columns = 6;
    // An entry is 72 wide, so a step of 80 leaves 8 units between neighbours. A change to
    // EntrySize has to be matched here.
    constexpr glm::vec2 step{80, 80};
    // The last column and row need no gap after them, hence the 8 taken off: 6 * 80 - 8 = 472 wide
    // and 8 * 80 - 8 = 632 high, plus the padding on each side. The padding is given back by the
    // fill below, so the entries get exactly that inner area.
    constexpr glm::vec2 listSize{columns * step.x - 8 + 2 * Style::Margin, 8 * step.y - 8 + 2 * Style::Margin};
    Platform::Image& listBack = Platform::Ui::CreateImage(root, "List", Color::White(), listSize,
                                                          Platform::Sprite::FromTexture(Style::PanelPicture));
    listBack.SetRaycastTarget(false);
    Style::PlaceFromBottom(*listBack.Rect(), Style::Margin, listSize);
    Platform::UiRect& list = Platform::Ui::CreateElement(listBack.GetGameObject(), "Entries", listSize);
    Platform::Ui::Fill(list, Style::Margin);
    screen.listParent = &list;
    screen.columns = columns;
    screen.cellStep = step;
    // The rune shows in the room between the title and the list, which is as tall as its rows.
    screen.listPanel = listBack.Rect();
    screen.listPadding = Style::Margin;
    screen.panelAbove = head.GetComponent<Platform::UiRect>();
    // The same rect as listPanel, so the lower bound of the rune's room moves with the list
    // whenever the list changes height.
    screen.panelBelow = listBack.Rect();
    screen.framingGap = Style::Step;
    const Data::Item* rune = build.content.morphRune;
    screen.listElement = &MakeRuneEntry(list.GetGameObject(), rune);
    // Captures the record's pointer and not the build, which is only a reference parameter of this
    // function. The written return type matters: a deduced one would drop the reference and try to
    // return the object by value.
    screen.makeListElement = [rune](Platform::GameObject& parent) -> Platform::GameObject& {
        return MakeRuneEntry(parent, rune);
    };
}

// The pieces are placed here for a full leaderboard. The listeners on onUpdateUI then adjust what
// depends on the finished game, each time that event is raised.
void BuildGameOverScreen(SceneBuild& build) {
    Platform::Canvas& canvas = MakeScreen(build, "GameOverScreen", 1);
    build.game.gameOverScreen = &canvas;
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    UIGameOverScreen& screen = root.AddComponent<UIGameOverScreen>();
    screen.questWinText = "Quest complete!";
    screen.questLoseText = "Quest failed!";

    Platform::Image& banner = Platform::Ui::CreateImage(root, "Banner", Color::White(), {492, 120},
                                                        Platform::Sprite::FromTexture(BannerPicture));
    banner.SetRaycastTarget(false);
    Style::PlaceFromTop(*banner.Rect(), 48, {492, 120});
    Platform::TextLabel& headline = Style::MakeLabel(banner.GetGameObject(), "MainText", "", Style::TitleSize,
                                                     {440, 72}, Style::Ink, true);
    // Between the banner's notches: its picture's rules run from 40 to 452 of its 492 units.
    Platform::Ui::Place(*headline.Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {412, 72});
    // A squire's full name and "wins!" run past the banner at the title size.
    Style::Fit(headline, Style::HeadingSize);
    screen.mainText = &headline;

    // The portraits side by side; a tie adds copies of the first.
    Platform::UiRect& portraits = Platform::Ui::CreateElement(root, "Portraits", {492, 168});
    // The upper part is stacked by fixed distances from the top: the banner covers 48 to 168, the
    // portraits 184 to 352, and the leaderboard starts at 364. A taller piece means moving those
    // under it.
    Style::PlaceFromTop(portraits, 184, {492, 168});
    auto& row = portraits.GetGameObject().AddComponent<Platform::HorizontalLayout>();
    row.SetSpacing(Style::Step);
    row.SetAlignment(Platform::ChildAlignment::MiddleCenter);
    Platform::Image& portrait = Platform::Ui::CreateImage(portraits.GetGameObject(), "SquireImage", Color::White(),
                                                          {144, 168});
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    screen.squireImage = &portrait;
    // The first entry is the same image as squireImage, not a copy, so a change through either
    // shows in both.
    screen.squireImages.emplace_back(&portrait);

    Platform::Image& badge = Platform::Ui::CreateImage(root, "Badge", Color::White(), {96, 96});
    badge.SetPreserveAspect(true);
    badge.SetRaycastTarget(false);
    // Hangs from the right edge with its top level with the portraits' top, at 184.
    Platform::Ui::Place(*badge.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Style::Margin, -184}, {96, 96});
    screen.badgeImage = &badge;

    // The leaderboard: a line per rank, as many as the most players a game takes; the panel
    // shrinks to the lines in use, and what was unlocked shows under it.
    constexpr int lines = 6;
    // This and boardTop are constants that the listener below reads without capturing. If either
    // became a run-time value, it would have to join the capture list.
    constexpr float lineHeight = 40;
    constexpr float boardTop = 364;
    Platform::GameObject& board = Panel(root, "Leaderboard", boardTop, {492, lines * lineHeight + 2 * Style::Margin});
    Platform::UiRect& column = Platform::Ui::CreateElement(board, "Lines", {444, lines * lineHeight});
    Platform::Ui::Fill(column, Style::Margin);
    auto& layout = column.GetGameObject().AddComponent<Platform::VerticalLayout>();
    layout.SetAlignment(Platform::ChildAlignment::UpperCenter);
    // The column sets the width of its lines but leaves their height alone. The listener counts on
    // that when it works out the panel's height as lines times 40.
    layout.SetControlChildSize(true, false);
    for (int i = 0; i < lines; ++i) {
        Platform::TextLabel& line = Style::MakeLabel(column.GetGameObject(), "Line" + std::to_string(i + 1), "",
                                                     Style::BodySize, {444, lineHeight}, Style::Ink, i == 0);
        screen.leaderboardText.emplace_back(&line);
    }

    // Side by side, so that both unlocks of one game take a single row.
    Platform::UiRect& unlocks = Platform::Ui::CreateElement(root, "Unlocks", {492, BannerSize.y});
    auto& unlockRow = unlocks.GetGameObject().AddComponent<Platform::HorizontalLayout>();
    unlockRow.SetSpacing(Style::Step);
    unlockRow.SetAlignment(Platform::ChildAlignment::MiddleCenter);
    // The banners keep their own size, so one alone is not stretched over the row.
    unlockRow.SetControlChildSize(false, false);
    UnlockBanner(unlocks.GetGameObject(), "ZizuBanner", Constants::UnlockType::Zizu, "Zizu joins the squires!");
    UnlockBanner(unlocks.GetGameObject(), "GlimmerfallBanner", Constants::UnlockType::Glimmerfall,
                 "Glimmerfall cards unlocked!");
    // The listener outlives this function, so it holds copies of these references and asks each
    // for its object when it runs. If any of the three is gone, it leaves the layout as it is.
    Platform::Ref<Platform::UiRect> boardRef(board.GetComponent<Platform::UiRect>());
    Platform::Ref<Platform::UiRect> unlocksRef(&unlocks);
    Platform::Ref<UIGameOverScreen> screenRef(&screen);
    screen.onUpdateUI.Add([boardRef, unlocksRef, screenRef] {
        Platform::UiRect* panel = boardRef.Get();
        Platform::UiRect* column = unlocksRef.Get();
        const UIGameOverScreen* results = screenRef.Get();
        if (!panel || !column || !results) return;
        int shown = 0;
        // Only lines whose own object is active count, so the screen must have switched the lines
        // on or off before this listener runs.
        for (const auto& line : results->leaderboardText) {
            if (const Platform::TextLabel* l = line.Get(); l && l->GetGameObject().ActiveSelf()) ++shown;
        }
        // With three lines shown the panel is 3 * 40 = 120 high plus its two margins; with none it
        // keeps the height of one line and does not collapse. The width stays as it was.
        const glm::vec2 size{panel->SizeDelta().x, std::max(shown, 1) * lineHeight + 2 * Style::Margin};
        Style::PlaceFromTop(*panel, boardTop, size);
        // One step under the shrunken panel, so the unlocks move up as the leaderboard gets
        // shorter.
        Style::PlaceFromTop(*column, boardTop + size.y + Style::Step, column->SizeDelta());
    });

    // The deal's number, and the same deal once more with the same players and decks.
    Platform::TextLabel& deal = Style::MakeLabel(root, "DealNumber", "", Style::BodySize, {492, 36},
                                                 Style::Parchment, true);
    // Counted up from the foot: the margin, two buttons and a step above each of them.
    Style::PlaceFromBottom(*deal.Rect(), Style::Margin + 2 * Style::WideButton.y + 2 * Style::Step, {492, 36});
    Platform::Ref<Platform::TextLabel> dealRef(&deal);
    screen.onUpdateUI.Add([dealRef] {
        Platform::TextLabel* label = dealRef.Get();
        const GameDeal* current = GameDeal::Instance();
        if (!label) return;
        // Both the deal holder and its current deal can be missing. The label is then hidden, so
        // it cannot show an old number, and the seed below is read only once both are known to
        // exist.
        const bool known = current && current->Current();
        label->GetGameObject().SetActive(known);
        if (known) label->SetText("Deal " + std::to_string(current->Current()->seed));
    });
    Platform::Ui::ButtonParts same = Style::MakeButton(root, "SameDealButton", "Same deal again");
    Style::PlaceFromBottom(*same.background.Rect(), Style::Margin + Style::WideButton.y + Style::Step, Style::WideButton);
    // Looks the deal up when pressed and not when built, so it replays whichever deal is current
    // by then; with no GameDeal the press does nothing.
    same.button.Clicked().Add([] {
        if (GameDeal* current = GameDeal::Instance()) current->PlayAgain();
    });

    Platform::Ui::ButtonParts again = Style::MakeButton(root, "RestartButton", "New game", true);
    Style::PlaceFromBottom(*again.background.Rect(), Style::Margin, Style::WideButton);
    // This button has no click listener added here, unlike the one above; its behaviour is left to
    // the component.
    again.button.GetGameObject().AddComponent<UIButtonRestart>();
}

}  // namespace

// Both sounds are optional: a missing record gives a null pointer, and the scoring screen is built
// with or without them.
EndScreensContent ResolveEndScreens(SceneRecords& records) {
    EndScreensContent content;
    content.pointsUp = records.Optional<Data::SharedAudioClip>("points_up");
    content.pointsDown = records.Optional<Data::SharedAudioClip>("points_down");
    return content;
}

void BuildEndScreens(SceneBuild& build, const EndScreensContent& content) {
    // Kept as a reference for the next call, which is why this order cannot be swapped. The
    // results screen depends on neither of the other two.
    UIScoringScreen& scoring = BuildScoringScreen(build, content);
    BuildMorphRuneScreen(build, scoring);
    BuildGameOverScreen(build);
}

}  // namespace Bagwright
