// Audio on the silent device: sources, delays, one-shots, pausing, ends and loops on the
// frame clock, the mixer's levels and groups, clip loading and its failures, and focus.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/application.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_file_info.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/test_wav.h"

namespace {

using Platform::AudioClip;
using Platform::AudioClipLoadState;
using Platform::AudioMixer;
using Platform::AudioSource;
using Platform::HeadlessAudioDevice;

// Frame lengths and clip lengths are powers of two, so the clock's sums are exact.
constexpr float Frame = 0.125f;

class AudioTest : public ::testing::Test {
protected:
    // Each test gets a device of its own, so voices and load counts start from nothing whatever
    // the test before it did.
    AudioTest() {
        auto fresh = std::make_unique<HeadlessAudioDevice>();
        // The plain pointer is taken before the move, since `fresh` is null after it. From then on
        // the installed device is only borrowed here.
        device = fresh.get();
        Platform::AudioDevice::Install(std::move(fresh));
    }

    AudioClip& Clip(const std::string& name, float seconds) {
        auto file = TestSupport::WriteTestWav(dir.Path() / (name + ".wav"), seconds);
        // The clips are held through pointers, so a growing vector moves the pointers and leaves
        // the clips in place. A source that holds the address of an earlier clip stays valid when
        // a test makes another one.
        return *clips.emplace_back(std::make_unique<AudioClip>(name, file));
    }

    // Without a clip the source can still play one-shots. The object's name matters: a test below
    // looks for 'speaker' in a warning.
    AudioSource& Source(AudioClip* clip = nullptr) {
        AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
        source.SetClip(clip);
        return source;
    }

    /// Runs frames of `Frame` seconds for `seconds` in all.
    void Run(float seconds) { test.Step(int(seconds / Frame + 0.5f), Frame); }

