// The settings panel and the scene's sound as a finger meets them: the title's settings button,
// the two switches (music greyed while all sound is off), opening the panel never changing a
// stored switch, the music at the title and the click of every button.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <sstream>
#include <vector>

#include "framework/core/disable_in_release.h"
#include "game/audio/audio_log.h"
#include "game/audio/audio_manager.h"
#include "game/data/info.h"
#include "game/scene/game_scene_fixture.h"
#include "game/scene/screen_paths.h"
#include "game/scene/settings_builder.h"
#include "game/screens/ui_screens_manager.h"
#include "game/screens/ui_add_card_button.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "support/temp_dir.h"

namespace {

using SceneTest::GameSceneFixture;
constexpr const char* SettingsButton = Bagwright::Paths::Title::Settings;
constexpr const char* Panel = "UI/SettingsPanel";
constexpr const char* SoundToggle = "UI/SettingsPanel/SoundToggle";
constexpr const char* MusicToggle = "UI/SettingsPanel/MusicToggle";

class SettingsTest : public GameSceneFixture {
protected:
    // Dereferences without a check, so the path must lead to an object that has a Toggle. The
    // reference is fetched anew on each call and stays good across scene reloads that way.
    Platform::Toggle& Toggle(const char* path) {
        return *robot.Find(path)->GetComponent<Platform::Toggle>();
    }
    bool PanelShown() { return robot.Find(Panel)->GetComponent<Platform::Canvas>()->Enabled(); }
    // Starts from 1234, a level no test expects, so a parameter the mixer does not fill in shows
    // up as a failed comparison rather than passing as 0 dB.
    float Level(std::string_view parameter) {
        float dB = 1234;
        Bagwright::MainMixer().GetFloat(parameter, dB);
        return dB;
    }
    // The fallback of -1 tells a key that was never stored from a stored 0 (on) or 1 (muted).
    int Stored(const char* key) { return Platform::Preferences::GetInt(key, -1); }
};

TEST_F(SettingsTest, TheTitlePlaysTheMenuMusic) {
    const Platform::AudioSource* music = Bagwright::AudioManager::Instance()->audioSource.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->GetName(), "music_menu");
    EXPECT_TRUE(music->IsPlaying());
    // The group matters as much as the clip: the music has to play through "Music" to belong with
    // the switch that mutes it apart from the effects.
    EXPECT_EQ(music->OutputGroup(), Bagwright::MainMixer().FindGroup("Music"));
}

TEST_F(SettingsTest, MutingAllSoundGreysTheMusicSwitchAndKeepsItsSetting) {
    EXPECT_FALSE(PanelShown());
    robot.Tap(SettingsButton);
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(Toggle(SoundToggle).IsOn());
    EXPECT_TRUE(Toggle(MusicToggle).IsOn());

    // First the music alone is muted, then all sound. Each switch writes its own key and pulls its
    // own mixer parameter down to -80, so the two settings stay independent.
    robot.Tap(MusicToggle);
    EXPECT_EQ(Stored("music_volume_muted"), 1);
    EXPECT_EQ(Level("music_volume"), -80);
    robot.Tap(SoundToggle);
    EXPECT_EQ(Stored("master_volume_muted"), 1);
    EXPECT_EQ(Level("master_volume"), -80);
    EXPECT_FALSE(Toggle(MusicToggle).Interactable());
    // The switch is greyed at this point, so the tap must be lost. Had it worked, the stored value
    // would have turned from 1 to 0.
    robot.Tap(MusicToggle);
    EXPECT_EQ(Stored("music_volume_muted"), 1) << "a greyed switch does not move";
    // Sound comes back on first, because the music switch only answers while it does. Then the
    // music is unmuted and the sound muted again, which gives the other case: music stored as on
    // beneath muted sound.
    robot.Tap(SoundToggle);
    robot.Tap(MusicToggle);
    ASSERT_EQ(Stored("music_volume_muted"), 0);
    robot.Tap(SoundToggle);
    // What the switch shows and what is stored part ways here: it reads off, yet the stored mute
    // stays 0. Writing the shown state back would lose the player's choice.
    EXPECT_FALSE(Toggle(MusicToggle).IsOn()) << "music that is on shows off while all sound is off";
    EXPECT_FALSE(Toggle(MusicToggle).Interactable());
    EXPECT_EQ(Stored("music_volume_muted"), 0) << "and keeps its own setting";
    // With sound back, the switch returns to on from the stored 0. The next two taps mute the
    // music and then all sound, ready for the check that unmuting the sound does not bring muted
    // music back.
    robot.Tap(SoundToggle);
    EXPECT_TRUE(Toggle(MusicToggle).IsOn());
    robot.Tap(MusicToggle);
    robot.Tap(SoundToggle);

    robot.Tap(SoundToggle);
    EXPECT_EQ(Level("master_volume"), 0);
    EXPECT_TRUE(Toggle(MusicToggle).Interactable());
    EXPECT_FALSE(Toggle(MusicToggle).IsOn()) << "the music stays muted";
    EXPECT_EQ(Level("music_volume"), -80);
    robot.Tap(MusicToggle);
    EXPECT_EQ(Level("music_volume"), 0);

    robot.Tap("UI/SettingsPanel/DoneButton");
    EXPECT_FALSE(PanelShown());
}

