/*
 * Resolves the settings records, builds the two panels, the music player and the click sounds from
 * them, and lends other screens their settings and help buttons. ResolveSettings fills a
 * SettingsContent, which BuildSettings hands to its steps; the click sounds come last because that
 * step walks over the buttons already in the scene. Buttons made for other screens read the same
 * records through build.content.settings, so those must be filled before such screens are built.
 * The mixer and the pool settings sit in the asset registry under fixed names, where later calls
 * find them again.
 */
#include "game/scene/settings_builder.h"

#include <memory>

#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_manager_settings.h"
#include "framework/core/disable_in_release.h"
#include "framework/presentation/reduce_motion.h"
#include "game/audio/audio_manager.h"
#include "game/data/constants.h"
#include "game/data/guided_deal.h"
#include "game/data/info.h"
#include "game/data/shared_audio_clip.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/scene/menu_layout.h"
#include "game/scene/scene_style.h"
#include "game/screens/ui_add_card_button.h"
#include "game/screens/ui_button_sfx.h"
#include "game/screens/ui_help_pages.h"
#include "game/screens/ui_learn_to_play.h"
#include "game/screens/ui_setting_toggle.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_settings.h"
#include "game/tableau/placement_hints.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_rect.h"

namespace Bagwright {
namespace {

namespace Mix = Constants::Audio::MainMixer;
constexpr const char* MixerName = "MainMixer";
constexpr const char* PoolSettingsName = "SoundPools";
constexpr glm::vec2 ToggleSize{360, 72};
constexpr const char* SettingsIcon = "art/ui/icon_settings.svg";

// Turns a missing record into a null clip, so BuildAudio can pass on a field of SettingsContent
// without checking it first.
Platform::AudioClip* ClipOf(const Data::SharedAudioClip* record) {
    return record ? record->Audio() : nullptr;
}

/// The pools of the framework's sound service, for effects played without a source of their own.
const Pellmont::Audio::AudioManagerSettings& PoolSettings() {
    using Pellmont::Audio::AudioManagerSettings;
    // The registry is asked first, so a later scene build gets the settings that an earlier one
    // registered. The name set below has to be the one searched for here, or each build would
    // register another copy.
    if (auto* found = Platform::AssetRegistry::Find<AudioManagerSettings>(PoolSettingsName))
        return *found;
    auto settings = std::make_unique<AudioManagerSettings>();
    settings->SetName(PoolSettingsName);
    // MainMixer makes the mixer if nothing has asked for it yet, so this works whichever of the
    // two is wanted first.
    settings->Mixer = &MainMixer();
    settings->Pools = {{"ui", 4}, {"effects", 8}};
    return Platform::AssetRegistry::Add(std::move(settings));
}

// Two classes named AudioManager meet here. The unqualified one is the game's, added to the
// scene's Audio object with the music source and the clips; Pellmont::Audio::AudioManager is the
// framework's, reached through Instance and given the pool settings. Without a framework instance
// the pools are skipped and the music is still set up.
void BuildAudio(SceneBuild& build, const SettingsContent& content) {
    Platform::AudioMixer& mixer = MainMixer();
    Platform::GameObject& object = build.scene.CreateObject("Audio");
    Platform::AudioSource& music = object.AddComponent<Platform::AudioSource>();
    // The group is found by name, so this text must match the one MainMixer gives to AddGroup.
    music.SetOutputGroup(mixer.FindGroup("Music"));
    music.SetLoop(true);
    AudioManager& audio = object.AddComponent<AudioManager>();
    audio.audioSource = &music;
    audio.menuMusic = ClipOf(content.menuMusic);
    audio.gameplayMusic = ClipOf(content.gameplayMusic);
    audio.gameplayMusicGlimmerfall = ClipOf(content.gameplayMusicGlimmerfall);
    audio.gameoverMusic = ClipOf(content.gameoverMusic);
    audio.victoryChime = ClipOf(content.victoryChime);
    audio.mixer = &mixer;
    if (Pellmont::Audio::AudioManager* pools = Pellmont::Audio::AudioManager::Instance())
        pools->Initialize(PoolSettings());
}

// A switch a gap under what the stack holds.
Platform::Toggle& MakeSwitch(Stack& stack, const char* name, const char* text) {
    // The toggle is created under the stack's parent and then placed by Add, so the order of the
    // MakeSwitch calls is the order down the panel.
    Platform::Ui::ToggleParts parts = Platform::Ui::CreateToggle(stack.Parent(), name, text, ToggleSize);
    parts.label.SetFontSize(Style::HeadingSize);
    parts.label.SetColor(Style::Ink);
    stack.Gap(1).Add(*parts.toggle.GetGameObject().GetComponent<Platform::UiRect>(), ToggleSize);
    return parts.toggle;
}

void BuildSettingsPanel(SceneBuild& build) {
    MenuLayout menu(build, "SettingsPanel", 21, Style::PanelPicture);
    Platform::GameObject& root = menu.Root();
    // The switches from the top, the buttons from the bottom: both fit the shortest view, a
    // tablet's.
    menu.Title("Settings", 8);
    Stack& body = menu.Body().Gap(2);
    UISettings& settings = root.AddComponent<UISettings>();
    // Sound and music are handed to UISettings as pointers. The two switches after them are not:
    // each carries a UISettingToggle bound to a getter and a setter, so a further switch of that
    // kind needs no new field in UISettings.
    settings.sound = &MakeSwitch(body, "SoundToggle", "Sound");
    settings.music = &MakeSwitch(body, "MusicToggle", "Music");
    MakeSwitch(body, "HintsToggle", "Hints")
        .GetGameObject()
        .AddComponent<UISettingToggle>()
        .Bind(&PlacementHints::Wanted, &PlacementHints::SetWanted);
    using Pellmont::Animation::ReduceMotion;
    MakeSwitch(body, "ReduceMotionToggle", "Reduce motion")
        .GetGameObject()
        .AddComponent<UISettingToggle>()
        .Bind(&ReduceMotion::On, &ReduceMotion::Set);
    menu.FootGap(4);
    Platform::Ui::ButtonParts done = menu.FootButton("DoneButton", "Done", true);
    // Only while a game is in play: it stays saved, and the title's Continue brings it back.
    Platform::Ui::ButtonParts title = menu.FootButton("BackToTitleButton", "Back to title");
    // UISettings gets the object that carries the button's background, not the Button component,
    // so the picture goes with it when the button is shown or hidden.
    settings.backToTitle = &title.background.GetGameObject();
    // Both handlers copy this Ref and ask it for the panel at each tap, doing nothing when it
    // yields null.
    Platform::Ref<UISettings> panel(&settings);
    title.button.Clicked().Add([panel] {
        if (UISettings* s = panel.Get()) s->BackToTitle();
    });
    done.button.Clicked().Add([panel] {
        if (UISettings* s = panel.Get()) s->Hide();
    });
}

void BuildInfoPanel(SceneBuild& build, const SettingsContent& content) {
    Platform::Canvas& info = MakeScreen(build, "InfoModal", 20);
    Platform::GameObject& root = info.GetGameObject();
    Style::Backdrop(root, Style::PanelPicture);
    build.screens.InfoModal = &info;
    Platform::GameObject& textObject = build.scene.CreateObject("InfoText", &root);
    Platform::UiRect& textRect = textObject.AddComponent<Platform::UiRect>();
    // Room for the page counter and the buttons below the text.
    constexpr float counterHeight = 28;
    constexpr float top = 3 * Style::Margin;
    // The lesson's button, when there is one, stands over the counter.
    constexpr float bottom = 3 * Style::Margin + 2 * Style::MinTouch + counterHeight + Style::Step;
    // The rect is stretched over the whole panel and then shrunk. Its height loses top + bottom,
    // and moving its centre up by (bottom - top) / 2 turns that into exactly `top` free above and
    // `bottom` free below. The sides keep 2 * Margin each.
    Platform::Ui::Place(textRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2},
                        {-4 * Style::Margin, -(top + bottom)});
    Platform::RichTextLabel& text = textObject.AddComponent<Platform::RichTextLabel>();
    text.SetFontSize(18);
    text.SetColor(Style::Ink);
    build.screens.InfoText = &text;
    constexpr glm::vec2 closeSize{240, Style::MinTouch};
    Platform::Ui::ButtonParts close =
        Style::MakeButton(root, "CloseButton", "Close", true, closeSize);
    Platform::Ui::Place(*close.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                        {0, 2 * Style::Margin}, closeSize);
    close.button.Clicked().Add([] {
        if (UIScreensManager* screens = UIScreensManager::Instance()) screens->HideInfo();
    });

