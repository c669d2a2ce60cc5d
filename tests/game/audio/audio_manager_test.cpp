// The game's music and mutes: the mutes as stored preferences the mixer follows, the levels
// they restore, and the music through whole games on the silent device: gameplay tracks by
// deck, game-over music, and the chime only after a win.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/audio/audio_log.h"
#include "game/audio/audio_manager.h"
#include "game/audio/game_result.h"
#include "game/data/turn_count_quest.h"
#include "game/flow/board_manager.h"
#include "game/flow/board_wizard.h"
#include "game/flow/flow_fixture.h"
#include "game/flow/score_manager.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/storage/preferences.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/test_wav.h"

namespace {

using Bagwright::AudioManager;
using Bagwright::GameState;
// These names serve the mixer's parameters. The stored switches use the same names with "_muted"
// added, as the tests below write them out.
constexpr const char* Master = "master_volume";
constexpr const char* Music = "music_volume";

/// A mixer with the two parameters, and the music player wired as the scene wires it.
struct MusicRig {
    // Both parameters get their own starting level, while authoredDb goes to both of the manager's
    // remembered levels. The rig keeps the mixer and the clips; the scene owns the object with the
    // source and the manager.
    explicit MusicRig(Platform::Scene& scene, float masterDb = 0, float musicDb = 0,
                      float authoredDb = 0) {
        mixer.AddParameter(Master, masterDb);
        mixer.AddParameter(Music, musicDb);
        Platform::AudioMixerGroup* master = mixer.AddGroup("Master", nullptr, Master);
        // Music hangs below Master, so the master level acts on the music too, although each group
        // follows its own parameter.
        Platform::AudioMixerGroup* music = mixer.AddGroup("Music", master, Music);
        // The order matters: the clips are handed to the manager by index below, 0 to 3 from this
        // list and 4 for the chime.
        for (const char* name : {"menu", "gameplay", "gameplay_glimmerfall", "gameover"})
            clips.push_back(Clip(name, 4.0f));
        clips.push_back(Clip("chime", 0.5f));
        // The scope lasts until the constructor returns, so it closes only after the manager has
        // its source, clips, mixer and levels.
        Platform::Scene::ConstructionScope scope(scene);
        Platform::GameObject& object = scene.CreateObject("Music");
        source = &object.AddComponent<Platform::AudioSource>();
        source->SetOutputGroup(music);
        manager = &object.AddComponent<AudioManager>();
        manager->audioSource = source;
        manager->menuMusic = clips[0].get();
        manager->gameplayMusic = clips[1].get();
        manager->gameplayMusicGlimmerfall = clips[2].get();
        manager->gameoverMusic = clips[3].get();
        manager->victoryChime = clips[4].get();
        manager->mixer = &mixer;
        manager->defaultMasterVolume = authoredDb;
        manager->defaultMusicVolume = authoredDb;
    }
    std::unique_ptr<Platform::AudioClip> Clip(const std::string& name, float seconds) {
        return std::make_unique<Platform::AudioClip>(
            name, TestSupport::WriteTestWav(dir.Path() / (name + ".wav"), seconds));
    }
    float Level(const char* parameter) const {
        // The starting value is one that no test expects, so a lookup that writes nothing shows up
        // as a mismatch instead of passing as a plausible level.
        float dB = 1234;
        mixer.GetFloat(parameter, dB);
        return dB;
    }
    // A clip alone is not enough: a source that has stopped or is paused still has its clip but
    // counts as playing nothing.
    std::string Playing() const {
        return source->IsPlaying() && source->Clip() ? source->Clip()->GetName() : "nothing";
    }

