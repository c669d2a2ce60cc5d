/*
 * Builds the screens that lead from the title into a game and links each to the one it opens.
 * BuildSetupScreens works backwards, because a screen takes its successor's canvas as an argument:
 * the ordinary game runs from title to player count, decks, squires and summary, the campaign from
 * title to quest list and quest details. Each builder lays out its widgets with a MenuLayout, adds
 * the screen's component and gives it pointers to the widgets it will drive. Taps reach those
 * components through a Ref that is tested first. ResolveSetupScreens has to run beforehand, since
 * the quest list is built from its result.
 */
#include "game/scene/setup_screens_builder.h"

#include "game/data/quest.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/save/saved_game_offer.h"
#include "game/scene/records_screen_builder.h"
#include "game/scene/saved_game_builder.h"
#include "game/scene/menu_layout.h"
#include "game/scene/scene_style.h"
#include "game/scene/screen_paths.h"
#include "game/scene/settings_builder.h"
#include "game/screens/ui_confirm_screen.h"
#include "game/screens/ui_deal_replay.h"
#include "game/screens/ui_deck_selection_screen.h"
#include "game/screens/ui_game_or_campaign_screen.h"
#include "game/screens/ui_learn_to_play.h"
#include "game/screens/ui_locked_choice.h"
#include "game/screens/ui_player_count_screen.h"
#include "game/screens/ui_quest_info_screen.h"
#include "game/screens/ui_quest_option.h"
#include "game/screens/ui_quest_selection_screen.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_stacking_variant_screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/animation_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/size_fitter.h"
#include "game/util/util.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* TitleArt = "art/title/title_art.svg";
constexpr const char* BaseDeckArt = "art/menu/deck_bagwright.svg";
constexpr const char* ExpansionDeckArt = "art/menu/deck_glimmerfall.svg";
constexpr const char* BothDecksArt = "art/menu/deck_both.svg";
// What a tap on a locked choice says.
std::string LockedMessage() { return "<b>Not yet unlocked</b>\n" + Util::UnlockHint(); }

template <class F>
void OnClick(Platform::Button& button, F f) {
    // The handler is moved into the button's listeners and outlives the builder that made it, so
    // it must capture by value, never a local by reference.
    button.Clicked().Add(std::move(f));
}

constexpr glm::vec2 TitleArtSize{420, 380};
constexpr float GameNameSize = 76;
// The height also sets the size of the picture inside, which DeckButton derives from it.
constexpr glm::vec2 DeckButtonSize{Style::WideButton.x, 120};
constexpr glm::vec2 DeckPictureSize{160, 160};
// The notes under the choices and the unlock tips.
constexpr float NoteSize = Style::CaptionSize + 2;

// ---- The title -------------------------------------------------------------------------------