    UIHelpPages& pages = root.AddComponent<UIHelpPages>();
    // The pages keep the order of helpPages, which is the order the two turn buttons step through.
    for (const Data::Info* page : content.helpPages) pages.pages.emplace_back(page);
    const Platform::Ref<UIHelpPages> ref(&pages);
    constexpr glm::vec2 turnSize{Style::MinTouch, Style::MinTouch};
    // Measured from the panel's middle to the middle of a turn button: half of Close (120), one
    // Step of gap, then half of the turn button. Multiplied by step, -1 or 1, it serves both
    // sides.
    const float beside = closeSize.x / 2 + Style::Step + turnSize.x / 2;
    for (int step : {-1, 1}) {
        Platform::Ui::ButtonParts turn =
            Style::MakeButton(root, step < 0 ? "PreviousPageButton" : "NextPageButton", step < 0 ? "<" : ">", false, turnSize);
        turn.label.SetFontSize(Style::HeadingSize);
        Platform::Ui::Place(*turn.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {step * beside, 2 * Style::Margin},
                            turnSize);
        // Both captures are copies. The loop variable is gone by the time of a tap, so a reference
        // to step would dangle.
        turn.button.Clicked().Add([ref, step] {
            if (UIHelpPages* p = ref.Get()) p->Turn(step);
        });
        (step < 0 ? pages.previous : pages.next) = &turn.background.GetGameObject();
    }
    Platform::TextLabel& counter = Style::MakeLabel(root, "PageCounter", "", Style::CaptionSize, {240, counterHeight},
                                                    Style::MutedOnParchment);
    // The counter stands directly on the Close button, whose bottom edge is at 2 * Margin and
    // which is MinTouch high.
    Platform::Ui::Place(*counter.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 2 * Style::Margin + Style::MinTouch},
                        {240, counterHeight});
    pages.counter = &counter;
    // On the title the help also offers the guided first game, after the title has stopped.
    if (const Data::GuidedDeal* deal = build.content.coach.deal) {
        constexpr glm::vec2 learnSize{240, Style::MinTouch};
        Platform::Ui::ButtonParts learn = Style::MakeButton(root, "LearnButton", "Learn to play", false, learnSize);
        // Stacked from the bottom: 2 * Margin, Close, the counter's 28, one Step, then this
        // button. Its top edge comes to 2 * Margin + 2 * MinTouch + 28 + Step, one Margin below
        // the text, because `bottom` above counts the same parts with 3 * Margin. Change one and
        // the other must follow.
        Platform::Ui::Place(*learn.background.Rect(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                            {0, 2 * Style::Margin + Style::MinTouch + counterHeight + Style::Step}, learnSize);
        UILearnToPlay& lesson = root.AddComponent<UILearnToPlay>();
        lesson.deal = deal;
        // The title screen's own UILearnToPlay leaves this at its default; this one is set apart
        // from it explicitly.
        lesson.firstStartOnly = false;
        lesson.button = &learn.background.GetGameObject();
        // Hides the outer `ref` to the help pages within this block, so the handler below starts
        // the lesson and does not turn a page.
        Platform::Ref<UILearnToPlay> ref(&lesson);
        learn.button.Clicked().Add([ref] {
            if (UILearnToPlay* l = ref.Get()) l->Begin();
        });
    }
}

// A development aid on the tableau: the deck's top card straight onto the table.
void AddDevelopmentButtons(SceneBuild& build) {
    Platform::Canvas* tableau = build.game.tableauScreen.Get();
    // The tableau screen has to be in build.game before BuildSettings runs; without it no button
    // is made.
    if (!tableau) return;
    constexpr glm::vec2 size{160, Style::MinTouch};
    Platform::Ui::ButtonParts parts =
        Style::MakeButton(tableau->GetGameObject(), "AddCardButton", "+ Card", false, size);
    // Over the table just above the bottom bar, clear of the top bar's controls and texts.
    const Platform::GameObject* bottomBar = tableau->GetGameObject().Find("BottomBar");
    const Platform::UiRect* bar = bottomBar ? bottomBar->GetComponent<Platform::UiRect>() : nullptr;
    // A missing bar, or one without a rect, counts as zero height, and the button then sits one
    // Step above the screen's bottom edge.
    const float above = (bar ? bar->SizeDelta().y : 0) + Style::Step;
    Platform::Ui::Place(*parts.background.Rect(), {0, 0}, {0, 0}, {0, 0}, {Style::Margin, above}, size);
    Platform::GameObject& object = parts.button.GetGameObject();
    object.AddComponent<UIAddCardButton>();
    object.AddComponent<Pellmont::Utility::DisableInRelease>();
}

// Every button of the scene clicks through the effects group.
void AddButtonSounds(SceneBuild& build, const Data::SharedAudioClip* click) {
    // Without a click record no button gets a sound component, and the buttons still work.
    if (!click) return;
    for (Platform::Button* button : build.scene.FindObjectsOfType<Platform::Button>(true))
        AddClickSound(*button, *click);
}

}  // namespace

