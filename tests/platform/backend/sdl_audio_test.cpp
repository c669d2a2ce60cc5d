// The SDL sound device on SDL's dummy driver, which plays into nothing but still calls the
// mixer for every buffer: the menu music reaches the device even though its decoding is held
// back until after the frames that play it have run, and a device that cannot open leaves
// the game playing silently.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/backend/sdl/sdl_audio_device.h"
#include "support/log_capture.h"
#include "support/media.h"
#include "support/temp_dir.h"
#include "support/test_scene.h"
#include "support/test_wav.h"

namespace {

using namespace std::chrono_literals;

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* was = std::getenv(name)) previous = was;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

// What happened, in order, on whichever thread: the test's, the sound thread's, SDL's.
class Events {
public:
    void Note(const std::string& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
        changed.notify_all();
    }
    /// Waits for `event` (a hang guard, not a measure: the machine may be loaded).
    bool WaitFor(const std::string& event) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 30s, [&] { return Has(event); });
    }
    bool Contains(const std::string& event) {
        std::lock_guard lock(mutex);
        return Has(event);
    }
    std::vector<std::string> All() {
        std::lock_guard lock(mutex);
        return events;
    }

private:
    bool Has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
};

class SdlAudioTest : public ::testing::Test {
protected:
    ~SdlAudioTest() override { Platform::AudioDevice::Install(nullptr); }

    Platform::AudioSource& Source(Platform::AudioClip& clip, bool loop) {
        Platform::AudioSource& source = test.Scene().CreateObject("speaker").AddComponent<Platform::AudioSource>();
        source.SetClip(&clip);
        source.SetLoop(loop);
        return source;
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    TestSupport::LogCapture log;
    TestSupport::TempDir dir;
    TestSupport::TestScene test;
};

TEST_F(SdlAudioTest, MusicPlaysOnceDecodedOffTheFrameThatStartedIt) {
    // The device's threads may call back after this body ends (a failed assertion, the device
    // torn down later): what they touch is owned with them, never by this frame's stack.
    struct Shared {
        Events events;
        std::mutex gateMutex;
        std::condition_variable gateOpened;
        bool gateOpen = false;
        bool heard = false;  // SDL's audio thread only
    };
    const auto shared = std::make_shared<Shared>();
    Events& events = shared->events;
    const std::thread::id frameThread = std::this_thread::get_id();
    Platform::SdlAudioSettings settings;
    settings.beforeDecode = [shared, frameThread](const std::filesystem::path& file) {
        const std::string clip = file.stem().string();
        if (std::this_thread::get_id() == frameThread) {
            shared->events.Note("decoding " + clip + " on the frame's thread");
            return;
        }
        shared->events.Note("decoding " + clip);
        std::unique_lock lock(shared->gateMutex);
        if (!shared->gateOpened.wait_for(lock, 30s, [&] { return shared->gateOpen; }))
            shared->events.Note("decoding held too long");
    };
    settings.mixed = [shared](std::span<const int16_t> samples) {
        if (shared->heard || std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; })) return;
        shared->heard = true;
        shared->events.Note("samples reach the device");
    };
    Platform::AudioDevice::Install(Platform::CreateSdlAudioDevice(settings));

    Platform::AudioClip music("music_menu", TestSupport::ContentFolder() / "audio" / "music_menu.ogg");
    Platform::AudioSource& source = Source(music, true);
    source.Play();
    test.Step(5);
    events.Note("five frames played");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(music.Length(), 10.0f) << "known from the file's header before it is decoded";
    {
        std::lock_guard lock(shared->gateMutex);
        shared->gateOpen = true;
    }
    shared->gateOpened.notify_all();
    events.Note("decoding let go");
    // Frames go on while the sound thread decodes; the voice starts on the frame after.
    for (int frame = 0; frame < 3000 && !events.Contains("samples reach the device"); ++frame) {
        test.Step(1);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(events.WaitFor("samples reach the device")) << log.Dump();

    // Once the device is open, a short effect is decoded on the frame that plays it.
    Platform::AudioClip click("click", TestSupport::WriteTestWav(dir.Path() / "click.wav", 0.25f));
    source.PlayOneShot(&click);
    test.Step(1);

    const std::vector<std::string> all = events.All();
    auto at = [&all](const std::string& event) { return std::find(all.begin(), all.end(), event) - all.begin(); };
    EXPECT_LT(at("decoding music_menu"), ptrdiff_t(all.size()));
    EXPECT_LT(at("five frames played"), at("samples reach the device"));
    EXPECT_LT(at("decoding let go"), at("samples reach the device")) << "silence until the music is decoded";
    EXPECT_EQ(at("decoding music_menu on the frame's thread"), ptrdiff_t(all.size()));
    EXPECT_EQ(at("decoding held too long"), ptrdiff_t(all.size()));
    EXPECT_EQ(at("decoding click"), ptrdiff_t(all.size()));
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u) << log.Dump();
}

TEST_F(SdlAudioTest, ADeviceThatCannotOpenLeavesTheGamePlayingSilently) {
    // The disk driver writes its sound to a file: one in a folder that does not exist.
    ScopedEnv disk{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", (dir.Path() / "missing" / "out.raw").string()};
    Platform::AudioDevice::Install(Platform::CreateSdlAudioDevice());
    Platform::AudioClip tone("tone", TestSupport::WriteTestWav(dir.Path() / "tone.wav", 0.5f));
    Platform::AudioSource& source = Source(tone, false);
    source.Play();
    for (int frame = 0; frame < 3000 && log.Count(Platform::LogLevel::Warning) == 0; ++frame) {
        test.Step(1, 0);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning, "no sound device"), 1u) << log.Dump();
    EXPECT_TRUE(source.IsPlaying()) << "the clip keeps its time, heard or not";
    test.Step(40);
    EXPECT_FALSE(source.IsPlaying()) << "and ends when it would have";
    source.Play();
    test.Step(1);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1u) << log.Dump();
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Dump();
}

}  // namespace
