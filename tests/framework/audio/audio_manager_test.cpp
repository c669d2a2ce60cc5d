// The pooled sound service on the silent device: pools that run out and refill, clip order,
// paused players, re-initialising, one-shots of looping sounds, focus, and the one instance.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/audio/audio_manager.h"
#include "framework/audio/pooled_audio_resource.h"
#include "framework/audio/pooled_audio_resource_multiple.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/loop/application.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/test_wav.h"

namespace {

using Pellmont::Audio::AudioManager;
using Pellmont::Audio::AudioManagerSettings;
using Pellmont::Audio::PooledAudioResource;
using Pellmont::Audio::PooledAudioResourceMultiple;
using Pellmont::Audio::PooledAudioSource;

// These tests drive the audio manager frame by frame on a headless device, so sounds end by
// stepped time and not by the real clock. The fixture builds a mixer, short WAV clips and sound
// resources, and gives the manager two pools: "ui" with 2 players and "world" with 3. A typical
// test plays a sound, steps the scene past the clip's end, and reads the active and idle counts to
// see whether the player has gone back. Players return during a step, so the counts change after
// Run and not at the moment a clip ends.
constexpr float Frame = 0.125f;

class PooledAudioTest : public ::testing::Test {
protected:
    // The members, the test scene included, are already built when this body runs. The device is
    // installed here, before any test asks for a player, and the group needs its volume
    // parameter's name, so the parameter is added first.
    PooledAudioTest() {
        Platform::AudioDevice::Install(std::make_unique<Platform::HeadlessAudioDevice>());
        mixer.AddParameter("sfx_volume", -6);
        group = mixer.AddGroup("Effects", nullptr, "sfx_volume");
        settings.Mixer = &mixer;
        settings.Pools = {{"ui", 2}, {"world", 3}};
    }
    // Focus is application-wide state that outlives the fixture. Restoring it here keeps a test
    // that fails halfway from leaving later ones without focus.
    ~PooledAudioTest() override { Platform::Application::SetFocus(true); }

    // The name is also the WAV file's name, so two clips in one test need different names. Clips
    // are held by pointer, which keeps the returned reference good when the vector grows.
    Platform::AudioClip& Clip(const std::string& name, float seconds) {
        auto file = TestSupport::WriteTestWav(dir.Path() / (name + ".wav"), seconds);
        return *clips.emplace_back(std::make_unique<Platform::AudioClip>(name, file));
    }
    PooledAudioResource& Sound(float seconds, const std::string& pool = "ui", bool loop = false) {
        auto& resource = *resources.emplace_back(std::make_unique<PooledAudioResource>());
        resource.poolName = pool;
        resource.mixerGroup = group;
        resource.loop = loop;
        // The name comes from the number of clips made so far, "clip0" and then "clip1", so sounds
        // made by this helper do not overwrite each other's files.
        resource.clip = &Clip("clip" + std::to_string(clips.size()), seconds);
        return resource;
    }
    // Initialises on first use. A test that needs the manager before that must call
    // AudioManager::Instance() itself.
    AudioManager& Manager() {
        AudioManager* manager = AudioManager::Instance();
        EXPECT_NE(manager, nullptr);
        if (!manager->IsInitialized()) manager->Initialize(settings);
        return *manager;
    }
    // Turns seconds into whole frames, rounding to the nearest: 0.5 seconds is 4 steps of 0.125,
    // and Run(Frame) is exactly one. A time under half a frame would step nothing.
    void Run(float seconds) { test.Step(int(seconds / Frame + 0.5f), Frame); }

    TestSupport::TempDir dir;
    Platform::AudioMixer mixer{"mixer"};
    Platform::AudioMixerGroup* group = nullptr;
    // The manager keeps the address of the settings it was given, as the test of re-initialising
    // shows, so they live in the fixture and not in a helper.
    AudioManagerSettings settings;
    std::vector<std::unique_ptr<Platform::AudioClip>> clips;
    std::vector<std::unique_ptr<PooledAudioResource>> resources;
    // Declared last so that it is destroyed first: the scene and its audio sources go while the
    // clips, resources, mixer and settings they may point to still exist.
    TestSupport::TestScene test;
};

TEST_F(PooledAudioTest, AnExhaustedPoolPlaysNothingUntilAFinishedPlayerIsBack) {
    AudioManager& audio = Manager();
    PooledAudioResource& shortSound = Sound(0.25f);
    PooledAudioResource& longSound = Sound(4.0f);
    EXPECT_NE(audio.Play(shortSound), nullptr);
    EXPECT_NE(audio.Play(longSound), nullptr);
    EXPECT_EQ(audio.Play(longSound), nullptr) << "a pool of two holds two players";
    EXPECT_EQ(audio.ActiveCount("ui"), 2);
    EXPECT_EQ(audio.IdleCount("world"), 3) << "pools lend their own players only";
    // Four frames, twice the length of the short clip and far less than the long one, so exactly
    // one of the two players can have finished.
    Run(0.5f);
    EXPECT_EQ(audio.ActiveCount("ui"), 1) << "the short sound ended and its player came back";
    PooledAudioSource* fourth = audio.Play(longSound);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->Source()->IsPlaying());
}