    HeadlessAudioDevice* device = nullptr;
    TestSupport::TempDir dir;
    // Declared before `test` and after `dir`: members are destroyed in reverse, so the scene with
    // its sources goes first, then the clips they point at, then the folder with the files.
    std::vector<std::unique_ptr<AudioClip>> clips;
    TestSupport::TestScene test;
    // Must stay below `test`, because members are initialised in the order of declaration and this
    // one is bound to it.
    Platform::Scene& scene = test.Scene();
};

// ---- Playing, delays, one-shots ----------------------------------------------------------

TEST_F(AudioTest, IsPlayingFromTheCallThroughTheDelayUntilTheEnd) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.PlayDelayed(0.5f);
    EXPECT_TRUE(source.IsPlaying()) << "playing from the moment of the call";
    EXPECT_TRUE(device->Voices().empty()) << "nothing sounds during the delay";
    // Three frames use 0.375 s of the 0.5 s delay, one frame short of its end.
    Run(0.375f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f) << "the clip has not begun";
    EXPECT_TRUE(device->Voices().empty());
    // The first of these two frames finishes the delay and the second plays: 0.625 s in all, less
    // 0.5 s of delay, leaves 0.125 s of the clip.
    Run(0.25f);
    ASSERT_EQ(device->Voices().size(), 1u) << "the delay ran out";
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
    EXPECT_FLOAT_EQ(device->Voices()[0].position, source.Time()) << "device and source keep one time";
    int frames = 0;
    // The cap of 100 frames turns a source that never ends into a wrong count instead of a test
    // that hangs.
    while (source.IsPlaying() && frames < 100) {
        test.Step(1, Frame);
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "the rest of the clip, 0.875 s, in frames of 0.125 s";
    EXPECT_TRUE(device->Voices().empty());
}

TEST_F(AudioTest, OneShotPlaysOverTheClipWithoutStoppingIt) {
    AudioClip& shortClip = Clip("click", 0.25f);
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.SetVolume(0.8f);
    source.Play();
    Run(0.25f);
    // The clip's voice was started first, so the one-shot is found at index 1. Its gain is 0.8 ×
    // 0.5 = 0.4.
    source.PlayOneShot(&shortClip, 0.5f);
    auto voices = device->Voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[1].clipName, "click");
    EXPECT_FLOAT_EQ(voices[1].state.gain, 0.4f) << "the source's volume times the scale";
    EXPECT_FLOAT_EQ(source.Time(), 0.25f) << "the clip was not restarted";
    // Three frames carry the one-shot past its 0.25 s, while the clip stands at 0.25 + 0.375 =
    // 0.625 s of 1 s and goes on.
    Run(0.375f);
    voices = device->Voices();
    ASSERT_EQ(voices.size(), 1u) << "the one-shot ended by itself";
    EXPECT_EQ(voices[0].clipName, "tune");
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotOutlastingTheClipKeepsTheSourcePlaying) {
    AudioClip& longClip = Clip("fanfare", 1.0f);
    AudioSource& source = Source(&Clip("blip", 0.25f));
    source.Play();
    // Both start together. Time() follows the clip alone and falls back to 0 when it ends, whereas
    // IsPlaying() also counts one-shots, so the two answers may differ.
    source.PlayOneShot(&longClip);
    Run(0.5f);
    EXPECT_EQ(source.Time(), 0.0f) << "the clip is over";
    EXPECT_TRUE(source.IsPlaying()) << "the one-shot still sounds";
    // This brings the total to 1.125 s, one frame past the end of the longer sound.
    Run(0.625f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsBeyondTheLimitReplaceTheOldest) {
    AudioClip& click = Clip("click", 1.0f);
    AudioSource& source = Source();
    // Three more plays than the limit allows. No frame runs in between, so no one-shot can end by
    // itself and the count can be held down only by replacing.
    for (size_t i = 0; i < AudioSource::MaxOneShots + 3; ++i) source.PlayOneShot(&click);
    EXPECT_EQ(device->Voices().size(), AudioSource::MaxOneShots);
}

TEST_F(AudioTest, PlayRestartsAndStopSilencesEverything) {
    AudioClip& click = Clip("click", 1.0f);
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    Run(0.5f);
    // Played again halfway through: the position must go back to 0 and the new voice must take the
    // place of the old one, not sound beside it.
    source.Play();
    EXPECT_EQ(source.Time(), 0.0f) << "playing again starts from the top";
    ASSERT_EQ(device->Voices().size(), 1u) << "the old voice went";
    source.PlayOneShot(&click);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    EXPECT_TRUE(device->Voices().empty()) << "stop reaches one-shots too";
    // Running on after the stop shows that nothing left over from the earlier plays starts again
    // on a later frame.
    Run(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AnotherClipStopsThePlayingOne) {
    AudioClip& other = Clip("other", 1.0f);
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    // Setting the clip the source already has must be no change, so code may assign it again
    // without cutting the sound off.
    source.SetClip(source.Clip());
    EXPECT_TRUE(source.IsPlaying()) << "the same clip changes nothing";
    source.SetClip(&other);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
}

// ---- Pausing -----------------------------------------------------------------------------

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    Run(0.25f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying()) << "not playing while paused";
    EXPECT_TRUE(source.IsPaused());
    // A paused voice is not removed. It stays on the device with its flag set and keeps its
    // position, which is what lets UnPause go on from there.
    ASSERT_EQ(device->Voices().size(), 1u);
    EXPECT_TRUE(device->Voices()[0].state.paused);
    // Twice the clip's length, so a clock that still counted during the pause would have run past
    // the end.
    Run(2.0f);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f) << "time stood still, and the clip did not end";
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(device->Voices()[0].state.paused);
    Run(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
    EXPECT_FLOAT_EQ(device->Voices()[0].position, 0.5f);
}

TEST_F(AudioTest, PauseDuringTheDelayKeepsWhatIsLeftOfIt) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.PlayDelayed(0.5f);
    // Half of the delay is used, so 0.25 s of it must survive the pause of 1 s.
    Run(0.25f);
    source.Pause();
    Run(1.0f);
    source.UnPause();
    // One frame leaves 0.125 s of the delay. Of the next two frames, the first uses that up and
    // the second plays the clip up to 0.125 s.
    Run(0.125f);
    EXPECT_TRUE(device->Voices().empty()) << "0.125 s of the delay still to run";
    Run(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
}

// ---- The clock: ends, loops, pitch -------------------------------------------------------

struct ClockCase {
    // Also becomes the last part of the test's name, so it has to be unique within the list and
    // made of letters and digits only.
    const char* name;
    bool loop;
    float pitch;
    // Real seconds to run, best kept a multiple of Frame, because Run rounds to whole frames.
    float elapsed;
    bool playing;
    // The expected position in the clip, not the time run: wrapped for a loop, and 0 once the clip
    // has ended.
    float time;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside ClockCase.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class AudioClockTest : public AudioTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(AudioClockTest, PositionAfterRunning) {
    const ClockCase& c = GetParam();
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.SetLoop(c.loop);
    source.SetPitch(c.pitch);
    source.Play();
    Run(c.elapsed);
    EXPECT_EQ(source.IsPlaying(), c.playing);
    EXPECT_FLOAT_EQ(source.Time(), c.time);
    const auto voices = device->Voices();
    // An ASSERT, because the code below reads voices[0] and must not get there when the voice is
    // missing.
    ASSERT_EQ(voices.size(), c.playing ? 1u : 0u);
    if (c.playing) {
        EXPECT_FLOAT_EQ(voices[0].position, c.time);
    }
}

INSTANTIATE_TEST_SUITE_P(Clock, AudioClockTest,
                         ::testing::Values(ClockCase{"OnceMidway", false, 1, 0.75f, true, 0.75f},
                                           ClockCase{"OnceEndsByItself", false, 1, 1.25f, false, 0},
                                           ClockCase{"LoopWraps", true, 1, 2.25f, true, 0.25f},
                                           ClockCase{"DoublePitchRunsTwiceAsFast", false, 2, 0.375f, true, 0.75f},
                                           ClockCase{"DoublePitchEndsInHalfTheTime", false, 2, 0.625f, false, 0},
                                           ClockCase{"HalfPitchLoopWraps", true, 0.5f, 2.5f, true, 0.25f},
                                           ClockCase{"PitchZeroHoldsStill", false, 0, 2.0f, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, PitchChangeMidwayKeepsThePositionReached) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    Run(0.25f);
    // The new pitch may count only from here on. Taking the whole 0.5 s times the current pitch
    // would give 1.0 and end the clip.
    source.SetPitch(2);
    Run(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.75f) << "0.25 at pitch 1, then 0.5 at pitch 2";
    EXPECT_FLOAT_EQ(device->Voices()[0].state.pitch, 2.0f);
    source.SetPitch(-1);
    EXPECT_EQ(source.Pitch(), 0.0f) << "pitch is clamped, never backwards";
}

TEST_F(AudioTest, LoopTurnedOffEndsAtTheEndOfThePass) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.SetLoop(true);
    source.Play();
    // One full pass and 0.25 s of the second. The end must be measured from the start of this
    // pass: against the first start, 1.25 s is already past the clip's length and turning the loop
    // off would stop it at once.
    Run(1.25f);
    source.SetLoop(false);
    Run(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.75f);
    // 0.75 + 0.375 = 1.125 s, past the end of the pass, and this time nothing wraps.
    Run(0.375f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlaybackKeepsRealTimeWhateverTheTimeScale) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    // At scale 0 no scaled time passes at all, so whatever progress the source makes comes from
    // real time.
    Platform::Time::SetTimeScale(0);
    Run(0.5f);
    // The scale is global, so it is put back for the tests that follow.
    Platform::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
}

// ---- Lifetime ----------------------------------------------------------------------------

TEST_F(AudioTest, DestroyingOrDisablingTheSourceStopsItsSound) {
    AudioClip& tune = Clip("tune", 1.0f);
    AudioSource& first = Source(&tune);
    first.Play();
    first.PlayOneShot(&tune);
    Platform::Destroy(first.GetGameObject());
    EXPECT_EQ(device->Voices().size(), 2u) << "destruction waits for the flush";
    // A step of zero length flushes the destroyed objects without moving the audio clock, so the
    // voices cannot have gone by reaching their end.
    test.Step(1, 0);
    EXPECT_TRUE(device->Voices().empty());

    AudioSource& second = Source(&tune);
    second.Play();
    // Here the component is destroyed and its object stays, so the source has to silence itself
    // even when its object lives on.
    Platform::Destroy(second);
    test.Step(1, 0);
    EXPECT_TRUE(device->Voices().empty()) << "removing only the component";

    AudioSource& third = Source(&tune);
    third.Play();
    // Unlike destruction, switching the object off works at once: the checks below run no frame
    // first.
    third.GetGameObject().SetActive(false);
    EXPECT_FALSE(third.IsPlaying());
    EXPECT_TRUE(device->Voices().empty()) << "an inactive object is silent";
}

TEST_F(AudioTest, OnlyAnActiveSourcePlaysAndPlayOnEnableStartsIt) {
    TestSupport::LogCapture log;
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.GetGameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "'speaker' cannot play"), 1u) << log.Dump();
    // Set while the object is still inactive, so it is the activation on the next line that starts
    // the clip.
    source.SetPlayOnEnable(true);
    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // Active but without a clip: this refusal has its own warning, apart from the one for an
    // inactive source.
    AudioSource& empty = Source();
    empty.Play();
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "no clip to play"), 1u) << log.Dump();
}