Platform::AudioMixer& MainMixer() {
    // Finding the existing mixer first is what keeps the levels: a new one would start again with
    // both parameters at 0.
    if (auto* found = Platform::AssetRegistry::Find<Platform::AudioMixer>(MixerName)) return *found;
    auto mixer = std::make_unique<Platform::AudioMixer>(MixerName);
    mixer->AddParameter(std::string(Mix::MasterVolume), 0);
    mixer->AddParameter(std::string(Mix::MusicVolume), 0);
    Platform::AudioMixerGroup* master = mixer->AddGroup("Master", nullptr, Mix::MasterVolume);
    mixer->AddGroup("Music", master, Mix::MusicVolume);
    // Effects has no parameter of its own, so only the master volume governs it, while Music
    // answers to its own and to the master's.
    mixer->AddGroup("Effects", master);
    return Platform::AssetRegistry::Add(std::move(mixer));
}

void AddClickSound(Platform::Button& button, const Data::SharedAudioClip& click) {
    Platform::GameObject& object = button.GetGameObject();
    // A button that already has its click is left alone, so the sweep in AddButtonSounds can meet
    // one that a screen has served before without adding a second source.
    if (object.GetComponent<UIButtonSFX>()) return;
    object.AddComponent<Platform::AudioSource>().SetOutputGroup(MainMixer().FindGroup("Effects"));
    // The component is given the record's address, so the record has to live as long as the
    // button.
    object.AddComponent<UIButtonSFX>().onClicked = &click;
}