Platform::Canvas& BuildTitleScreen(SceneBuild& build, Platform::Canvas& playerCount, Platform::Canvas& questList,
                                   Platform::Canvas& records, UIConfirmScreen& confirm) {
    // The screen takes the canvases it leads to as arguments, so the player count, quest list,
    // records and summary screens must exist before it.
    MenuLayout menu(build, Paths::Name(Paths::Title::Screen), 0);
    Platform::GameObject& root = menu.Root();
    // Under the row of corner buttons.
    Stack& body = menu.Body().Space(Style::MinTouch);
    body.Text("GameName", "Bagwright", GameNameSize, 1, Style::Gold, true, Style::ContentWidth);
    body.Gap(1).Text("Motto", "Pack it well. Bury it wisely.", Style::BodySize, 1, Style::Parchment, false,
              Style::ContentWidth);
    Platform::Image& art = body.Gap(2).Picture(Paths::Name(Paths::Title::Art), TitleArt, TitleArtSize);

    UIGameOrCampaignScreen& modes = root.AddComponent<UIGameOrCampaignScreen>();
    // The two ways on from the title: SetSingleplayer and SetCampaign, called by the buttons
    // below, have these canvases to go to.
    modes.SinglePlayerNextScreen = &playerCount;
    modes.CampaignScreen = &questList;
    Platform::Ref<UIGameOrCampaignScreen> self(&modes);
    UILearnToPlay& lesson = root.AddComponent<UILearnToPlay>();
    // May be null when the content has no guided deal; the button is built all the same and starts
    // hidden.
    lesson.deal = build.content.coach.deal;
    Platform::Ref<UILearnToPlay> lessonRef(&lesson);
    // The choices stand on the foot and grow upward as Continue and the guided game are offered;
    // the picture gives them room.
    SavedGameOffer* offer = nullptr;
    // The callback captures this function's locals by reference, which is sound only because
    // FootColumn runs it before returning. The tap handlers inside outlive the function and
    // therefore copy their Refs.
    menu.FootGap(6).FootColumn(Paths::Name(Paths::Title::Modes), [&](ButtonColumn& column) {
        offer = &AddSavedGameOffer(build, root, column);
        // Until a first game is finished, the guided one comes first.
        Platform::Ui::ButtonParts learn = column.Button(Paths::Name(Paths::Title::Learn), "Learn to play");
        lesson.button = &learn.background.GetGameObject();
        // Starts hidden, and the lesson component holds the object so that it can offer the button
        // later. Without this line the button would show before anything had decided on it.
        learn.background.GetGameObject().SetActive(false);
        OnClick(learn.button, [lessonRef] {
            if (UILearnToPlay* l = lessonRef.Get()) l->Begin();
        });
        // A new game over a saved one asks first.
        Platform::Ui::ButtonParts single = column.Button(Paths::Name(Paths::Title::SingleGame), "Single Game", true);
        // The guided game wears the gold until a first game is finished.
        lesson.face = &learn.background;
        // The lesson is given the backgrounds of both buttons and both pictures, so that the gold
        // can pass between Learn to play and Single Game. That is why these fields are set only
        // after the second button exists.
        lesson.ordinary = &single.background;
        lesson.mainPicture = Style::MainButtonPicture;
        lesson.plainPicture = Style::ButtonPicture;
        Platform::Ref<SavedGameOffer> saved(offer);
        OnClick(single.button, [self, saved] {
            SavedGameOffer* o = saved.Get();
            // The step into the next screen is packed as a function of its own, because
            // StartNewGame may have to ask the player first and call it later. It copies self for
            // that reason. If the offer is gone, the step is taken at once.
            auto start = [self] {
                if (UIGameOrCampaignScreen* m = self.Get()) m->SetSingleplayer();
            };
            o ? o->StartNewGame(start) : start();
        });
        // The campaign goes through the same question as the single game, since it would replace a
        // saved game too.
        OnClick(column.Button(Paths::Name(Paths::Title::Campaign), "Campaign").button, [self, saved] {
            SavedGameOffer* o = saved.Get();
            auto start = [self] {
                if (UIGameOrCampaignScreen* m = self.Get()) m->SetCampaign();
            };
            o ? o->StartNewGame(start) : start();
        });
    });
    // Set only here because the offer is made inside the FootColumn callback; before that the
    // pointer is null. The offer gets the picture's rect so it can make room for its own button.
    offer->art = art.Rect();
    // The replay is given the summary's component itself, not its canvas, which is why this
    // builder takes both kinds of argument.
    root.AddComponent<UIDealReplay>().confirm = &confirm;
    AddTitleButtons(build, root);
    // Midway between the help in the left corner and the settings in the right.
    constexpr float help = Style::Margin + Style::MinTouch, settings = Style::Margin + Style::CornerButton.x;
    Platform::Ui::ButtonParts recordsButton =
        Style::MakeButton(root, Paths::Name(Paths::Title::Records), "Records", false, Style::CornerButton);
    // The free space lies between `help` from the left and `settings` from the right, and its
    // middle is off the screen's middle by half their difference. Say the help ends 100 in and the
    // settings begin 200 in on a width of 600: the space runs from 100 to 400, its middle is 250,
    // and (100 - 200) / 2 = -50 from 300 gives the same.
    Style::PlaceFromTop(*recordsButton.background.Rect(), Style::Margin, Style::CornerButton, (help - settings) / 2);
    Platform::Ref<UIScreensManager> screens(&build.screens);
    Platform::Ref<Platform::Canvas> recordsRef(&records);
    OnClick(recordsButton.button, [screens, recordsRef] {
        UIScreensManager* s = screens.Get();
        if (s && recordsRef) s->ChangeScreen(*recordsRef.Get());
    });
    return menu.Canvas();
}