// One combination of the two stored mutes. The bools are compared with and stored as ints, so true
// stands for the 1 that a muted switch writes.
struct StoredCase {
    const char* name;
    bool soundMuted, musicMuted;
};
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsOpenTest : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsOpenTest, OpeningTheSettingsChangesNoStoredSwitch) {
    const StoredCase& c = GetParam();
    // Both keys are written before the reload, so the new scene starts from them as a fresh run
    // would.
    Platform::Preferences::SetInt("master_volume_muted", c.soundMuted);
    Platform::Preferences::SetInt("music_volume_muted", c.musicMuted);
    Scene().Reload();
    robot.Step(2);
    // Checked before the panel is opened: the stored mutes must reach the mixer when the scene
    // loads, not when a player first looks at the settings.
    EXPECT_EQ(Level("master_volume"), c.soundMuted ? -80 : 0);
    EXPECT_EQ(Level("music_volume"), c.musicMuted ? -80 : 0);
    robot.Tap(SettingsButton);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Toggle(SoundToggle).IsOn(), !c.soundMuted);
    EXPECT_EQ(Toggle(MusicToggle).IsOn(), !c.soundMuted && !c.musicMuted) << "no music plays while all sound is off";
    EXPECT_EQ(Toggle(MusicToggle).Interactable(), !c.soundMuted);
    // Giving a switch its opening state could fire its change handler. These checks would catch a
    // handler that stored the shown value, most plainly with "sound muted", where the music switch
    // shows off while its key holds 0.
    EXPECT_EQ(Stored("master_volume_muted"), c.soundMuted);
    EXPECT_EQ(Stored("music_volume_muted"), c.musicMuted);
    EXPECT_EQ(Level("master_volume"), c.soundMuted ? -80 : 0);
    EXPECT_EQ(Level("music_volume"), c.musicMuted ? -80 : 0);
}

// The case names contain spaces, which GoogleTest does not allow in a test name, so the instances
// are numbered 0 to 3 and PrintTo supplies the readable name.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsOpenTest,
                         ::testing::Values(StoredCase{"nothing muted", false, false},
                                           StoredCase{"music muted", false, true},
                                           StoredCase{"sound muted", true, false},
                                           StoredCase{"both muted", true, true}),
                         [](const auto& info) { return std::to_string(info.index); });

// The Hints switch is the stored preference when the settings open, whichever way it was left.
TEST_F(SettingsTest, TheHintsSwitchShowsTheStoredPreferenceWhenTheSettingsOpen) {
    // Going off, on and off again changes the preference in both directions, so a switch stuck at
    // either state, or left over from the pass before, fails at least one pass.
    for (const bool wanted : {false, true, false}) {
        SCOPED_TRACE(wanted ? "hints wanted" : "hints turned off");
        Platform::Preferences::SetInt("placement_hints", wanted);
        Scene().Reload();
        robot.Step(2);
        robot.Tap(SettingsButton);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Toggle("UI/SettingsPanel/HintsToggle").IsOn(), wanted);
        EXPECT_EQ(Stored("placement_hints"), wanted) << "opening the settings changes nothing stored";
        robot.Tap("UI/SettingsPanel/DoneButton");
    }
}