TEST_F(AudioTest, DestroyedClipFallsSilent) {
    AudioSource& source = Source(&Clip("tune", 1.0f));
    source.Play();
    // Destroys the clip while the source still has it set. The source must stop counting as
    // playing at once, and its voice must be gone after the next frame.
    clips.clear();
    EXPECT_FALSE(source.IsPlaying());
    test.Step(1, Frame);
    EXPECT_TRUE(device->Voices().empty());
}

// ---- Mixer -------------------------------------------------------------------------------

TEST(AudioMixerTest, ParametersInDecibels) {
    TestSupport::LogCapture log;
    AudioMixer mixer("Mixer");
    ASSERT_TRUE(mixer.AddParameter("master_volume", -6));
    // A value the parameter never has, so a read that does not write its result would show.
    float dB = 123;
    ASSERT_TRUE(mixer.GetFloat("master_volume", dB));
    EXPECT_EQ(dB, -6.0f) << "starts at its default";
    EXPECT_TRUE(mixer.SetFloat("master_volume", -12.5f));
    mixer.GetFloat("master_volume", dB);
    EXPECT_EQ(dB, -12.5f);
    // A level below the floor is accepted and clamped, not refused: the call returns true and
    // SilentDb is read back.
    EXPECT_TRUE(mixer.SetFloat("master_volume", -200));
    mixer.GetFloat("master_volume", dB);
    EXPECT_EQ(dB, AudioMixer::SilentDb) << "below silence is silence";
    EXPECT_TRUE(mixer.ClearFloat("master_volume"));
    mixer.GetFloat("master_volume", dB);
    EXPECT_EQ(dB, -6.0f);

    // Set back to the marker value, so the failing read below can be seen to leave it alone.
    dB = 123;
    EXPECT_FALSE(mixer.GetFloat("music_volume", dB));
    EXPECT_EQ(dB, 123.0f) << "an unknown parameter leaves the value alone";
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u) << "asking is no fault";
    // Reading an unknown name only returns false, but setting one also warns, because the caller's
    // change is lost.
    EXPECT_FALSE(mixer.SetFloat("music_volume", 0));
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "no parameter 'music_volume'"), 1u) << log.Dump();
    // NaN compares false with every bound, so a clamp need not catch it and it has to be refused
    // by itself.
    EXPECT_FALSE(mixer.SetFloat("master_volume", std::nanf("")));
    EXPECT_FALSE(mixer.AddParameter("master_volume"));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "already has a parameter 'master_volume'"), 1u);
}