SettingsContent ResolveSettings(SceneRecords& records) {
    using Data::SharedAudioClip;
    SettingsContent content;
    content.menuMusic = records.Require<SharedAudioClip>("music_menu", "the menu music");
    content.gameplayMusic =
        records.Require<SharedAudioClip>("music_gameplay", "the gameplay music");
    content.gameplayMusicGlimmerfall = records.Require<SharedAudioClip>(
        "music_gameplay_glimmerfall", "the expansion's gameplay music");
    content.gameoverMusic =
        records.Require<SharedAudioClip>("music_gameover", "the game-over music");
    content.victoryChime = records.Require<SharedAudioClip>("victory_chime", "the victory chime");
    content.buttonClick = records.Require<SharedAudioClip>("button_click", "the button click");
    content.howToPlay =
        records.Require<Data::Info>("info_how_to_play", "the help text on how to play");
    // How to play goes in first and the optional pages follow in the order listed. A page the
    // content lacks is left out and the rest close up: without info_squires, info_quests becomes
    // the fourth page instead of the fifth.
    content.helpPages.push_back(content.howToPlay);
    for (const char* page : {"info_requirements", "info_scoring", "info_squires", "info_quests", "info_runes"}) {
        if (const Data::Info* info = records.Optional<Data::Info>(page)) content.helpPages.push_back(info);
    }
    return content;
}