TEST_F(SettingsTest, MutesSurviveARestartWithTheSameDataDirectory) {
    // The folder lasts only as long as this test, which is why the preferences go back to memory
    // on the last line, before data is destroyed.
    TestSupport::TempDir data;
    Platform::Preferences::Open(data.Path());
    Scene().Reload();
    robot.Step(2);
    robot.Tap(SettingsButton);
    robot.Tap(MusicToggle);
    ASSERT_EQ(Level("music_volume"), -80);

    // A new run: the store read back from the folder, the mixer at its authored levels.
    Platform::Preferences::OpenInMemory();
    Platform::Preferences::Open(data.Path());
    // The mixer is not rebuilt by a reload. Without this line the -80 from the first run would
    // still be in it, and the check below would pass even if the stored mute were never applied.
    Bagwright::MainMixer().SetFloat("music_volume", 0);
    std::ostringstream log;
    Platform::GameObject& logger = Scene().CreateObject("AudioLog");
    // The logger has to outlive the reload, because the music start it must record happens while
    // the scene comes up again.
    Scene().KeepAcrossLoads(logger);
    logger.AddComponent<Bagwright::AudioLog>().SetOutput(log);
    Scene().Reload();
    robot.Step(2);
    EXPECT_EQ(Level("music_volume"), -80);
    // The level at the end is not enough: this line shows that the music was already at -80 dB
    // when it started, so no moment of it was heard.
    EXPECT_NE(log.str().find("start music_menu group Music -80.0 dB"), std::string::npos)
        << log.str();
    robot.Tap(SettingsButton);
    EXPECT_FALSE(Toggle(MusicToggle).IsOn());
    EXPECT_TRUE(Toggle(SoundToggle).IsOn());
    // The logger writes to a stream local to this test and is kept across loads, so it is removed
    // here, with a step to carry that out, while the stream still exists.
    Scene().Destroy(logger);
    robot.Step();
    Platform::Preferences::OpenInMemory();
}

// Whichever page a "?" opens, the help's other pages are a step away: next goes through every
// page once and back round to the first, previous goes round the other way.
TEST_F(SettingsTest, TheHelpLeadsThroughEveryPage) {
    // Names the page on show, or "(none)" when there is none, so a closed help appears as a plain
    // mismatch in the list of pages.
    const auto shown = [] {
        const Bagwright::Data::Info* info = Bagwright::UIScreensManager::Instance()->ShownInfo();
        return info ? info->GetName() : std::string("(none)");
    };
    robot.Tap(Bagwright::Paths::Title::Help);
    ASSERT_EQ(shown(), "info_how_to_play");
    EXPECT_EQ(robot.LabelText("UI/InfoModal/PageCounter"), "1 of 6");
    std::vector<std::string> seen{shown()};
    // The opening page and six taps make seven entries. With six pages the seventh must be the
    // first again, which proves both the order and the wrap at the end.
    for (int i = 0; i < 6; ++i) {
        robot.Tap("UI/InfoModal/NextPageButton");
        seen.push_back(shown());
    }
    const std::vector<std::string> pages = {"info_how_to_play", "info_requirements", "info_scoring", "info_squires",
                                            "info_quests",      "info_runes",        "info_how_to_play"};
    EXPECT_EQ(seen, pages);
    // From the first page, one step back has to wrap to the sixth.
    robot.Tap("UI/InfoModal/PreviousPageButton");
    EXPECT_EQ(shown(), "info_runes");
    EXPECT_EQ(robot.LabelText("UI/InfoModal/PageCounter"), "6 of 6");
    // Compared with the content's own text, so rewording a help page needs no change here.
    EXPECT_EQ(robot.Find("UI/InfoModal/InfoText")->GetComponent<Platform::TextLabel>()->Text(),
              content->Find<Bagwright::Data::Info>("info_runes")->Text());
    robot.Tap("UI/InfoModal/CloseButton");
    EXPECT_EQ(Bagwright::UIScreensManager::Instance()->CurrentModal(), nullptr);
}

TEST_F(SettingsTest, TheTitlesHelpOpensHowToPlayAndClosesAgain) {
    Platform::GameObject* modal = robot.Find("UI/InfoModal");
    ASSERT_NE(modal, nullptr);
    // The modal is in the scene from the start and is shown and hidden through its canvas, so the
    // one pointer serves for the whole test.
    EXPECT_FALSE(modal->GetComponent<Platform::Canvas>()->Enabled());
    robot.Tap(Bagwright::Paths::Title::Help);
    EXPECT_TRUE(modal->GetComponent<Platform::Canvas>()->Enabled());
    EXPECT_EQ(robot.Find("UI/InfoModal/InfoText")->GetComponent<Platform::TextLabel>()->Text(),
              content->Find<Bagwright::Data::Info>("info_how_to_play")->Text());
    robot.Tap("UI/InfoModal/CloseButton");
    EXPECT_FALSE(modal->GetComponent<Platform::Canvas>()->Enabled());
    // The help lies over the title without replacing it; closing it must leave the title as the
    // current screen.
    EXPECT_EQ(CurrentScreen()->GetGameObject().GetName(), "TitleScreen");
}