TEST(AudioMixerTest, DecibelsToGain) {
    struct Case {
        float dB;
        float gain;
    };
    // The gain is 10^(dB / 20): -20 dB gives 0.1, 20 dB gives 10 and -6.0206 dB gives 0.5. At -80
    // dB the formula would still give 0.0001, but that is the floor and counts as 0, while -79.9
    // dB just above it follows the formula.
    for (Case c : {Case{0, 1}, Case{-20, 0.1f}, Case{20, 10}, Case{-6.0206f, 0.5f}, Case{-80, 0}, Case{-79.9f, 1.0116e-4f}}) {
        // The tolerance is a thousandth of the expected gain, so tiny gains are checked as
        // strictly as large ones. For an expected 0 it is 0 as well, and only an exact match
        // passes.
        EXPECT_NEAR(AudioMixer::DbToGain(c.dB), c.gain, c.gain * 1e-3f) << c.dB << " dB";
    }
    EXPECT_EQ(AudioMixer::DbToGain(-80), 0.0f) << "-80 dB is silence exactly";
}

TEST_F(AudioTest, NestedGroupsMultiplyIntoTheSourceGain) {
    TestSupport::LogCapture log;
    AudioMixer mixer("Mixer");
    // The parameters come first, because AddGroup refuses a group whose parameter does not exist
    // yet.
    mixer.AddParameter("master_volume", -6.0206f);
    mixer.AddParameter("music_volume", -20);
    auto* master = mixer.AddGroup("Master", nullptr, "master_volume");
    auto* music = mixer.AddGroup("Music", master, "music_volume");
    auto* effects = mixer.AddGroup("Effects", master);
    ASSERT_TRUE(master && music && effects);
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);

    AudioSource& tune = Source(&Clip("tune", 1.0f));
    tune.SetVolume(0.8f);
    tune.SetOutputGroup(music);
    tune.SetLoop(true);
    tune.Play();
    // The source's volume times its group times the group above: 0.8 × 0.1 × 0.5 = 0.04.
    EXPECT_NEAR(tune.EffectiveGain(), 0.8f * 0.5f * 0.1f, 1e-5f);
    EXPECT_NEAR(device->Voices()[0].state.gain, tune.EffectiveGain(), 1e-6f);
    AudioSource& click = Source();
    click.SetOutputGroup(effects);
    EXPECT_NEAR(click.EffectiveGain(), 0.5f, 1e-5f) << "a group without a parameter is at 0 dB";

    mixer.SetFloat("master_volume", AudioMixer::SilentDb);
    EXPECT_EQ(tune.EffectiveGain(), 0.0f) << "muting the top silences everything below";
    EXPECT_EQ(click.EffectiveGain(), 0.0f);
    // EffectiveGain() follows the mixer at once, but the voice on the device is checked only after
    // a frame has carried the new level over.
    test.Step(1, Frame);
    EXPECT_EQ(device->Voices()[0].state.gain, 0.0f) << "the device hears the mixer within a frame";
    EXPECT_TRUE(tune.IsPlaying()) << "silent is not stopped";

    // With the top back at 0 dB, the zero gain expected next can come only from the source's own
    // mute.
    mixer.SetFloat("master_volume", 0);
    tune.SetMute(true);
    EXPECT_EQ(tune.EffectiveGain(), 0.0f);
    EXPECT_EQ(device->Voices()[0].state.gain, 0.0f);
    tune.SetMute(false);
    // Without a group the mixer has no part in the gain, and only the source's volume of 0.8 is
    // left.
    tune.SetOutputGroup(nullptr);
    EXPECT_FLOAT_EQ(tune.EffectiveGain(), 0.8f);
}

