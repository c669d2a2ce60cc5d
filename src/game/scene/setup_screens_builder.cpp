#include "game/scene/setup_screens_builder.h"

#include "game/data/quest.h"
#include "game/flow/game_deal.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/save/saved_game_offer.h"
#include "game/scene/records_screen_builder.h"
#include "game/scene/saved_game_builder.h"
#include "game/scene/scene_style.h"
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
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

constexpr const char* TitleArt = "art/title/title_art.svg";
constexpr const char* BackArrowArt = "art/menu/back_arrow.svg";
constexpr const char* BaseDeckArt = "art/menu/deck_bagwright.svg";
constexpr const char* ExpansionDeckArt = "art/menu/deck_glimmerfall.svg";
constexpr const char* BothDecksArt = "art/menu/deck_both.svg";
constexpr const char* UnlockHint = "Beat a high score of 26 in single game mode to unlock.";
// What a tap on a locked choice says.
std::string LockedMessage() { return std::string("<b>Not yet unlocked</b>\n") + UnlockHint; }

template <class F>
void OnClick(Platform::Button& button, F f) {
    button.Clicked().Add(std::move(f));
}

// A column of controls that grows upward from its bottom edge as controls are added to it.
Platform::UiRect& MakeColumn(Platform::GameObject& parent, const char* name, float width) {
    Platform::UiRect& column = Platform::Ui::CreateElement(parent, name, {width, 0});
    Platform::VerticalLayout& layout = column.GetGameObject().AddComponent<Platform::VerticalLayout>();
    layout.SetSpacing(Style::Step * 2);
    layout.SetControlChildSize(false, false);
    layout.SetAlignment(Platform::ChildAlignment::UpperCenter);
    column.GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::Unconstrained,
                                                               Platform::FitMode::PreferredSize);
    return column;
}

// A setup screen: the backdrop, the back arrow and the heading.
Platform::GameObject& MenuScreen(SceneBuild& build, const char* name, const char* heading, int order = 1) {
    Platform::Canvas& canvas = MakeScreen(build, name, order);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);
    Platform::TextLabel& title = Style::MakeLabel(root, "Heading", heading, Style::HeadingSize, {348, 72},
                                                  Style::Gold, true);
    title.SetWrap(true);
    Style::Fit(title, Style::BodySize);
    Style::PlaceFromTop(*title.Rect(), Style::Margin, {348, 72});
    MakeBackArrow(build, root);
    return root;
}

Platform::TextLabel& Hint(Platform::GameObject& parent, const char* name, const char* text, glm::vec2 box) {
    Platform::TextLabel& hint = Style::MakeLabel(parent, name, text, Style::CaptionSize + 2, box, Style::Parchment);
    hint.SetWrap(true);
    return hint;
}

// ---- The title -------------------------------------------------------------------------------