TEST_F(SettingsTest, EveryButtonClicksWhenPressed) {
    int buttons = 0;
    for (Platform::Button* button : Scene().FindObjectsOfType<Platform::Button>(true)) {
        ++buttons;
        EXPECT_NE(button->GetComponent<Platform::AudioSource>(), nullptr)
            << button->GetGameObject().GetName();
    }
    // Guards the loop above, which would pass without checking anything if the search found no
    // buttons.
    EXPECT_GT(buttons, 3);
    robot.Tap(SettingsButton);
    // The loop only asks that a source exists. Clip and output group are looked at on this one
    // button, which stands for the rest.
    const Platform::AudioSource* click =
        robot.Find(SettingsButton)->GetComponent<Platform::AudioSource>();
    ASSERT_NE(click->Clip(), nullptr);
    EXPECT_EQ(click->Clip()->GetName(), "button_click");
    EXPECT_EQ(click->OutputGroup(), Bagwright::MainMixer().FindGroup("Effects"));
}

TEST_F(SettingsTest, TheTableauCarriesTheAddCardButtonInDevelopmentBuildsOnly) {
    Platform::GameObject* button = robot.Find("UI/TableauScreen/AddCardButton");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetComponent<Bagwright::UIAddCardButton>(), nullptr);
    // The button is built in either kind of build, and only its active state depends on the
    // release flag. It must therefore be found even where it is not to be seen.
    EXPECT_EQ(button->ActiveSelf(), !Pellmont::Utility::DisableInRelease::ReleaseBuild);
}

}  // namespace

namespace {

struct PanelShape {
    const char* name;
    glm::ivec2 size;
};
void PrintTo(const PanelShape& s, std::ostream* os) { *os << s.name; }

class PanelLook : public SceneTest::GameSceneFixture, public ::testing::WithParamInterface<PanelShape> {
protected:
    // Every control of the panel large enough for a finger, wholly on the screen and clear of
    // the others.
    void ExpectOnScreen(const char* panel, const std::string& shot) {
        // Takes the panel's name without the "UI/" in front and expects it to be open already,
        // since the picture is of whatever is on screen.
        const Platform::Canvas& canvas = *robot.Find(std::string("UI/") + panel)->GetComponent<Platform::Canvas>();
        ExpectControlsFit(canvas, shot);
        robot.Step(20);  // the switches' marks fade in
        SavePicture(shot);
    }
};

TEST_P(PanelLook, TheHelpAndTheSettingsFitEveryShape) {
    Platform::Screen::Set(GetParam().size.x, GetParam().size.y, 160);
    // The new size needs a couple of frames before anything is tapped or measured.
    robot.Step(2);
    robot.Tap(Bagwright::Paths::Title::Help);
    ExpectOnScreen("InfoModal", std::string("help-") + GetParam().name);
    robot.Tap("UI/InfoModal/CloseButton");
    robot.Tap(Bagwright::Paths::Title::Settings);
    // As during a game, with the way back to the title.
    robot.Find("UI/SettingsPanel/BackToTitleButton")->SetActive(true);
    ExpectOnScreen("SettingsPanel", std::string("settings-") + GetParam().name);
    // Nothing overlaps: the switches above the buttons.
    const auto hints = robot.Find("UI/SettingsPanel/HintsToggle")->GetComponent<Platform::UiRect>()->WorldCorners();
    const auto title = robot.Find("UI/SettingsPanel/BackToTitleButton")->GetComponent<Platform::UiRect>()->WorldCorners();
    EXPECT_GT(hints[0].y, title[1].y) << "the hints switch runs into Back to title";
    const auto motion =
        robot.Find("UI/SettingsPanel/ReduceMotionToggle")->GetComponent<Platform::UiRect>()->WorldCorners();
    EXPECT_GT(motion[0].y, title[1].y) << "the Reduce motion switch runs into Back to title";
    // With the two checks before it this fixes the order from the top: hints, Reduce motion, Back
    // to title. The comparison is strict, so controls that just touch fail too.
    EXPECT_GT(hints[0].y, motion[1].y) << "the Reduce motion switch runs into the hints switch";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PanelLook,
                         ::testing::Values(PanelShape{"Phone", {540, 960}}, PanelShape{"TallPhone", {540, 1260}},
                                           PanelShape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