// ---- The ordinary game -----------------------------------------------------------------------

Platform::Canvas& BuildPlayerCountScreen(SceneBuild& build, Platform::Canvas& next) {
    MenuLayout menu(build, Paths::Name(Paths::PlayerCount::Screen));
    menu.Heading("How many players?");
    UIPlayerCountScreen& screen = menu.Root().AddComponent<UIPlayerCountScreen>();
    // Where the screen goes once a count is chosen. It must be set before the first tap, as
    // SetPlayerCount is all the buttons call.
    screen.NextScreen = &next;
    Platform::Ref<UIPlayerCountScreen> self(&screen);
    menu.Body().Gap(4).Column(Paths::Name(Paths::PlayerCount::Buttons), [&](ButtonColumn& column) {
        for (int count = 1; count <= 4; ++count) {
            const std::string text = count == 1 ? "1 Player" : std::to_string(count) + " Players";
            // count is copied into each handler, so the four buttons keep 1, 2, 3 and 4. A
            // reference would point at a loop variable that no longer exists.
            OnClick(column.Button(Paths::Name(Paths::PlayerCount::Players(count)), text).button, [self, count] {
                if (UIPlayerCountScreen* s = self.Get()) s->SetPlayerCount(count);
            });
        }
    });
    menu.FootGap(6).FootNote("PassAndPlayHint", "With more than one player, pass the device along at each turn.", 2);
    return menu.Canvas();
}

// A deck choice: the set's picture beside its name.
Platform::Button& DeckButton(ButtonColumn& column, std::string name, const char* text, const char* picture) {
    Platform::Ui::ButtonParts parts = column.Button(std::move(name), text, false, DeckButtonSize);
    // The picture is a square with one Step free above and below it in the 120-high button.
    const float side = DeckButtonSize.y - 2 * Style::Step;
    // The name takes the room right of the picture.
    const float left = Style::Step + side + 2 * Style::Step;
    // left comes to 120 + Step, since the picture's side is 120 - 2 * Step and three Steps are
    // added. The label is stretched over the button, narrowed by left + Step and moved right by
    // (left - Step) / 2 = 60, so it starts exactly at `left` and ends one Step before the right
    // edge.
    Platform::Ui::Place(*parts.label.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - Style::Step) / 2, 0},
                        {-(left + Style::Step), 0});
    Platform::Image& image = Platform::Ui::CreateImage(parts.background.GetGameObject(), "Picture",
                                                       Platform::Color::White(), {side, side},
                                                       Platform::Sprite::FromTexture(picture));
    image.SetPreserveAspect(true);
    // Taps on the picture have to reach the button beneath it.
    image.SetRaycastTarget(false);
    Platform::Ui::Place(*image.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {Style::Step, 0}, {side, side});
    return parts.button;
}

Platform::Canvas& BuildDeckScreen(SceneBuild& build, Platform::Canvas& next) {
    MenuLayout menu(build, Paths::Name(Paths::Decks::Screen));
    menu.Heading("Which cards?");
    UIDeckSelectionScreen& screen = menu.Root().AddComponent<UIDeckSelectionScreen>();
    // The screen holds the two deck records; there is none for both sets together, which has only
    // its own setter, SetBoth.
    screen.BagwrightDeck = build.content.baseDeck;
    screen.GlimmerfallDeck = build.content.expansionDeck;
    screen.NextScreen = &next;
    Platform::Ref<UIDeckSelectionScreen> self(&screen);
    menu.Body().Gap(4).Column(Paths::Name(Paths::Decks::Buttons), [&](ButtonColumn& column) {
        Platform::Button& base = DeckButton(column, Paths::Name(Paths::Decks::Base), "Bagwright", BaseDeckArt);
        Platform::Button& expansion = DeckButton(column, Paths::Name(Paths::Decks::Expansion), "Glimmerfall", ExpansionDeckArt);
        Platform::Button& combined = DeckButton(column, Paths::Name(Paths::Decks::Both), "Both Sets", BothDecksArt);
        OnClick(base, [self] { if (auto* s = self.Get()) s->SetBagwright(); });
        OnClick(expansion, [self] { if (auto* s = self.Get()) s->SetGlimmerfall(); });
        OnClick(combined, [self] { if (auto* s = self.Get()) s->SetBoth(); });
        // The component keeps all three buttons, so the addresses must be those of the buttons in
        // the column, not of copies.
        screen.bagwrightDeckButton = &base;
        screen.glimmerfallDeckButton = &expansion;
        screen.combinedDeckButton = &combined;
        // Only the choices that need the expansion get a lock; the base deck stays open to every
        // player.
        UILockedChoice::AddTo(expansion, LockedMessage());
        UILockedChoice::AddTo(combined, LockedMessage());
    });
    // Placed after the column, so the tip stands under the three choices. The component holds the
    // label and can show or hide it with the lock.
    screen.glimmerfallUnlockTip =
        &menu.Body().Gap(3).Text(Paths::Name(Paths::Decks::UnlockTip), Util::UnlockHint(), NoteSize, 2, Style::Parchment);
    return menu.Canvas();
}