Platform::Canvas& BuildTitleScreen(SceneBuild& build, Platform::Canvas& playerCount, Platform::Canvas& questList,
                                   Platform::Canvas& records, UIConfirmScreen& confirm) {
    Platform::Canvas& canvas = MakeScreen(build, "TitleScreen", 0);
    Platform::GameObject& root = canvas.GetGameObject();
    Style::Backdrop(root);

    Platform::TextLabel& name =
        Style::MakeLabel(root, "GameName", "Bagwright", 76, {500, 96}, Style::Gold, true);
    Style::PlaceFromTop(*name.Rect(), 96, {500, 96});
    Platform::TextLabel& motto = Style::MakeLabel(root, "Motto", "Pack it well. Bury it wisely.", Style::BodySize,
                                                  {492, 36}, Style::Parchment);
    Style::PlaceFromTop(*motto.Rect(), 196, {492, 36});

    Platform::Image& art = Platform::Ui::CreateImage(root, "TitleArt", Platform::Color::White(), {420, 380},
                                                     Platform::Sprite::FromTexture(TitleArt));
    art.SetPreserveAspect(true);
    art.SetRaycastTarget(false);
    Style::PlaceFromTop(*art.Rect(), 252, {420, 380});

    // A column, so more choices (a game to continue, the settings) fit above the two modes.
    Platform::UiRect& buttons = MakeColumn(root, "ModeButtons", Style::WideButton.x);
    Platform::Ui::Place(buttons, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 96}, {Style::WideButton.x, 0});
    // Until a first game is finished, the guided one comes first.
    Platform::Ui::ButtonParts learn = Style::MakeButton(buttons.GetGameObject(), "LearnButton", "Learn to play");
    UILearnToPlay& lesson = root.AddComponent<UILearnToPlay>();
    lesson.deal = build.content.coach.deal;
    lesson.button = &learn.background.GetGameObject();
    learn.background.GetGameObject().SetActive(false);
    Platform::Ref<UILearnToPlay> lessonRef(&lesson);
    OnClick(learn.button, [lessonRef] {
        if (UILearnToPlay* l = lessonRef.Get()) l->Begin();
    });
    Platform::Ui::ButtonParts single =
        Style::MakeButton(buttons.GetGameObject(), "SingleGameButton", "Single Game", true);
    lesson.face = &learn.background;
    lesson.ordinary = &single.background;
    lesson.mainPicture = Style::MainButtonPicture;
    lesson.plainPicture = Style::ButtonPicture;
    Platform::Ui::ButtonParts campaign = Style::MakeButton(buttons.GetGameObject(), "CampaignButton", "Campaign");

    UIGameOrCampaignScreen& modes = root.AddComponent<UIGameOrCampaignScreen>();
    modes.SinglePlayerNextScreen = &playerCount;
    modes.CampaignScreen = &questList;
    Platform::Ref<UIGameOrCampaignScreen> self(&modes);
    // A new game over a saved one asks first.
    SavedGameOffer& offer =
        AddSavedGameOffer(build, root, *art.Rect(), 96, 2 * Style::WideButton.y + 2 * Style::Step);
    offer.modes = &buttons;
    offer.modesBottom = 96;
    Platform::Ref<SavedGameOffer> saved(&offer);
    OnClick(single.button, [self, saved] {
        SavedGameOffer* o = saved.Get();
        auto start = [self] {
            if (UIGameOrCampaignScreen* m = self.Get()) m->SetSingleplayer();
        };
        o ? o->StartNewGame(start) : start();
    });
    OnClick(campaign.button, [self, saved] {
        SavedGameOffer* o = saved.Get();
        auto start = [self] {
            if (UIGameOrCampaignScreen* m = self.Get()) m->SetCampaign();
        };
        o ? o->StartNewGame(start) : start();
    });
    root.AddComponent<UIDealReplay>().confirm = &confirm;
    AddTitleButtons(build, root);
    // Midway between the help and the settings at the top, on a screen of any width.
    constexpr glm::vec2 recordsSize{160, Style::MinTouch};
    Platform::Ui::ButtonParts recordsButton = Style::MakeButton(root, "RecordsButton", "Records", false, recordsSize);
    Platform::Ui::Place(*recordsButton.background.Rect(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-44, -Style::Margin},
                        recordsSize);
    Platform::Ref<UIScreensManager> screens(&build.screens);
    Platform::Ref<Platform::Canvas> recordsRef(&records);
    OnClick(recordsButton.button, [screens, recordsRef] {
        UIScreensManager* s = screens.Get();
        if (s && recordsRef) s->ChangeScreen(*recordsRef.Get());
    });
    return canvas;
}

// ---- The ordinary game -----------------------------------------------------------------------