TEST(AudioMixerTest, BadGroupsAreRefused) {
    TestSupport::LogCapture log;
    AudioMixer mixer("Mixer");
    AudioMixer other("Other");
    auto* master = mixer.AddGroup("Master");
    auto* foreign = other.AddGroup("Foreign");
    // Three refusals for three reasons: a name already used, a parameter that was never added and
    // a parent from another mixer. Each returns null and logs one error of its own.
    EXPECT_EQ(mixer.AddGroup("Master"), nullptr);
    EXPECT_EQ(mixer.AddGroup("Music", master, "music_volume"), nullptr);
    EXPECT_EQ(mixer.AddGroup("Stray", foreign), nullptr);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "the name is taken"), 1u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "no parameter 'music_volume'"), 1u);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error, "belongs to another mixer"), 1u);
    // Only Master is there, so a refused group leaves nothing behind in the mixer.
    EXPECT_EQ(mixer.Groups().size(), 1u);
}

TEST(AudioMixerTest, CopyHasItsOwnLevelsAndGroupTree) {
    AudioMixer mixer("Mixer");
    mixer.AddParameter("master_volume");
    mixer.AddParameter("music_volume");
    // The inner call makes Master first, and its result is the parent of Music.
    mixer.AddGroup("Music", mixer.AddGroup("Master", nullptr, "master_volume"), "music_volume");
    mixer.SetFloat("music_volume", -20);
    auto copy = mixer.CloneAsset();
    auto& clone = static_cast<AudioMixer&>(*copy);
    auto* music = clone.FindGroup("Music");
    ASSERT_NE(music, nullptr);
    // Groups point at their mixer and at their parent. Both must lead into the copy, or a level
    // set on the copy would be looked up in the original.
    EXPECT_EQ(&music->Mixer(), &clone);
    EXPECT_EQ(music->Parent(), clone.FindGroup("Master"));
    EXPECT_NEAR(music->Gain(), 0.1f, 1e-5f) << "levels are copied";
    // Muting the copy's Master must silence the copy's Music through its own parent, while the
    // original stays at -20 dB, a gain of 0.1.
    clone.SetFloat("master_volume", AudioMixer::SilentDb);
    EXPECT_NEAR(mixer.FindGroup("Music")->Gain(), 0.1f, 1e-5f) << "the original is untouched";
    EXPECT_EQ(music->Gain(), 0.0f);
}