    TestSupport::TempDir dir;
    Platform::AudioMixer mixer{"Main"};
    std::vector<std::unique_ptr<Platform::AudioClip>> clips;
    Platform::AudioSource* source = nullptr;
    AudioManager* manager = nullptr;
};

// Preferences and the audio device are global to the process. The store is opened afresh in memory
// before and after each test, so a mute left by one cannot reach the next. The rig is built in the
// test bodies, after the switches have been stored.
class MuteTest : public ::testing::Test {
protected:
    MuteTest() {
        Platform::Preferences::OpenInMemory();
        Platform::AudioDevice::Install(std::make_unique<Platform::HeadlessAudioDevice>());
    }
    ~MuteTest() override { Platform::Preferences::OpenInMemory(); }
    TestSupport::TestScene test;
};

// One start of the game: what is stored, what the mixer and the authored levels say, and the two
// levels expected after a single frame.
struct StartCase {
    const char* name;
    bool soundMuted, musicMuted;
    float mixerDb;        // both parameters' level before the first frame
    float authoredDb;     // the remembered levels as authored
    float master, music;  // after the first frame
};
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class MuteStartTest : public MuteTest, public ::testing::WithParamInterface<StartCase> {};

// The switches are stored before the rig exists, as they would be from an earlier session. One
// step must then be enough for the mixer to follow them, with the levels compared exactly.
TEST_P(MuteStartTest, TheStoredSwitchesAreAppliedBeforeTheFirstFrame) {
    const StartCase& c = GetParam();
    Platform::Preferences::SetInt("master_volume_muted", c.soundMuted);
    Platform::Preferences::SetInt("music_volume_muted", c.musicMuted);
    MusicRig rig(test.Scene(), c.mixerDb, c.mixerDb, c.authoredDb);
    test.Step();
    EXPECT_EQ(rig.Level(Master), c.master);
    EXPECT_EQ(rig.Level(Music), c.music);
    EXPECT_EQ(rig.manager->SoundMuted(), c.soundMuted);
    EXPECT_EQ(rig.manager->MusicMuted(), c.musicMuted);
}

// A muted switch sends only its own parameter to -80. With nothing muted, a mixer at -3 is left
// alone, but one at -80 would stay silent, so it takes the authored level, here -6. When that is
// -80 too, or is no number, 0 is used. NAN needs a case of its own because ordered comparisons
// with it are false, so a plain test for "too quiet" would let it through.
INSTANTIATE_TEST_SUITE_P(Stored, MuteStartTest,
                         ::testing::Values(StartCase{"nothing muted", false, false, -3, 0, -3, -3},
                                           StartCase{"music muted", false, true, -3, 0, -3, -80},
                                           StartCase{"all muted", true, false, -3, 0, -80, -3},
                                           StartCase{"a silent mixer unmutes to the authored level",
                                                     false, false, -80, -6, -6, -6},
                                           StartCase{"a silent authored level unmutes to full",
                                                     false, false, -80, -80, 0, 0},
                                           StartCase{"a missing authored level unmutes to full",
                                                     false, false, -80, NAN, 0, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(MuteTest, UnmutingRestoresTheLevelTheMixerHadJustBefore) {
    MusicRig rig(test.Scene(), 0, 0, -10);
    test.Step();
    // This -6 differs from the starting 0 and from the authored -10, so the level after unmuting
    // tells which of the three was remembered.
    rig.mixer.SetFloat(Music, -6);
    rig.manager->SetMusicMuted(true);
    EXPECT_EQ(rig.Level(Music), -80);
    EXPECT_TRUE(Platform::Preferences::GetInt("music_volume_muted", 0));
    // The mixer is at -80 by now. Remembering the level again on this second call would replace
    // the -6, and unmuting would then bring back silence.
    rig.manager->SetMusicMuted(true);
    rig.manager->SetMusicMuted(false);
    EXPECT_EQ(rig.Level(Music), -6) << "muting twice keeps the level from before the first";
    EXPECT_EQ(rig.Level(Master), 0) << "the other switch is its own";
}

TEST_F(MuteTest, TogglesFollowTheStoredSwitchNotTheMixer) {
    Platform::Preferences::SetInt("music_volume_muted", 1);
    Platform::Preferences::SetInt("master_volume_muted", 1);
    MusicRig rig(test.Scene(), -4, -4);
    // Before the first frame the mixer still sounds although the switches say muted.
    rig.manager->ToggleMusic();
    // A toggle that judged by the mixer's -4 would have taken the music for sounding and muted it.
    // Going by the stored 1, it unmutes and leaves the level at -4.
    EXPECT_FALSE(rig.manager->MusicMuted());
    EXPECT_EQ(rig.Level(Music), -4);
    rig.manager->ToggleSound();
    EXPECT_FALSE(rig.manager->SoundMuted());
    EXPECT_EQ(rig.Level(Master), -4);
    // No frame is stepped between the toggles, so a toggle has to reach the mixer at once and not
    // wait for an update.
    rig.manager->ToggleSound();
    EXPECT_TRUE(rig.manager->SoundMuted());
    EXPECT_EQ(rig.Level(Master), -80);
}

// ---- The top player ----------------------------------------------------------------------

struct TopCase {
    // The totals are in player order, and the expected answer is an index into them, or nothing
    // when no single player leads.
    std::vector<int> totals;
    std::optional<size_t> top;
};
void PrintTo(const TopCase& c, std::ostream* os) {
    for (int t : c.totals) *os << t << " ";
}

class TopPlayerTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(TopPlayerTest, OnlyASingleHighestTotalHasATopPlayer) {
    EXPECT_EQ(Bagwright::TopPlayer(GetParam().totals), GetParam().top);
}

// A tie matters only at the top: 3, 7, 7 has no leader, while in 9, 2, 9, 12 the two nines are
// beaten by index 3. A lone player leads with any total, and an empty list has no leader.
INSTANTIATE_TEST_SUITE_P(Totals, TopPlayerTest,
                         ::testing::Values(TopCase{{20, 20}, std::nullopt}, TopCase{{21, 20}, 0},
                                           TopCase{{20, 21}, 1}, TopCase{{24}, 0},
                                           TopCase{{3, 7, 7}, std::nullopt},
                                           TopCase{{9, 2, 9, 12}, 3}, TopCase{{}, std::nullopt}),
                         [](const auto& info) { return std::to_string(info.index); });

// ---- Through whole games -----------------------------------------------------------------

/// The scene's own music player, on the test content's clips (named after their records).
/// The silent device, installed before the scene so every voice of the game is on it.
struct SilentDevice {
    // The plain pointer is taken before the move, after which fresh is empty. The installed device
    // is owned elsewhere, so the pointer holds only while that device stays installed.
    SilentDevice() {
        auto fresh = std::make_unique<Platform::HeadlessAudioDevice>();
        device = fresh.get();
        Platform::AudioDevice::Install(std::move(fresh));
    }
    Platform::HeadlessAudioDevice* device = nullptr;
};

class MusicFlowTest : public ::testing::Test {
protected:
    // The log is attached before this first step, so the start of the menu music is among its
    // lines. The tests therefore begin with that music already playing.
    MusicFlowTest() {
        flow.Scene().CreateObject("AudioLog").AddComponent<Bagwright::AudioLog>().SetOutput(log);
        flow.Step();
    }

    // A target of 0 is met by any score that is not negative, and 1000 is meant to be out of
    // reach. It must be called before the game ends. A failed assertion leaves only this helper,
    // and the calling test goes on.
    void EndGame(bool won) {
        Bagwright::ScoreManager::Instance()->winScore = won ? 0 : 1000;
        ASSERT_TRUE(flow.PlayUntil(GameState::GameOver));
    }
    Platform::AudioSource& Source() { return *AudioManager::Instance()->audioSource; }
    std::string Playing() {
        return Source().IsPlaying() && Source().Clip() ? Source().Clip()->GetName() : "nothing";
    }
    /// The music's starts and stops in the audio log, as "start clip" and "stop clip".
    std::vector<std::string> MusicLog() {
        std::vector<std::string> events;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);) {
            // A line such as "frame 2 start tick group Music -6.0 dB" is split at blanks, giving
            // "start", "tick" and "Music" here. This relies on clip and group names without
            // blanks.
            std::istringstream words(line);
            std::string frame, number, what, clip, group, name;
            words >> frame >> number >> what >> clip >> group >> name;
            // Sounds of other groups are dropped, so effects played during a game do not disturb
            // the expected sequence.
            if (name == "Music") events.push_back(what + " " + clip);
        }
        return events;
    }
    /// The clips the device is sounding now.
    std::vector<std::string> Sounding() {
        std::vector<std::string> clips;
        for (const auto& voice : silent.device->Voices()) clips.push_back(voice.clipName);
        return clips;
    }

    // The order of these members is needed: the device must be installed before the flow builds
    // its scene, and it has to remain until that scene is gone.
    SilentDevice silent;
    std::ostringstream log;  // outlives the scene, whose log writes its last stops into it
    FlowTest::FlowFixture flow;
};

TEST_F(MusicFlowTest, AWonGameInTheAudioLogAndOnTheDevice) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    EndGame(true);
    // The wait outlasts the chime, so the log holds its stop and the start of the music after it.
    flow.Step(60);
    EXPECT_EQ(MusicLog(), (std::vector<std::string>{"start music_menu", "stop music_menu",
                                                    "start music_gameplay", "stop music_gameplay",
                                                    "start victory_chime", "stop victory_chime",
                                                    "start music_gameover"}))
        << log.str();
    // The device is asked as well as the log: exactly one voice may remain, with no earlier track
    // still running underneath.
    EXPECT_EQ(Sounding(), std::vector<std::string>{"music_gameover"});
}

TEST_F(MusicFlowTest, ALostGameWithTheExpansionInTheAudioLog) {
    flow.StartOrdinaryGame(1, true);
    flow.ChooseSquires();
    EndGame(false);
    flow.Step(60);
    // A lost game goes straight from the expansion's track to the game-over music, with no chime
    // line between them.
    EXPECT_EQ(MusicLog(),
              (std::vector<std::string>{"start music_menu", "stop music_menu",
                                        "start music_gameplay_glimmerfall",
                                        "stop music_gameplay_glimmerfall", "start music_gameover"}))
        << log.str();
    EXPECT_EQ(Sounding(), std::vector<std::string>{"music_gameover"});
}

TEST_F(MusicFlowTest, TheMenuMusicPlaysFromTheStart) {
    EXPECT_EQ(Playing(), "music_menu");
    EXPECT_TRUE(Source().Loop());
}

TEST_F(MusicFlowTest, SquireSelectionPlaysTheTrackOfTheDecksWithoutRestartingIt) {
    flow.StartOrdinaryGame(2);
    EXPECT_EQ(Playing(), "music_gameplay");
    flow.Step(30);
    // The position in the track is kept to compare with later. A restart would set it back towards
    // 0, which the clip's name alone could not reveal.
    const float into = Source().Time();
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::SquireSelect)) << "the second player's choice";
    EXPECT_EQ(Playing(), "music_gameplay");
    EXPECT_GT(Source().Time(), into) << "the right track goes on";
}