Platform::Canvas& BuildPlayerCountScreen(SceneBuild& build, Platform::Canvas& next) {
    Platform::GameObject& root = MenuScreen(build, "PlayerCountScreen", "How many players?");
    UIPlayerCountScreen& screen = root.AddComponent<UIPlayerCountScreen>();
    screen.NextScreen = &next;
    Platform::UiRect& column = MakeColumn(root, "CountButtons", Style::WideButton.x);
    Style::PlaceFromTop(column, 168, {Style::WideButton.x, 0});
    Platform::Ref<UIPlayerCountScreen> self(&screen);
    for (int count = 1; count <= 4; ++count) {
        const std::string text = count == 1 ? "1 Player" : std::to_string(count) + " Players";
        Platform::Ui::ButtonParts button =
            Style::MakeButton(column.GetGameObject(), "Players" + std::to_string(count) + "Button", text);
        OnClick(button.button, [self, count] {
            if (UIPlayerCountScreen* s = self.Get()) s->SetPlayerCount(count);
        });
    }
    Platform::TextLabel& hint =
        Hint(root, "PassAndPlayHint", "With more than one player, pass the device along at each turn.", {444, 56});
    Style::PlaceFromBottom(*hint.Rect(), 96, {444, 56});
    return *root.GetComponent<Platform::Canvas>();
}