// ---- Clips -------------------------------------------------------------------------------

TEST_F(AudioTest, ClipLoadsOnceAndReadsItsHeader) {
    auto file = TestSupport::WriteTestWav(dir.Path() / "stereo.wav", 0.5f, 22050, 2);
    AudioClip clip("stereo", file);
    // Making the clip reads nothing yet. The file is opened by the first load.
    EXPECT_EQ(clip.LoadState(), AudioClipLoadState::Unloaded);
    ASSERT_TRUE(clip.LoadAudioData());
    EXPECT_EQ(clip.LoadState(), AudioClipLoadState::Loaded);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.Frequency(), 22050);
    EXPECT_TRUE(clip.LoadAudioData());
    EXPECT_EQ(device->LoadCount(), 1) << "a loaded clip is not decoded again";

    auto replacement = std::make_unique<HeadlessAudioDevice>();
    auto* second = replacement.get();
    auto previous = Platform::AudioDevice::Install(std::move(replacement));
    // The clip still counts as loaded, but by the first device. Loading has to notice the change,
    // or the new device would have nothing to play.
    EXPECT_TRUE(clip.LoadAudioData());
    EXPECT_EQ(second->LoadCount(), 1) << "a new device decodes the clip for itself";
    clip.UnloadAudioData();
    EXPECT_EQ(clip.LoadState(), AudioClipLoadState::Unloaded);
    EXPECT_EQ(clip.Data(), nullptr);
}

struct BadFile {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file at all
    // Only a part of the message is given, so the wording around it may change.
    const char* expected;
};