void BuildSettings(SceneBuild& build, const SettingsContent& content) {
    BuildInfoPanel(build, content);
    BuildSettingsPanel(build);
    BuildAudio(build, content);
    AddDevelopmentButtons(build);
    // Must stay last. Buttons made after this sweep stay silent unless their maker calls
    // AddClickSound, and that includes the ones built by the steps above.
    AddButtonSounds(build, content.buttonClick);
}

void AddTitleButtons(SceneBuild& build, Platform::GameObject& parent, bool compact) {
    AddSettingsButton(build, parent, compact);
    if (const Data::Info* howToPlay = build.content.settings.howToPlay) {
        Platform::Button& help = AddHelpButton(parent, *howToPlay);
        // Anchor and pivot are both the top left corner, so the offset moves the button one Margin
        // in and one Margin down.
        Platform::Ui::Place(*help.GetGameObject().GetComponent<Platform::UiRect>(), {0, 1}, {0, 1},
                            {0, 1}, {Style::Margin, -Style::Margin},
                            {Style::MinTouch, Style::MinTouch});
    }
}

Platform::UiRect& AddSettingsButton(SceneBuild& build, Platform::GameObject& parent, bool compact) {
    const glm::vec2 size = compact ? glm::vec2{Style::MinTouch, Style::MinTouch} : Style::CornerButton;
    Platform::Ui::ButtonParts parts =
        Style::MakeButton(parent, "SettingsButton", compact ? "" : "Settings", false, size);
    if (compact) {
        Platform::Image& icon = Platform::Ui::CreateImage(parts.background.GetGameObject(), "Icon",
                                                          Platform::Color::White(), {48, 48},
                                                          Platform::Sprite::FromTexture(SettingsIcon));
        icon.SetPreserveAspect(true);
        // The icon covers part of the button; as no raycast target it lets the tap through to the
        // button's background.
        icon.SetRaycastTarget(false);
    }
    Platform::Ui::Place(*parts.background.Rect(), {1, 1}, {1, 1}, {1, 1},
                        {-Style::Margin, -Style::Margin}, size);
    // The handler keeps the scene's address and not `build`, which is only borrowed for the build.
    // The scene must outlive the button.
    Platform::Scene* scene = &build.scene;
    // The panel is built after the screens that open it, so it is found when first asked for.
    parts.button.Clicked().Add([scene] {
        if (UISettings* settings = scene->FindObjectOfType<UISettings>(true)) settings->Show();
    });
    return *parts.background.Rect();
}

Platform::Button& AddHelpButton(Platform::GameObject& parent, const Data::Info& info) {
    Platform::Ui::ButtonParts parts =
        Style::MakeButton(parent, "HelpButton", "?", false, {Style::MinTouch, Style::MinTouch});
    parts.label.SetFontSize(Style::HeadingSize);
    // The page is held through a Ref and tested at the tap together with the screens manager, so
    // the button does nothing when either is missing.
    Platform::Ref<const Data::Info> shown(&info);
    parts.button.Clicked().Add([shown] {
        UIScreensManager* screens = UIScreensManager::Instance();
        if (screens && shown) screens->ShowInfo(*shown);
    });
    return parts.button;
}

Platform::Button* AddCornerHelpButton(SceneBuild& build, Platform::GameObject& screen, std::string_view page,
                                      bool right) {
    for (const Data::Info* info : build.content.settings.helpPages) {
        // Pages are matched by record name, and the first match wins. A null entry is passed over.
        if (!info || info->GetName() != page) continue;
        Platform::Button& help = AddHelpButton(screen, *info);
        // The one value serves as anchor and pivot: 1 is the right edge, 0 the left. The
        // horizontal offset changes sign with it, so the button moves inward from either side.
        const float side = right ? 1.0f : 0.0f;
        Platform::Ui::Place(*help.GetGameObject().GetComponent<Platform::UiRect>(), {side, 1}, {side, 1}, {side, 1},
                            {right ? -Style::Margin : Style::Margin, -Style::Margin},
                            {Style::MinTouch, Style::MinTouch});
        return &help;
    }
    return nullptr;
}

}  // namespace Bagwright