TEST_F(PooledAudioTest, PlayersTakeTheResourcesLevelsTimesTheCallersAndItsGroup) {
    AudioManager& audio = Manager();
    PooledAudioResource& sound = Sound(1.0f);
    sound.volume = 0.5f;
    sound.pitch = 2.0f;
    // Levels multiply: volume 0.5 * 0.5 = 0.25 and pitch 2.0 * 0.75 = 1.5. The last argument turns
    // looping on although the resource has it off.
    PooledAudioSource* player = audio.Play(sound, 0.5f, 0.75f, true);
    ASSERT_NE(player, nullptr);
    Platform::AudioSource& source = *player->Source();
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_TRUE(source.Loop()) << "the caller asked for looping";
    EXPECT_EQ(source.OutputGroup(), group);
    EXPECT_TRUE(source.GetGameObject().ActiveSelf());
}

TEST_F(PooledAudioTest, AOneShotOfALoopingSoundEndsAndComesBack) {
    AudioManager& audio = Manager();
    PooledAudioResource& hum = Sound(0.25f, "ui", true);
    audio.PlayOneShot(hum);
    audio.PlayOneShot(hum);
    // Both players of the pool are in use here. Had either kept the resource's looping, it would
    // still be active after these 0.5 seconds and the idle count would be below 2.
    Run(0.5f);
    EXPECT_EQ(audio.IdleCount("ui"), 2) << "one-shots never loop, so both players came back";
    PooledAudioSource* looping = audio.Play(hum);
    ASSERT_NE(looping, nullptr);
    Run(1.0f);
    EXPECT_TRUE(looping->Source()->IsPlaying()) << "a plain play keeps the resource's looping";
}

TEST_F(PooledAudioTest, APausedPlayerStaysOutOfItsPool) {
    AudioManager& audio = Manager();
    PooledAudioResource& sound = Sound(0.25f);
    PooledAudioSource* player = audio.Play(sound);
    ASSERT_NE(player, nullptr);
    player->Pause();
    // Four times the clip's length, so a player that counted as finished merely because it is
    // silent would have gone back by now.
    Run(1.0f);
    EXPECT_EQ(audio.ActiveCount("ui"), 1);
    player->Play();
    Run(0.5f);
    EXPECT_EQ(audio.ActiveCount("ui"), 0);
}

TEST_F(PooledAudioTest, FinishedPlayersWaitWhileTheApplicationHasNoFocus) {
    AudioManager& audio = Manager();
    audio.Play(Sound(0.25f));
    Platform::Application::SetFocus(false);
    Run(0.5f);
    EXPECT_EQ(audio.ActiveCount("ui"), 1);
    Platform::Application::SetFocus(true);
    // The clip ended while focus was away, so a single frame with focus is enough to collect the
    // player.
    Run(Frame);
    EXPECT_EQ(audio.ActiveCount("ui"), 0);
}

TEST_F(PooledAudioTest, ReturnedPlayersRunTheirCallbacksOnceAndSleep) {
    AudioManager& audio = Manager();
    int calls = 0;
    PooledAudioSource* player = audio.Play(Sound(0.25f), 1, 1, false, 0, [&calls] { ++calls; });
    ASSERT_NE(player, nullptr);
    // Runs well past the clip's end, so a callback repeated on later frames would push the count
    // above 1.
    Run(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player->Source()->GetGameObject().ActiveSelf());
    // A returned player lets go of its clip, so an idle player does not hold on to the last sound
    // it played.
    EXPECT_EQ(player->Source()->Clip(), nullptr);
}