std::vector<uint8_t> Truncated() {
    auto bytes = TestSupport::MakeTestWav(800);
    // The cut falls in the samples, so the header stays whole and promises more data than follows.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

std::vector<uint8_t> Adpcm() {
    auto bytes = TestSupport::MakeTestWav(800);
    // The field is two bytes with the low one first, so changing this byte alone makes it read as
    // 2.
    bytes[20] = 2;  // the encoding field of the 'fmt ' chunk
    return bytes;
}

std::vector<uint8_t> NoChannels() {
    auto bytes = TestSupport::MakeTestWav(800);
    // The low byte of the channel count. With no channels a frame has no size, and no length can
    // be worked out from the data.
    bytes[22] = 0;
    return bytes;
}

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class AudioBadFileTest : public AudioTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(AudioBadFileTest, LoadFailsWithTheFileNamedAndNeverCrashes) {
    const BadFile& bad = GetParam();
    const auto file = dir.Path() / (std::string(bad.name) + ".wav");
    // A case without bytes writes no file at all, which is how the missing file is tested. The
    // others are written in binary mode, so no byte is changed as a line end.
    if (!bad.bytes.empty())
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bad.bytes.data()), std::streamsize(bad.bytes.size()));
    TestSupport::LogCapture log;
    AudioClip clip("bad", file);
    EXPECT_FALSE(clip.LoadAudioData());
    EXPECT_EQ(clip.LoadState(), AudioClipLoadState::Failed);
    EXPECT_NE(clip.LoadError().find(file.string()), std::string::npos) << clip.LoadError();
    EXPECT_NE(clip.LoadError().find(bad.expected), std::string::npos) << clip.LoadError();
    ASSERT_EQ(log.Count(Platform::LogLevel::Error, file.string()), 1u) << log.Dump();

    AudioSource& source = Source(&clip);
    // Both ways of playing meet the failed clip. The failure is remembered, so neither tries the
    // file again or adds a second error to the log.
    source.Play();
    source.PlayOneShot(&clip);
    test.Step(1, Frame);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device->Voices().empty());
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 1u) << "reported once, not on every play";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, AudioBadFileTest,
    ::testing::Values(BadFile{"Missing", {}, "no such file"},
                      BadFile{"NotSound", Text("just some text, not a sound at all"), "expected WAV"},
                      BadFile{"Truncated", Truncated(), "truncated"},
                      BadFile{"Compressed", Adpcm(), "encoding is 2, expected 1 (PCM) or 3 (float)"},
                      BadFile{"NoChannels", NoChannels(), "channels 0"},
                      BadFile{"BrokenOgg", Text("OggS but nothing after it"), "Ogg first page"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioTest, FailedClipLoadsAgainAfterUnloading) {
    TestSupport::LogCapture log;
    const auto file = dir.Path() / "later.wav";
    AudioClip clip("later", file);
    EXPECT_FALSE(clip.LoadAudioData());
    // The file is still missing here, and a failed clip keeps its state until it is unloaded.
    EXPECT_FALSE(clip.LoadAudioData()) << "a failed clip stays failed";
    TestSupport::WriteTestWav(file, 0.25f);
    // Unloading clears the failure along with the data. Without it the file written just above
    // would not be looked at.
    clip.UnloadAudioData();
    EXPECT_TRUE(clip.LoadAudioData());
    EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
    EXPECT_TRUE(clip.LoadError().empty());
}

// An Ogg stream cut down to what the header reader looks at: the identification header on
// the first page and the sample position on the last.
std::vector<uint8_t> OggPage(uint64_t granule, uint32_t serial, uint32_t sequence, std::vector<uint8_t> body) {
    std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, uint8_t(sequence == 0 ? 2 : 4)};
    // Numbers are stored low byte first: 88200 is 0x15888 and becomes 88 58 01 followed by five
    // zeros.
    for (int i = 0; i < 8; ++i) page.push_back(uint8_t(granule >> (8 * i)));
    // The zero is the page's checksum, which is not worked out here, so the header reader has to
    // accept a page without a matching one.
    for (uint32_t v : {serial, sequence, 0u})
        for (int i = 0; i < 4; ++i) page.push_back(uint8_t(v >> (8 * i)));
    // One segment whose length fits in a single byte. The body must stay below 255 bytes, since
    // 255 means that the packet goes on in another segment; the longest body here has 40.
    page.push_back(1);
    page.push_back(uint8_t(body.size()));
    page.insert(page.end(), body.begin(), body.end());
    return page;
}