Platform::Canvas& BuildStackingScreen(SceneBuild& build, Platform::Canvas& confirm) {
    MenuLayout menu(build, Paths::Name(Paths::Stacking::Screen));
    menu.Heading("How many squires?");
    UIStackingVariantScreen& screen = menu.Root().AddComponent<UIStackingVariantScreen>();
    // Takes the summary's canvas, the last stop of the ordinary game before the start.
    screen.confirmScreen = &confirm;
    Platform::Ref<UIStackingVariantScreen> self(&screen);
    menu.Body().Gap(4).Column(Paths::Name(Paths::Stacking::Buttons), [&](ButtonColumn& column) {
        OnClick(column.Button(Paths::Name(Paths::Stacking::Single), "One Squire").button,
                [self] { if (auto* s = self.Get()) s->SetSingleSquire(); });
        column.Note("SingleSquireHint", "Each player recruits one squire.", 1);
        Platform::Ui::ButtonParts stacking = column.Button(Paths::Name(Paths::Stacking::Two), "Two Squires");
        column.Note("StackingHint",
                    "Each player recruits two: the first one's loot bonus and junk rule count, and both squires' pairs.",
                    3);
        OnClick(stacking.button, [self] { if (auto* s = self.Get()) s->SetStackingVariant(); });
        // Only the second button is known to the component and given a lock; one squire is a
        // choice that needs no unlocking.
        screen.stackingButton = &stacking.button;
        UILockedChoice::AddTo(stacking.button, LockedMessage());
    });
    screen.stackingText = &menu.Body().Gap(3).Text(Paths::Name(Paths::Stacking::UnlockTip), Util::UnlockHint(), NoteSize, 2, Style::Parchment);
    return menu.Canvas();
}