TEST_F(MusicFlowTest, GamesWithTheExpansionPlayItsTrack) {
    flow.StartOrdinaryGame(1, true);
    EXPECT_EQ(Playing(), "music_gameplay_glimmerfall");
    EXPECT_TRUE(Source().Loop());
}

TEST_F(MusicFlowTest, ALostGamePlaysOnlyTheGameOverMusic) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    EndGame(false);
    EXPECT_EQ(Playing(), "music_gameover");
    EXPECT_TRUE(Source().Loop());
}

TEST_F(MusicFlowTest, AWonGamePlaysTheChimeThenTheGameOverMusicEvenAfterAPause) {
    flow.StartOrdinaryGame(1);
    flow.ChooseSquires();
    EndGame(true);
    EXPECT_EQ(Playing(), "victory_chime");
    EXPECT_FALSE(Source().Loop()) << "the chime plays once";
    // The window loses focus: the chime holds where it is and must not count as finished.
    Source().Pause();
    // While paused the source does not report playing, just as after its end. The manager must
    // tell the two apart, or it would change to the game-over music during these 30 frames.
    flow.Step(30);
    EXPECT_EQ(Source().Clip()->GetName(), "victory_chime");
    Source().UnPause();
    // The chime goes on from where it was held, and its remainder fits in these 30 frames.
    flow.Step(30);
    EXPECT_EQ(Playing(), "music_gameover");
    EXPECT_TRUE(Source().Loop());
}