TEST_F(PooledAudioTest, SequentialClipsComeInTurnAndNoClipsGiveNone) {
    Platform::AudioClip* a = &Clip("a", 1);
    Platform::AudioClip* b = &Clip("b", 1);
    Platform::AudioClip* c = &Clip("c", 1);
    PooledAudioResourceMultiple steps;
    steps.randomizeClips = false;
    steps.clips = {a, b, c};
    std::vector<Platform::AudioClip*> played;
    // Each call to Clip() moves on by one and wraps after the last, so the fourth call gives a
    // again. Reading the clip therefore changes what the next reader gets.
    for (int i = 0; i < 5; ++i) played.push_back(steps.Clip());
    EXPECT_EQ(played, (std::vector<Platform::AudioClip*>{a, b, c, a, b}));

    PooledAudioResourceMultiple empty;
    empty.poolName = "ui";
    // Asked before and after randomizeClips is switched off, so both ways of choosing have to cope
    // with an empty list.
    EXPECT_EQ(empty.Clip(), nullptr);
    empty.randomizeClips = false;
    EXPECT_EQ(empty.Clip(), nullptr);
    AudioManager& audio = Manager();
    audio.Play(empty);
    Run(Frame);
    EXPECT_EQ(audio.ActiveCount("ui"), 0) << "a player with nothing to play comes straight back";
}

TEST_F(PooledAudioTest, ReinitialisingKeepsTheFirstPoolsAndReturnsPlayersForOtherSettings) {
    AudioManager& audio = Manager();
    // Pool players are objects in the scene, so an unchanged object count shows that a later
    // Initialize built no new ones.
    const size_t objects = test.Scene().Objects().size();
    audio.Initialize(settings);
    EXPECT_EQ(test.Scene().Objects().size(), objects) << "the same settings change nothing";

    PooledAudioSource* playing = audio.Play(Sound(4.0f));
    ASSERT_NE(playing, nullptr);
    AudioManagerSettings other;
    other.Pools = {{"ui", 5}, {"voices", 1}};
    // The new settings replace the old ones, but the pools do not follow: "ui" stays at 2 players
    // instead of 5, and "voices" is not created, for which IdleCount gives -1. The sound that was
    // playing is stopped and its player returned.
    audio.Initialize(other);
    EXPECT_EQ(audio.Settings(), &other);
    EXPECT_EQ(audio.ActiveCount("ui"), 0);
    EXPECT_FALSE(playing->Source()->IsPlaying());
    EXPECT_EQ(audio.IdleCount("ui"), 2) << "pools keep their first definition";
    EXPECT_EQ(audio.IdleCount("voices"), -1);
    EXPECT_EQ(test.Scene().Objects().size(), objects);
}

TEST_F(PooledAudioTest, PlayingWithoutInitialisingOrAPoolGivesNone) {
    // Goes round the Manager() helper, which would initialise, because the first Play has to meet
    // a manager that is not initialised yet.
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Play(Sound(1)), nullptr);
    audio->Initialize(settings);
    EXPECT_EQ(audio->Play(Sound(1, "")), nullptr);
    EXPECT_EQ(audio->Play(Sound(1, "nowhere")), nullptr);
}

TEST_F(PooledAudioTest, ASecondManagerRemovesOnlyItself) {
    AudioManager* first = AudioManager::Instance();
    Platform::GameObject& shared = test.Scene().CreateObject("Speakers");
    Platform::AudioSource& neighbour = shared.AddComponent<Platform::AudioSource>();
    shared.AddComponent<AudioManager>();
    // The extra manager is gone after this step. It removes its own component and leaves the
    // object, since the object may carry other components, such as the audio source here.
    test.Step();
    EXPECT_EQ(AudioManager::Instance(), first);
    ASSERT_EQ(test.Scene().FindObject("Speakers"), &shared);
    EXPECT_EQ(shared.GetComponent<AudioManager>(), nullptr);
    EXPECT_EQ(shared.GetComponent<Platform::AudioSource>(), &neighbour);
}

// Asks for the manager from its destroy hook, as a screen stopping its sound would.
struct AsksOnDestroy : Platform::Component {
    // Points to a variable outside the scene, because the component is already destroyed when the
    // test reads the answer.
    bool* gotOne = nullptr;
    void OnDestroy() override { *gotOne = AudioManager::Instance() != nullptr; }
};

TEST(PooledAudioTeardownTest, TheManagerIsNoneWhileTheSceneIsTornDown) {
    // Starts as true, so the test also fails if the destroy hook never runs. The scene is a local
    // in an inner block, not a fixture member, so that its teardown happens before the checks.
    bool gotOne = true;
    {
        TestSupport::TestScene test;
        test.Scene().CreateObject("Screen").AddComponent<AsksOnDestroy>().gotOne = &gotOne;
        test.Step();
    }
    EXPECT_FALSE(gotOne);
    EXPECT_EQ(Platform::Scene::Active(), nullptr);
}

}  // namespace