// A deck choice: the set's picture beside its name.
Platform::Button& DeckButton(Platform::GameObject& parent, const char* name, const char* text, const char* picture) {
    Platform::Ui::ButtonParts parts = Style::MakeButton(parent, name, text, false, {Style::WideButton.x, 120});
    Platform::Ui::Place(*parts.label.Rect(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {60, 0}, {-144, 0});
    Platform::Image& image = Platform::Ui::CreateImage(parts.background.GetGameObject(), "Picture",
                                                       Platform::Color::White(), {96, 96},
                                                       Platform::Sprite::FromTexture(picture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Platform::Ui::Place(*image.Rect(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {96, 96});
    return parts.button;
}

Platform::Canvas& BuildDeckScreen(SceneBuild& build, Platform::Canvas& next) {
    Platform::GameObject& root = MenuScreen(build, "DeckSelectScreen", "Which cards?");
    UIDeckSelectionScreen& screen = root.AddComponent<UIDeckSelectionScreen>();
    screen.BagwrightDeck = build.content.baseDeck;
    screen.GlimmerfallDeck = build.content.expansionDeck;
    screen.NextScreen = &next;
    Platform::UiRect& column = MakeColumn(root, "DeckButtons", Style::WideButton.x);
    Style::PlaceFromTop(column, 144, {Style::WideButton.x, 0});
    Platform::Ref<UIDeckSelectionScreen> self(&screen);
    Platform::Button& base = DeckButton(column.GetGameObject(), "BagwrightDeckButton", "Bagwright", BaseDeckArt);
    Platform::Button& expansion =
        DeckButton(column.GetGameObject(), "GlimmerfallDeckButton", "Glimmerfall", ExpansionDeckArt);
    Platform::Button& combined = DeckButton(column.GetGameObject(), "CombinedDeckButton", "Both Sets", BothDecksArt);
    OnClick(base, [self] { if (auto* s = self.Get()) s->SetBagwright(); });
    OnClick(expansion, [self] { if (auto* s = self.Get()) s->SetGlimmerfall(); });
    OnClick(combined, [self] { if (auto* s = self.Get()) s->SetBoth(); });
    screen.bagwrightDeckButton = &base;
    screen.glimmerfallDeckButton = &expansion;
    screen.combinedDeckButton = &combined;
    UILockedChoice::AddTo(expansion, LockedMessage());
    UILockedChoice::AddTo(combined, LockedMessage());
    Platform::TextLabel& tip = Hint(root, "GlimmerfallUnlockTip", UnlockHint, {444, 56});
    Style::PlaceFromTop(*tip.Rect(), 588, {444, 56});
    screen.glimmerfallUnlockTip = &tip;
    return *root.GetComponent<Platform::Canvas>();
}

Platform::Canvas& BuildStackingScreen(SceneBuild& build, Platform::Canvas& confirm) {
    Platform::GameObject& root = MenuScreen(build, "StackingScreen", "How many squires?");
    UIStackingVariantScreen& screen = root.AddComponent<UIStackingVariantScreen>();
    screen.confirmScreen = &confirm;
    Platform::UiRect& column = MakeColumn(root, "VariantButtons", Style::WideButton.x);
    Style::PlaceFromTop(column, 168, {Style::WideButton.x, 0});
    Platform::Ref<UIStackingVariantScreen> self(&screen);
    Platform::Ui::ButtonParts single = Style::MakeButton(column.GetGameObject(), "SingleSquireButton", "One Squire");
    Platform::TextLabel& singleHint =
        Hint(column.GetGameObject(), "SingleSquireHint", "Each player recruits one squire.", {444, 32});
    Platform::Ui::ButtonParts stacking =
        Style::MakeButton(column.GetGameObject(), "StackingButton", "Two Squires");
    Platform::TextLabel& stackingHint = Hint(column.GetGameObject(), "StackingHint",
                                             "Each player recruits two: the first one's loot bonus and junk rule "
                                             "count, and both squires' pairs.",
                                             {444, 56});
    (void)singleHint;
    (void)stackingHint;
    OnClick(single.button, [self] { if (auto* s = self.Get()) s->SetSingleSquire(); });
    OnClick(stacking.button, [self] { if (auto* s = self.Get()) s->SetStackingVariant(); });
    screen.stackingButton = &stacking.button;
    UILockedChoice::AddTo(stacking.button, LockedMessage());
    Platform::TextLabel& locked = Hint(root, "StackingUnlockTip", UnlockHint, {444, 56});
    Style::PlaceFromTop(*locked.Rect(), 576, {444, 56});
    screen.stackingText = &locked;
    return *root.GetComponent<Platform::Canvas>();
}

Platform::GameObject& DeckPicture(Platform::GameObject& parent, const char* name, const char* picture) {
    Platform::Image& image = Platform::Ui::CreateImage(parent, name, Platform::Color::White(), {160, 160},
                                                       Platform::Sprite::FromTexture(picture));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Style::PlaceFromTop(*image.Rect(), 132, {160, 160});
    return image.GetGameObject();
}

Platform::Canvas& BuildConfirmScreen(SceneBuild& build) {
    // Drawn under the next screen, so its exit shows the game arriving.
    Platform::GameObject& root = MenuScreen(build, "ConfirmScreen", "Ready?", 0);
    UIConfirmScreen& screen = root.AddComponent<UIConfirmScreen>();
    screen.group = &root.AddComponent<Platform::UiGroup>();

    Platform::Image& panel = Platform::Ui::CreateImage(root, "Summary", Platform::Color::White(), {492, 520},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    Style::PlaceFromTop(*panel.Rect(), 120, {492, 520});
    Platform::GameObject& inside = panel.GetGameObject();
    Platform::TextLabel& players = Style::MakeLabel(inside, "PlayerCount", "", Style::HeadingSize, {444, 44},
                                                    Style::Ink, true);
    Style::PlaceFromTop(*players.Rect(), 36, {444, 44});
    Platform::TextLabel& variant = Style::MakeLabel(inside, "SquireVariant", "", Style::BodySize, {444, 32});
    Style::PlaceFromTop(*variant.Rect(), 84, {444, 32});
    screen.playerCount = &players;
    screen.squireStacking = &variant;
    screen.bagwright = &DeckPicture(inside, "BagwrightPicture", BaseDeckArt);
    screen.glimmerfall = &DeckPicture(inside, "GlimmerfallPicture", ExpansionDeckArt);
    screen.both = &DeckPicture(inside, "BothPicture", BothDecksArt);
    Platform::TextLabel& goal = Style::MakeLabel(inside, "HowToWin", "", Style::BodySize + 4, {444, 96}, Style::Ink,
                                                 true);
    goal.SetWrap(true);
    Style::Fit(goal);
    Style::PlaceFromTop(*goal.Rect(), 316, {444, 96});
    screen.howToWinText = &goal;

    Platform::Ui::ButtonParts start = Style::MakeButton(root, "StartButton", "Start", true);
    Style::PlaceFromBottom(*start.background.Rect(), 96, Style::WideButton);
    screen.startButton = &start.button;
    screen.startScreen = build.game.startTurnScreen;

    // The screen at rest, and its exit: a short fade.
    Platform::AnimationController& animator = root.AddComponent<Platform::AnimationController>();
    Platform::AnimationState shown;
    shown.name = UIConfirmScreen::ShownState;
    shown.clip = {"Shown", 0.01f, false, {Platform::AnimationTrack::Linear("", Platform::AnimatedProperty::Alpha,
                                                                           {{0, 1}, {0.01f, 1}})}};
    Platform::AnimationState exit;
    exit.name = UIConfirmScreen::ExitState;
    exit.clip = {"Exit", 0.25f, false, {Platform::AnimationTrack::Linear("", Platform::AnimatedProperty::Alpha,
                                                                         {{0, 1}, {0.25f, 0}})}};
    animator.AddState(std::move(shown));
    animator.AddState(std::move(exit));
    screen.animator = &animator;
    return *root.GetComponent<Platform::Canvas>();
}

// ---- The campaign ----------------------------------------------------------------------------

Platform::ObjectTemplate QuestRowTemplate(Platform::Canvas& questInfo) {
    Platform::Ref<Platform::Canvas> info(&questInfo);
    return {"QuestRow", [info](Platform::GameObject& row) {
                Platform::UiRect& rect = row.AddComponent<Platform::UiRect>();
                rect.SetSizeDelta({492, 112});
                Platform::Image& background = row.AddComponent<Platform::Image>(
                    Platform::Sprite::FromTexture(Style::ButtonPicture));
                Platform::Button& button = row.AddComponent<Platform::Button>();
                button.SetTargetGraphic(&background);
                Platform::ControlTints tints;
                tints.pressed = Style::ParchmentPressed;
                tints.disabled = Platform::Color{1, 1, 1, 0.6f};
                button.SetTints(tints);
                UIQuestOption& option = row.AddComponent<UIQuestOption>();
                option.button = &button;
                option.questInfoScreen = info;
                Platform::TextLabel& title = Style::MakeLabel(row, "Title", "", Style::BodySize, {372, 36}, Style::Ink,
                                                              true, Platform::TextAlign::MiddleLeft);
                Style::Fit(title);
                Style::PlaceAt(*title.Rect(), {20, 14}, {372, 36});
                Platform::TextLabel& description =
                    Style::MakeLabel(row, "Description", "", Style::CaptionSize + 2, {372, 48},
                                     Style::MutedOnParchment, false, Platform::TextAlign::UpperLeft);
                description.SetWrap(true);
                Style::Fit(description);
                Style::PlaceAt(*description.Rect(), {20, 52}, {372, 48});
                Platform::Image& badge = Platform::Ui::CreateImage(row, "Badge", Platform::Color::White(), {72, 72});
                badge.SetPreserveAspect(true);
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
    Platform::GameObject& root = MenuScreen(build, "QuestListScreen", "Campaign");
    AddCornerHelpButton(build, root, "info_quests", true);
    UIQuestSelectionScreen& screen = root.AddComponent<UIQuestSelectionScreen>();
    for (const Data::Quest* quest : content.quests) screen.Quests.emplace_back(quest);
    screen.combinedHighScoreQuest = content.combinedHighScoreQuest;
    screen.QuestMenuItem = QuestRowTemplate(questInfo);

    Platform::Ui::ScrollViewParts list = Platform::Ui::CreateScrollView(root, "QuestList", false, true, {492, 812}, 8);
    if (Platform::UiRect* rect = list.view.GetComponent<Platform::UiRect>())
        Platform::Ui::Place(*rect, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -124}, {508, 812});
    list.background.SetColor(Platform::Color{0, 0, 0, 0});
    if (Platform::ScrollBar* bar = list.verticalBar) {
        if (Platform::Image* track = bar->GetComponent<Platform::Image>()) track->SetColor(Style::Leather);
        if (Platform::UiRect* handle = bar->HandleRect())
            if (Platform::Image* knob = handle->GetComponent<Platform::Image>()) knob->SetColor(Style::Parchment);
    }
    list.view.SetMovement(Platform::ScrollMovement::Clamped);
    Platform::VerticalLayout& layout = list.content.GetGameObject().AddComponent<Platform::VerticalLayout>();
    layout.SetSpacing(Style::Step);
    layout.SetControlChildSize(false, false);
    layout.SetPadding({0, 0, 0, Style::Margin});
    list.content.GetGameObject().AddComponent<Platform::SizeFitter>(Platform::FitMode::Unconstrained,
                                                                     Platform::FitMode::PreferredSize);
    screen.ScrollParent = &list.content;
    return *root.GetComponent<Platform::Canvas>();
}

// A medal's row: its holder (shown with its condition) holds the picture and the condition.
Platform::Image& MedalRow(Platform::GameObject& column, const char* holderName, Platform::Ref<Platform::TextLabel>& condition) {
    Platform::UiRect& holder = Platform::Ui::CreateElement(column, holderName, {412, 64});
    Platform::HorizontalLayout& row = holder.GetGameObject().AddComponent<Platform::HorizontalLayout>();
    row.SetSpacing(Style::Step);
    row.SetControlChildSize(false, false);
    row.SetAlignment(Platform::ChildAlignment::MiddleLeft);
    Platform::Image& image = Platform::Ui::CreateImage(holder.GetGameObject(), "Medal", Platform::Color::White(),
                                                       {60, 60});
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    Platform::TextLabel& label = Style::MakeLabel(holder.GetGameObject(), "Condition", "", Style::CaptionSize + 2,
                                                  {340, 64}, Style::Ink, false, Platform::TextAlign::MiddleLeft);
    label.SetWrap(true);
    Style::Fit(label);
    condition = &label;
    return image;
}

Platform::Canvas& BuildQuestInfoScreen(SceneBuild& build) {
    Platform::GameObject& root = MenuScreen(build, "QuestInfoScreen", "");
    AddCornerHelpButton(build, root, "info_quests", true);
    UIQuestInfoScreen& screen = root.AddComponent<UIQuestInfoScreen>();
    screen.questTitle = root.Find("Heading")->GetComponent<Platform::TextLabel>();

    Platform::Image& panel = Platform::Ui::CreateImage(root, "Details", Platform::Color::White(), {492, 660},
                                                       Platform::Sprite::FromTexture(Style::PanelPicture));
    Style::PlaceFromTop(*panel.Rect(), 108, {492, 660});
    Platform::GameObject& inside = panel.GetGameObject();
    auto text = [&](const char* name, float size, float top, float height, Platform::Color color, bool bold) {
        Platform::TextLabel& label = Style::MakeLabel(inside, name, "", size, {412, height}, color, bold,
                                                      Platform::TextAlign::UpperLeft);
        label.SetWrap(true);
        Style::Fit(label);
        Style::PlaceAt(*label.Rect(), {40, top}, {412, height});
        return &label;
    };
    screen.flavorText = text("Flavor", Style::BodySize - 2, 36, 84, Style::MutedOnParchment, false);
    screen.howToWin = text("HowToWin", Style::BodySize - 2, 128, 84, Style::Ink, false);
    screen.questConditions = text("Conditions", Style::BodySize, 220, 32, Style::Ink, true);
    // The medals the quest has, one under the other.
    Platform::UiRect& medals = Platform::Ui::CreateElement(inside, "Medals", {412, 216});
    Style::PlaceAt(medals, {40, 264}, {412, 216});
    Platform::VerticalLayout& column = medals.GetGameObject().AddComponent<Platform::VerticalLayout>();
    column.SetSpacing(8);
    column.SetControlChildSize(false, false);
    screen.goldMedal = &MedalRow(medals.GetGameObject(), "GoldHolder", screen.goldMedalCondition);
    screen.silverMedal = &MedalRow(medals.GetGameObject(), "SilverHolder", screen.silverMedalCondition);
    screen.bronzeMedal = &MedalRow(medals.GetGameObject(), "BronzeHolder", screen.bronzeMedalCondition);

    Platform::TextLabel& bestCaption = Style::MakeLabel(inside, "BestCaption", "Your best", Style::CaptionSize + 2,
                                                        {160, 28}, Style::MutedOnParchment, true,
                                                        Platform::TextAlign::MiddleLeft);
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
    Style::PlaceAt(*badge.Rect(), {356, 500}, {96, 96});
    screen.currentBestNumber = &bestNumber;
    screen.currentBestDesc = &bestDesc;
    screen.currentBestBadge = &badge;

    Platform::Ui::ButtonParts start = Style::MakeButton(root, "StartQuestButton", "Start Quest", true);
    Style::PlaceFromBottom(*start.background.Rect(), 72, Style::WideButton);
    screen.startQuestButton = &start.button;
    return *root.GetComponent<Platform::Canvas>();
}

}  // namespace

void MakeBackArrow(SceneBuild& build, Platform::GameObject& screen) {
    Platform::Image& arrow = Platform::Ui::CreateImage(screen, "BackButton", Platform::Color::White(),
                                                       {Style::MinTouch, Style::MinTouch},
                                                       Platform::Sprite::FromTexture(BackArrowArt));
    Style::PlaceAt(*arrow.Rect(), {Style::Margin, Style::Margin}, {Style::MinTouch, Style::MinTouch});
    Platform::Button& button = arrow.GetGameObject().AddComponent<Platform::Button>();
    button.SetTargetGraphic(&arrow);
    Platform::ControlTints tints;
    tints.pressed = Style::ParchmentPressed;
    button.SetTints(tints);
    Platform::Ref<UIScreensManager> screens(&build.screens);
    button.Clicked().Add([screens] {
        if (UIScreensManager* s = screens.Get()) s->Back();
    });
}

SetupScreensContent ResolveSetupScreens(SceneRecords& records) {
    const SetupScreensNames names;
    SetupScreensContent content;
    for (const std::string& name : names.quests) {
        // A content set may hold fewer quests (the test content); the campaign is those it has.
        if (const Data::Quest* quest = records.Optional<Data::Quest>(name))
            content.quests.push_back(quest);
    }
    content.combinedHighScoreQuest = records.Optional<Data::Quest>(names.combinedHighScoreQuest);
    return content;
}

void BuildSetupScreens(SceneBuild& build, const SetupScreensContent& content) {
    Platform::Canvas& confirm = BuildConfirmScreen(build);
    Platform::Canvas& stacking = BuildStackingScreen(build, confirm);
    Platform::Canvas& decks = BuildDeckScreen(build, stacking);
    Platform::Canvas& playerCount = BuildPlayerCountScreen(build, decks);
    Platform::Canvas& questInfo = BuildQuestInfoScreen(build);
    Platform::Canvas& questList = BuildQuestListScreen(build, content, questInfo);
    Platform::Canvas& records = BuildRecordsScreens(build, content);
    Platform::Canvas& title = BuildTitleScreen(build, playerCount, questList, records,
                                               *confirm.GetGameObject().GetComponent<UIConfirmScreen>());
    title.SetEnabled(true);
    build.screens.StartCanvas = &title;
}

}  // namespace Bagwright