TEST_F(MusicFlowTest, TheWinIsTheBoardsQuestsMedalNotTheSetups) {
    // Reached at once, so the game ends after its first turn, one turn too many for the medal:
    // the quest held by the setup never counted that turn and would call it a Bronze.
    Bagwright::Data::Quest::Fields quest;
    quest.DisplayName = "Quick Errand";
    quest.Decks = {flow.Content().Find<Bagwright::Data::Deck>("Base Deck")};
    Bagwright::Data::TurnCountQuest::Fields race;
    // No points are asked for, so the quest is complete as soon as it is judged, while Bronze
    // allows 0 turns. The one turn played is already too many.
    race.MinPoints = 0;
    race.Requirements = {Bagwright::Data::MedalTurnPair(Bagwright::Constants::Medal::Bronze, 0)};
    Bagwright::Data::TurnCountQuest errand("quick_errand", std::move(quest), std::move(race));
    Bagwright::BoardWizard& wizard = Bagwright::BoardWizard::Instance();
    wizard.SelectCampaign();
    wizard.SelectQuest(errand);
    wizard.StartQuest();
    flow.Game().SetState(GameState::SquireSelect);
    flow.ChooseSquires();
    ASSERT_TRUE(flow.PlayUntil(GameState::GameOver));
    // The setup's quest still grants Bronze after the game. That proves the two quests disagree,
    // without which the next check could pass for the wrong reason.
    EXPECT_EQ(errand.GetMedal(*Bagwright::BoardManager::Instance()->GetPlayers()->front(), 0),
              Bagwright::Constants::Medal::Bronze);
    // The game-over music plays at once with no chime before it, so the result was taken from the
    // quest that counted the turn.
    EXPECT_EQ(Playing(), "music_gameover");
}

TEST_F(MusicFlowTest, ATwoPlayerGameChimesExactlyWhenOneTotalLeads) {
    flow.StartOrdinaryGame(2);
    // No squires are chosen by hand here; this call carries the game through those choices to its
    // end.
    ASSERT_TRUE(flow.PlayUntil(GameState::GameOver));
    std::vector<int> totals;
    for (const auto& player : *Bagwright::BoardManager::Instance()->GetPlayers())
        totals.push_back(Bagwright::ScoreManager::Instance()->GetPlayerScore(*player).Total());
    // The outcome of the game is not fixed, so the expectation is worked out from the totals: 21
    // to 20 would chime, 20 to 20 would not.
    EXPECT_EQ(Playing(), Bagwright::TopPlayer(totals) ? "victory_chime" : "music_gameover");
}

}  // namespace