Platform::Canvas& BuildConfirmScreen(SceneBuild& build) {
    // Drawn under the next screen, so its exit shows the game arriving.
    MenuLayout menu(build, Paths::Name(Paths::Summary::Screen), 0);
    menu.Heading("Ready?");
    Platform::GameObject& root = menu.Root();
    UIConfirmScreen& screen = root.AddComponent<UIConfirmScreen>();
    // The group carries the opacity of the whole screen, so the exit can fade every widget
    // together instead of one by one.
    screen.group = &root.AddComponent<Platform::UiGroup>();

    menu.Body().Gap(2).Panel(Paths::Name(Paths::Summary::Panel), [&](Stack& summary) {
        // The texts of the summary are built empty. The component fills them from the choices made
        // on the screens before, so a new line needs both a label here and a field there.
        screen.playerCount = &summary.Text(Paths::Name(Paths::Summary::Players), "", Style::HeadingSize, 1, Style::Ink, true);
        screen.squireStacking = &summary.Text(Paths::Name(Paths::Summary::Variant), "", Style::BodySize);
        summary.Gap(2);
        // The three pictures share one place; the screen shows the chosen one.
        Stack place = summary;
        screen.bagwright = &summary.Picture(Paths::Name(Paths::Summary::BasePicture), BaseDeckArt, DeckPictureSize).GetGameObject();
        screen.glimmerfall = &Stack(place).Picture(Paths::Name(Paths::Summary::ExpansionPicture), ExpansionDeckArt, DeckPictureSize).GetGameObject();
        screen.both = &Stack(place).Picture(Paths::Name(Paths::Summary::BothPicture), BothDecksArt, DeckPictureSize).GetGameObject();
        Platform::TextLabel& goal = summary.Gap(2).Text(Paths::Name(Paths::Summary::HowToWin), "", Style::BodySize + 4, 2, Style::Ink, true);
        Style::Fit(goal);
        screen.howToWinText = &goal;
    });

    Platform::Ui::ButtonParts start = menu.FootGap(6).FootButton(Paths::Name(Paths::Summary::Start), "Start", true);
    screen.startButton = &start.button;
    // Read while the summary is built, so the start-turn screen has to be in build.game by then.
    screen.startScreen = build.game.startTurnScreen;

    // The screen at rest, and its exit: a short fade.
    Platform::AnimationController& animator = root.AddComponent<Platform::AnimationController>();
    Platform::AnimationState shown;
    // The names come from UIConfirmScreen, which plays the states by them; a state under another
    // name would not be found.
    shown.name = UIConfirmScreen::ShownState;
    shown.clip = {"Shown", 0.01f, false, {Platform::AnimationTrack::Linear("", Platform::AnimatedProperty::Alpha,
                                                                           {{0, 1}, {0.01f, 1}})}};
    Platform::AnimationState exit;
    exit.name = UIConfirmScreen::ExitState;
    // Opacity falls in a straight line from 1 to 0 over a quarter of a second: at 0.125 s it is
    // 0.5. The clip does not loop, so the screen stays faded out at the end.
    exit.clip = {"Exit", 0.25f, false, {Platform::AnimationTrack::Linear("", Platform::AnimatedProperty::Alpha,
                                                                         {{0, 1}, {0.25f, 0}})}};
    animator.AddState(std::move(shown));
    animator.AddState(std::move(exit));
    screen.animator = &animator;
    return menu.Canvas();
}

// ---- The campaign ----------------------------------------------------------------------------

// A quest row's texts run from its left edge to its badge, however wide the row is.
void PlaceInRow(Platform::UiRect& rect, float top, float height) {
    // The right side holds 16 of margin, the 72-wide badge and 20 of gap, 108 in all. In a row 492
    // wide the texts get 492 - 128 = 364 and end at 384, 20 short of the badge, which begins at
    // 404. These figures repeat the badge's size and offset in QuestRowTemplate and must change
    // with them.
    constexpr float left = 20, right = 16 + 72 + 20;
    Platform::Ui::Place(rect, {0, 1}, {1, 1}, {0, 1}, {left, -top}, {-(left + right), height});
}