std::vector<uint8_t> OggVorbis(uint8_t channels, uint32_t rate, uint64_t samples) {
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    for (int i = 0; i < 4; ++i) id.push_back(uint8_t(rate >> (8 * i)));
    // Fills the packet up to the 30 bytes of a Vorbis identification header. The bit rates and
    // block sizes stay 0.
    id.resize(30, 0);
    auto file = OggPage(0, 7, 0, id);
    // Carries half the sample count, so a reader that stops before the last page gets half the
    // length: 1 s instead of 2 s for 88200 samples at 44100 Hz.
    auto middle = OggPage(samples / 2, 7, 1, std::vector<uint8_t>(40, 0x55));
    auto last = OggPage(samples, 7, 2, std::vector<uint8_t>(20, 0x55));
    file.insert(file.end(), middle.begin(), middle.end());
    file.insert(file.end(), last.begin(), last.end());
    return file;
}

TEST(AudioFileInfoTest, ReadsWavAndOggHeaders) {
    Platform::AudioFileInfo info;
    std::string error;
    ASSERT_TRUE(Platform::ReadAudioFileInfo(TestSupport::MakeTestWav(4000, 8000, 1), info, error)) << error;
    EXPECT_EQ(info.format, Platform::AudioFileFormat::Wav);
    EXPECT_FLOAT_EQ(info.Length(), 0.5f);

    ASSERT_TRUE(Platform::ReadAudioFileInfo(OggVorbis(2, 44100, 88200), info, error)) << error;
    EXPECT_EQ(info.format, Platform::AudioFileFormat::OggVorbis);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frequency, 44100);
    EXPECT_FLOAT_EQ(info.Length(), 2.0f) << "the last page's sample position";

    auto opus = OggVorbis(2, 48000, 1000);
    // The page header takes 27 bytes and the segment table 1, so the packet starts at 28. Its
    // first byte is the packet type and the name begins one further.
    opus[28 + 1] = 'O';  // no longer "vorbis"
    EXPECT_FALSE(Platform::ReadAudioFileInfo(opus, info, error));
    EXPECT_NE(error.find("expected Ogg Vorbis"), std::string::npos) << error;
}

// ---- Focus -------------------------------------------------------------------------------

TEST(ApplicationTest, FocusListenersHearOnlyChanges) {
    // The test counts changes, so it depends on starting with focus: otherwise the first
    // SetFocus(true) would be a change.
    ASSERT_TRUE(Platform::Application::HasFocus());
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference. The real id is filled in
    // below, before any change of focus can call that listener.
    Platform::Application::ListenerId second = 0;
    auto first = Platform::Application::AddFocusListener([&](bool focus) {
        heard.push_back(focus ? "first:on" : "first:off");
        Platform::Application::RemoveFocusListener(second);  // removal during a notification
    });
    second = Platform::Application::AddFocusListener([&](bool) { heard.push_back("second"); });
    Platform::Application::SetFocus(true);
    EXPECT_TRUE(heard.empty()) << "no change, no call";
    // The first listener runs and removes the second before its turn, so the second must not be
    // called even in this round.
    Platform::Application::SetFocus(false);
    EXPECT_FALSE(Platform::Application::HasFocus());
    Platform::Application::SetFocus(true);
    Platform::Application::RemoveFocusListener(first);
    // With both listeners gone these two changes reach nobody. The last one also gives the focus
    // back, as the state is shared by the whole program.
    Platform::Application::SetFocus(false);
    Platform::Application::SetFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:off", "first:on"}));
}

}  // namespace
