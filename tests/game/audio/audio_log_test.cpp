// The audio log: a line for each start and stop of a sound, with its frame, clip, group and
// level, including plays again from the start, clip changes and sources that go away.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/audio/audio_log.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/headless_audio_device.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/test_wav.h"

namespace {

struct GainCase {
    float gain;
    const char* text;
};
// The test framework finds this by name and prints the gain in a failure, where it would otherwise
// show the raw bytes of the struct.
void PrintTo(const GainCase& c, std::ostream* os) {
    *os << c.gain;
}

class DecibelTest : public ::testing::TestWithParam<GainCase> {};

// The level is 20 x log10 of the gain to one decimal: 0.5 gives -6.02, read as "-6.0". A gain of
// 1e-6 would be -120 and 0 has no logarithm, so both stop at the floor of -80.
TEST_P(DecibelTest, LevelsReadInDecibelsDownToSilence) {
    EXPECT_EQ(Bagwright::AudioLog::Decibels(GetParam().gain), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Gains, DecibelTest,
                         ::testing::Values(GainCase{1, "0.0"}, GainCase{0.5f, "-6.0"},
                                           GainCase{0.1f, "-20.0"}, GainCase{0, "-80.0"},
                                           GainCase{1e-6f, "-80.0"}, GainCase{2, "6.0"}),
                         [](const auto& info) { return std::to_string(info.index); });

class AudioLogTest : public ::testing::Test {
protected:
    AudioLogTest() {
        Platform::AudioDevice::Install(std::make_unique<Platform::HeadlessAudioDevice>());
        // The parameter is added before the group that refers to it by name. Its -6 is the level
        // the log lines below start from.
        mixer.AddParameter("music_volume", -6);
        group = mixer.AddGroup("Music", nullptr, "music_volume");
        test.Scene().CreateObject("Log").AddComponent<Bagwright::AudioLog>().SetOutput(out);
    }
    // The clips are held by pointer, so a returned reference stays good when the vector grows.
    // Each clip has a real sound file of the given length behind it.
    Platform::AudioClip& Clip(const std::string& name, float seconds) {
        return *clips.emplace_back(std::make_unique<Platform::AudioClip>(
            name, TestSupport::WriteTestWav(dir.Path() / (name + ".wav"), seconds)));
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    TestSupport::TempDir dir;
    Platform::AudioMixer mixer{"mixer"};
    Platform::AudioMixerGroup* group = nullptr;
    std::vector<std::unique_ptr<Platform::AudioClip>> clips;
    // The stream is declared before the scene and so outlives it, which lets the log still write
    // while the scene is being destroyed.
    std::ostringstream out;
    TestSupport::TestScene test;
};

TEST_F(AudioLogTest, EveryStartAndStopIsOneLine) {
    Platform::GameObject& speaker = test.Scene().CreateObject("Speaker");
    Platform::AudioSource& source = speaker.AddComponent<Platform::AudioSource>();
    source.SetOutputGroup(group);
    source.SetClip(&Clip("tick", 0.25f));
    test.Step();  // frame 1: nothing sounds
    source.Play();
    test.Step(20);  // frame 2 starts it; a quarter second later it has ended
    source.Play();
    test.Step(3);
    // The sound is cut off while it still plays. The log has to show a stop and a start, both in
    // frame 25, although the source was never silent between frames.
    source.Play();  // again from the start, before the end
    test.Step();
    // Half volume is -6 dB on top of the group's -6, hence -12.0 for the tune. The tick's stop in
    // the same frame keeps the -6.0 it was sounding at.
    source.SetVolume(0.5f);
    source.SetClip(&Clip("tune", 4));
    source.SetLoop(true);
    source.Play();
    test.Step();
    // The source is gone when the next frame is logged, so the stop in frame 27 has to be written
    // from what the log remembered about it.
    test.Scene().Destroy(speaker);
    test.Step(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "frame 2 start tick group Music -6.0 dB",
                           "frame 16 stop tick group Music -6.0 dB",
                           "frame 22 start tick group Music -6.0 dB",
                           "frame 25 stop tick group Music -6.0 dB",
                           "frame 25 start tick group Music -6.0 dB",
                           "frame 26 stop tick group Music -6.0 dB",
                           "frame 26 start tune group Music -12.0 dB",
                           "frame 27 stop tune group Music -12.0 dB",
                       }))
        << out.str();
}

}  // namespace