Platform::ObjectTemplate QuestRowTemplate(Platform::Canvas& questInfo) {
    // The builder function below runs when rows are made, after this call has returned, so it
    // copies a Ref and not the reference it was given.
    Platform::Ref<Platform::Canvas> info(&questInfo);
    return {"QuestRow", [info](Platform::GameObject& row) {
                Platform::UiRect& rect = row.AddComponent<Platform::UiRect>();
                // Heights are fixed: the title takes 14 to 50, the description 52 to 100, inside
                // the 112 of the row. The width is only a start, since the list's layout stretches
                // the rows.
                rect.SetSizeDelta({492, 112});
                Platform::Image& background = row.AddComponent<Platform::Image>(
                    Platform::Sprite::FromTexture(Style::ButtonPicture));
                Platform::Button& button = row.AddComponent<Platform::Button>();
                button.SetTargetGraphic(&background);
                Platform::ControlTints tints;
                tints.pressed = Style::ParchmentPressed;
                // A disabled row stays readable, only paler.
                tints.disabled = Platform::Color{1, 1, 1, 0.6f};
                button.SetTints(tints);
                UIQuestOption& option = row.AddComponent<UIQuestOption>();
                option.button = &button;
                // Each row leads to the one shared details screen, which is why that screen is
                // built before the list.
                option.questInfoScreen = info;
                Platform::TextLabel& title = Style::MakeLabel(row, "Title", "", Style::BodySize, {372, 36}, Style::Ink,
                                                              true, Platform::TextAlign::MiddleLeft);
                Style::Fit(title);
                PlaceInRow(*title.Rect(), 14, 36);
                Platform::TextLabel& description =
                    Style::MakeLabel(row, "Description", "", Style::CaptionSize + 2, {372, 48},
                                     Style::MutedOnParchment, false, Platform::TextAlign::UpperLeft);
                description.SetWrap(true);
                Style::Fit(description);
                PlaceInRow(*description.Rect(), 52, 48);
                Platform::Image& badge = Platform::Ui::CreateImage(row, "Badge", Platform::Color::White(), {72, 72});
                badge.SetPreserveAspect(true);
                // The badge lies over the button's right end and must not catch the tap meant for
                // the row.
                badge.SetRaycastTarget(false);
                Platform::Ui::Place(*badge.Rect(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {72, 72});
                option.title = &title;
                option.description = &description;
                option.badge = &badge;
                // Last, so that it lies over the texts.
                UILockedChoice::AddTo(button, LockedMessage());
            }};
}

Platform::Canvas& BuildQuestListScreen(SceneBuild& build, const SetupScreensContent& content,
                                       Platform::Canvas& questInfo) {
    MenuLayout menu(build, "QuestListScreen");
    menu.Heading("Campaign");
    Platform::GameObject& root = menu.Root();
    AddCornerHelpButton(build, root, "info_quests", true);
    UIQuestSelectionScreen& screen = root.AddComponent<UIQuestSelectionScreen>();
    // The rows appear in the order of content.quests, which follows the names list in
    // ResolveSetupScreens.
    for (const Data::Quest* quest : content.quests) screen.Quests.emplace_back(quest);
    // Null when the content lacks this quest, because it is resolved as optional.
    screen.combinedHighScoreQuest = content.combinedHighScoreQuest;
    screen.QuestMenuItem = QuestRowTemplate(questInfo);

    // The rows take the content's width, the bar stands beside them, and the list runs down to
    // the bottom margin on a screen of any height.
    constexpr float bar = Style::Step * 2 / 3;
    Platform::Ui::ScrollViewParts list =
        Platform::Ui::CreateScrollView(root, "QuestList", false, true, {Style::ContentWidth, Style::Canvas.y}, bar);
    // Rest gives the list the height left under the heading, so it has to come after everything
    // that stands above the list. The bar's width is passed along because it adds to the width of
    // the rows.
    if (Platform::UiRect* rect = list.view.GetComponent<Platform::UiRect>())
        menu.Body().Gap(2).Rest(*rect, bar);
    // Fully transparent, so the menu's own background shows between the rows.
    list.background.SetColor(Platform::Color{0, 0, 0, 0});
    // Inside this block `bar` is the scroll bar and hides the width of the same name; the padding
    // further down uses the width again.
    if (Platform::ScrollBar* bar = list.verticalBar) {
        if (Platform::Image* track = bar->GetComponent<Platform::Image>()) track->SetColor(Style::Leather);
        if (Platform::UiRect* handle = bar->HandleRect())
            if (Platform::Image* knob = handle->GetComponent<Platform::Image>()) knob->SetColor(Style::Parchment);
    }
    // The list stops at its ends instead of being pulled past them.
    list.view.SetMovement(Platform::ScrollMovement::Clamped);
    Platform::VerticalLayout& layout = list.content.GetGameObject().AddComponent<Platform::VerticalLayout>();
    layout.SetSpacing(Style::Step);
    // The rows take the list's width, on a screen of any shape.
    layout.SetControlChildSize(true, false);
    // Width is handed to the layout and height is not: each row fills the list across and keeps
    // its own 112.
    layout.SetForceExpand(true, false);
    // The 2 * bar keeps the rows clear of the scroll bar, and the Margin leaves free space after
    // the last row.
    layout.SetPadding({0, 2 * bar, 0, Style::Margin});
    // Lets the content grow as high as its rows need while leaving the width alone. Without it the
    // content would keep its first height and the list could not scroll to rows added later.
    list.content.GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::Unconstrained,
                                                                     Platform::FitMode::PreferredSize);
    screen.ScrollParent = &list.content;
    return menu.Canvas();
}

// A medal's row: its holder (shown with its condition) holds the picture and the condition.
Platform::Image& MedalRow(Platform::GameObject& column, const char* holderName, Platform::Ref<Platform::TextLabel>& condition) {
    constexpr float medal = 60, height = 64;
    // Picture and condition share one holder, so hiding the holder removes the whole row and the
    // column closes the gap.
    Platform::UiRect& holder = Platform::Ui::CreateElement(column, holderName, {412, height});
    Platform::Image& image = Platform::Ui::CreateImage(holder.GetGameObject(), "Medal", Platform::Color::White(),
                                                       {medal, medal});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Platform::Ui::Place(*image.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {medal, medal});
    // The condition takes the rest of the row, however wide the panel is.
    Platform::TextLabel& label = Style::MakeLabel(holder.GetGameObject(), "Condition", "", Style::CaptionSize + 2,
                                                  {340, height}, Style::Ink, false, Platform::TextAlign::MiddleLeft);
    // The label begins after the 60 of the medal plus one Step and loses the same amount in width,
    // so it ends at the holder's right edge.
    Platform::Ui::Place(*label.Rect(), {0, 0}, {1, 1}, {0, 0.5f}, {medal + Style::Step, 0}, {-(medal + Style::Step), 0});
    label.SetWrap(true);
    Style::Fit(label);
    // Handed back through the parameter, since the return value is the picture; the caller stores
    // both in the screen.
    condition = &label;
    return image;
}

// The quest's details stand this far in from the panel's sides.
constexpr float Inset = 40;

// Across the panel less its insets, however wide it is; `top` below its top edge.
void Across(Platform::UiRect& rect, float top, float height) {
    // Stretched between the panel's top corners: starting at Inset and losing twice that in width
    // leaves 40 free on both sides. A panel 492 wide gives 412, the width the labels are created
    // with.
    Platform::Ui::Place(rect, {0, 1}, {1, 1}, {0, 1}, {Inset, -top}, {-2 * Inset, height});
}

Platform::Canvas& BuildQuestInfoScreen(SceneBuild& build) {
    MenuLayout menu(build, "QuestInfoScreen");
    Platform::GameObject& root = menu.Root();
    UIQuestInfoScreen& screen = root.AddComponent<UIQuestInfoScreen>();
    // The heading starts empty and serves as the quest's title, so the screen can be used for
    // whichever quest was tapped.
    screen.questTitle = &menu.Heading("");
    AddCornerHelpButton(build, root, "info_quests", true);

    // The details are placed by hand within a fixed height of 660: flavor from 36 to 120, the goal
    // from 128 to 212, the conditions' heading from 220 to 252, the medals from 264 to 480, the
    // player's best below. Making one block higher means moving those beneath it.
    Platform::Image& panel = menu.Body().Gap(1).Panel("Details", 660);
    Platform::GameObject& inside = panel.GetGameObject();
    // Shared by the three texts that run across the panel; each differs in font, place and color
    // alone. It returns the label's address for the screen's fields.
    auto text = [&](const char* name, float size, float top, float height, Platform::Color color, bool bold) {
        Platform::TextLabel& label = Style::MakeLabel(inside, name, "", size, {412, height}, color, bold,
                                                      Platform::TextAlign::UpperLeft);
        label.SetWrap(true);
        Style::Fit(label);
        Across(*label.Rect(), top, height);
        return &label;
    };
    screen.flavorText = text("Flavor", Style::BodySize - 2, 36, 84, Style::MutedOnParchment, false);
    screen.howToWin = text("HowToWin", Style::BodySize - 2, 128, 84, Style::Ink, false);
    screen.questConditions = text("Conditions", Style::BodySize, 220, 32, Style::Ink, true);
    // The medals the quest has, one under the other.
    Platform::UiRect& medals = Platform::Ui::CreateElement(inside, "Medals", {412, 216});
    Across(medals, 264, 216);
    Platform::VerticalLayout& column = medals.GetGameObject().AddComponent<Platform::VerticalLayout>();
    // Three rows of 64 and two gaps of 8 make 208, which fits the 216 of the element. A fourth row
    // would run into the best result below.
    column.SetSpacing(8);
    column.SetControlChildSize(true, false);
    column.SetForceExpand(true, false);
    // Each call fills two fields: the picture from the return value and the condition through the
    // last argument. The rows stand in the order of these calls, gold on top.
    screen.goldMedal = &MedalRow(medals.GetGameObject(), "GoldHolder", screen.goldMedalCondition);
    screen.silverMedal = &MedalRow(medals.GetGameObject(), "SilverHolder", screen.silverMedalCondition);
    screen.bronzeMedal = &MedalRow(medals.GetGameObject(), "BronzeHolder", screen.bronzeMedalCondition);

    Platform::TextLabel& bestCaption = Style::MakeLabel(inside, "BestCaption", "Your best", Style::CaptionSize + 2,
                                                        {160, 28}, Style::MutedOnParchment, true,
                                                        Platform::TextAlign::MiddleLeft);
    // Starts at 40, in line with the inset of the texts above, and ends at 520, just before the
    // number at 524. The number is 160 wide, so its description begins at 200.
    Style::PlaceAt(*bestCaption.Rect(), {40, 492}, {160, 28});
    Platform::TextLabel& bestNumber = Style::MakeLabel(inside, "BestNumber", "", Style::TitleSize, {160, 64},
                                                       Style::Ink, true, Platform::TextAlign::MiddleLeft);
    Style::PlaceAt(*bestNumber.Rect(), {40, 524}, {160, 64});
    Platform::TextLabel& bestDesc = Style::MakeLabel(inside, "BestDescription", "", Style::BodySize, {160, 64},
                                                     Style::Ink, false, Platform::TextAlign::MiddleLeft);
    Style::PlaceAt(*bestDesc.Rect(), {200, 524}, {160, 64});
    Platform::Image& badge = Platform::Ui::CreateImage(inside, "BestBadge", Platform::Color::White(), {96, 96});
    badge.SetPreserveAspect(true);
    badge.SetRaycastTarget(false);
    // In the far corner, however wide the panel is.
    Platform::Ui::Place(*badge.Rect(), {1, 1}, {1, 1}, {1, 1}, {-Inset, -500}, {96, 96});
    screen.currentBestNumber = &bestNumber;
    screen.currentBestDesc = &bestDesc;
    screen.currentBestBadge = &badge;

    // The button is handed to the component without a click handler here; what a tap does is left
    // to the screen.
    screen.startQuestButton = &menu.FootGap(4).FootButton("StartQuestButton", "Start Quest", true).button;
    return menu.Canvas();
}

}  // namespace

SetupScreensContent ResolveSetupScreens(SceneRecords& records) {
    const SetupScreensNames names;
    SetupScreensContent content;
    // The order of the names is kept and a quest that is absent leaves no gap, so the list holds
    // no null entries.
    for (const std::string& name : names.quests) {
        // A content set may hold fewer quests (the test content); the campaign is those it has.
        if (const Data::Quest* quest = records.Optional<Data::Quest>(name))
            content.quests.push_back(quest);
    }
    content.combinedHighScoreQuest = records.Optional<Data::Quest>(names.combinedHighScoreQuest);
    return content;
}

void BuildSetupScreens(SceneBuild& build, const SetupScreensContent& content) {
    // From here on the order is fixed by the arguments: each canvas must exist before the screen
    // that opens it. A new screen goes in before the one leading to it.
    Platform::Canvas& confirm = BuildConfirmScreen(build);
    Platform::Canvas& stacking = BuildStackingScreen(build, confirm);
    Platform::Canvas& decks = BuildDeckScreen(build, stacking);
    Platform::Canvas& playerCount = BuildPlayerCountScreen(build, decks);
    Platform::Canvas& questInfo = BuildQuestInfoScreen(build);
    Platform::Canvas& questList = BuildQuestListScreen(build, content, questInfo);
    Platform::Canvas& records = BuildRecordsScreens(build, content);
    // The summary's component is fetched from its canvas and dereferenced unchecked, which relies
    // on BuildConfirmScreen having added it to that screen's root.
    Platform::Canvas& title = BuildTitleScreen(build, playerCount, questList, records,
                                               *confirm.GetGameObject().GetComponent<UIConfirmScreen>());
    // The title is the screen to begin with, so it is switched on here and also recorded as
    // StartCanvas for the screens manager.
    title.SetEnabled(true);
    build.screens.StartCanvas = &title;
}

}  // namespace Bagwright
