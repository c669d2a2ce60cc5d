#include "platform/backend/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/backend/sdl/sdl_hints.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kOwnThread = false;  // a page has no threads
#else
constexpr bool kOwnThread = true;
#endif

constexpr int MaxChannels = 256;
// These limits bound the size of a resampled copy: four times the clip's length at 0.25, a third
// of it at 3.
constexpr float MinRenderedPitch = 0.25f;
constexpr float MaxRenderedPitch = 3.0f;
// The size at which unused copies are dropped, not a hard cap: copies that voices still hold stay
// cached.
constexpr size_t PitchedRenderingsPerClip = 16;

using Clock = std::chrono::steady_clock;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

std::string SdlError() {
    const char* e = SDL_GetError();  // kept per thread by SDL
    return e && *e ? e : "unknown SDL error";
}

/// SDL's audio, from its start to the device closed. The device and every clip it decoded
/// hold it, so the device closes only once the last chunk is freed.
class MixerSession {
public:
    /// Starts SDL's audio; the device itself opens in Open.
    static std::shared_ptr<MixerSession> Start(const SdlAudioSettings& settings, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SdlError();
            return nullptr;
        }
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            Log::Warning("Audio: SDL_mixer has no Ogg Vorbis decoder (" + SdlError() + "); Ogg clips will fail to load");
        return std::make_shared<MixerSession>(settings);
    }

    explicit MixerSession(const SdlAudioSettings& settings) : settings(settings) {}
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;
    ~MixerSession() {
        if (IsOpen()) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Opens the sound device, before anything else touches the mixer.
    bool Open(std::string& error) {
        // No allowed changes: SDL converts to the device for us, so chunks are always
        // signed 16-bit samples in the channel count asked for.
        if (Mix_OpenAudioDevice(settings.frequency, AUDIO_S16SYS, settings.channels, settings.bufferFrames, nullptr,
                                0) != 0) {
            error = SdlError();
            return false;
        }
        Mix_AllocateChannels(std::clamp(settings.voices, 1, MaxChannels));
        if (settings.mixed) Mix_SetPostMix(&MixerSession::Mixed, this);
        open.store(true, std::memory_order_release);
        return true;
    }
    bool IsOpen() const { return open.load(std::memory_order_acquire); }

    const SdlAudioSettings& Settings() const { return settings; }
    int FrameBytes() const { return settings.channels * int(sizeof(Sint16)); }

    /// Held while decoding: SDL_mixer readies its decoders on first use, unguarded.
    std::mutex decoding;

private:
    static void SDLCALL Mixed(void* self, Uint8* stream, int bytes) {
        const auto& mixed = static_cast<MixerSession*>(self)->settings.mixed;
        mixed(std::span<const int16_t>(reinterpret_cast<const int16_t*>(stream), size_t(bytes) / sizeof(int16_t)));
    }

    const SdlAudioSettings settings;
    std::atomic<bool> open = false;
};

/// Samples as one voice plays them: the decoded clip, or a resampled copy for a pitch.
struct Rendering {
    std::vector<Uint8> samples;  // a copy's own samples; empty for the decoded clip
    // In a resampled copy this points into samples without copying them, so that vector must not
    // be resized afterwards. Being declared second, the chunk is freed first.
    ChunkPtr chunk;
};

/// A clip's file, until decoded, and then its samples. Decode runs once, on whichever
/// thread; the rest is for the frame's thread once Status says Ready.
class SdlClipData final : public AudioClipData {
public:
    enum class Status { Waiting, Ready, Failed };

    SdlClipData(uint64_t deviceSerial, std::shared_ptr<MixerSession> session, std::filesystem::path file,
                std::vector<uint8_t> bytes, float length)
        : AudioClipData(deviceSerial),
          session(std::move(session)),
          file(std::move(file)),
          bytes(std::move(bytes)),
          length(length) {}

    float Length() const { return length; }
    const std::filesystem::path& File() const { return file; }
    Status GetStatus() const { return status.load(std::memory_order_acquire); }
    /// Why decoding failed, naming the file; once the status is Failed.
    const std::string& Error() const { return error; }

    void Decode() {
        std::lock_guard lock(session->decoding);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        std::vector<uint8_t>().swap(bytes);
        if (!chunk) {
            error = "sound file '" + file.string() + "': SDL_mixer cannot decode it: " + SdlError();
            status.store(Status::Failed, std::memory_order_release);
            return;
        }
        original = std::make_shared<Rendering>();
        original->chunk = std::move(chunk);
        status.store(Status::Ready, std::memory_order_release);
    }

    /// The rendering for `pitch` (already limited to what may be rendered), made on first use.
    std::shared_ptr<Rendering> At(int pitchHundredths) const {
        // Whole hundredths make exact map keys: pitches 0.996 and 1.004 both round to 100 and
        // share the decoded clip.
        if (pitchHundredths == 100) return original;
        if (auto it = pitched.find(pitchHundredths); it != pitched.end()) return it->second;
        auto rendering = Resample(pitchHundredths / 100.0f);
        // A clip that cannot be resampled plays at its own pitch, and the failure is not cached.
        if (!rendering) return original;
        // Keep the cache small: drop renderings no voice holds any more.
        if (pitched.size() >= PitchedRenderingsPerClip)
            std::erase_if(pitched, [](const auto& entry) { return entry.second.use_count() == 1; });
        pitched[pitchHundredths] = rendering;
        return rendering;
    }

private:
    std::shared_ptr<Rendering> Resample(float pitch) const {
        const int channels = session->Settings().channels;
        const auto* in = reinterpret_cast<const Sint16*>(original->chunk->abuf);
        const size_t inFrames = original->chunk->alen / size_t(session->FrameBytes());
        const auto outFrames = size_t(double(inFrames) / pitch);
        if (inFrames < 2 || outFrames == 0) return nullptr;
        auto rendering = std::make_shared<Rendering>();
        rendering->samples.resize(outFrames * size_t(session->FrameBytes()));
        auto* out = reinterpret_cast<Sint16*>(rendering->samples.data());
        for (size_t i = 0; i < outFrames; ++i) {
            const double at = double(i) * pitch;
            const size_t a = std::min(size_t(at), inFrames - 1);
            const size_t b = std::min(a + 1, inFrames - 1);
            const double t = at - double(a);
            for (int c = 0; c < channels; ++c) {
                const double s = in[a * channels + c] * (1 - t) + in[b * channels + c] * t;
                out[i * channels + c] = Sint16(std::lround(s));
            }
        }
        rendering->chunk.reset(Mix_QuickLoad_RAW(rendering->samples.data(), Uint32(rendering->samples.size())));
        return rendering->chunk ? rendering : nullptr;
    }

    std::shared_ptr<MixerSession> session;  // first: freed after the chunks
    std::filesystem::path file;
    std::vector<uint8_t> bytes;  // the file, until decoded
    float length;
    std::atomic<Status> status = Status::Waiting;
    std::string error;
    std::shared_ptr<Rendering> original;
    mutable std::map<int, std::shared_ptr<Rendering>> pitched;  // by pitch in hundredths
};

/// Opens the device, then decodes the clips it is handed, in turn, off the frame's thread.
class SoundThread {
public:
    enum class Opening { Waiting, Open, Failed };

    explicit SoundThread(std::shared_ptr<MixerSession> session) : session(std::move(session)) {
        if (kOwnThread) {
            thread = std::thread([this] { Run(); });
        } else {
            Opened(this->session->Open(openError));
        }
    }
    ~SoundThread() { Stop(); }
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    /// Drops what is still to decode and waits for the thread (an open under way finishes).
    void Stop() {
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        wake.notify_one();
        thread.join();
    }

    void Decode(std::shared_ptr<SdlClipData> clip) {
        if (!thread.joinable()) {
            if (opening == Opening::Open) clip->Decode();
            return;
        }
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(clip));
        }
        wake.notify_one();
    }

    Opening OpenState() const { return opening.load(std::memory_order_acquire); }
    /// Why the device did not open; once OpenState says Failed.
    const std::string& OpenError() const { return openError; }
    /// Moves on each time the device opens or fails to, and each time a clip is decoded.
    uint64_t Progress() const { return progress.load(std::memory_order_acquire); }

private:
    void Opened(bool open) {
        opening.store(open ? Opening::Open : Opening::Failed, std::memory_order_release);
        progress.fetch_add(1, std::memory_order_acq_rel);
    }

    void Run() {
        // SDL keeps a thread's error text in storage that only threads SDL made free on exit.
        struct ErrorTextFreed {
            ~ErrorTextFreed() { SDL_TLSCleanup(); }
        } freed;
        std::string error;
        const bool open = session->Open(error);
        openError = std::move(error);
        if (!open) {
            // Stopping SDL's audio waits out its device watch (a tenth of a second): done
            // here, while the frame's thread goes on; the later quit finds nothing to stop.
            SDL_AudioQuit();
            Opened(false);
            return;
        }
        Opened(true);
        for (;;) {
            std::shared_ptr<SdlClipData> clip;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping) return;
                clip = std::move(queue.front());
                queue.pop_front();
            }
            // A clip let go of while it waited is not worth decoding.
            if (clip.use_count() > 1) {
                if (session->Settings().beforeDecode) session->Settings().beforeDecode(clip->File());
                clip->Decode();
            }
            clip.reset();
            progress.fetch_add(1, std::memory_order_acq_rel);
        }
    }

    std::shared_ptr<MixerSession> session;
    std::string openError;
    std::atomic<Opening> opening = Opening::Waiting;
    std::atomic<uint64_t> progress = 0;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<SdlClipData>> queue;
    bool stopping = false;
    std::thread thread;  // last: started once everything it reads is made
};

class SdlAudioDevice final : public AudioDevice {
public:
    explicit SdlAudioDevice(std::shared_ptr<MixerSession> mixer)
        : session(std::move(mixer)), settings(session->Settings()), sound(session) {}

    ~SdlAudioDevice() override {
        sound.Stop();
        for (const Voice& v : voices) {
            if (v.channel >= 0) Mix_HaltChannel(v.channel);
        }
    }

    std::string_view Name() const override { return "SDL_mixer"; }

    bool LoadClip(const std::filesystem::path& file, ClipLoad& out) override {
        std::vector<uint8_t> bytes;
        if (!ReadAudioFile(file, bytes, out.info, out.error)) return false;
        Poll();
        auto clip = std::make_shared<SdlClipData>(Serial(), session, file, std::move(bytes), out.info.Length());
        out.data = clip;
        if (opening == SoundThread::Opening::Failed) return true;  // it plays silently
        if (opening == SoundThread::Opening::Open && out.info.Length() <= settings.inlineDecodeSeconds) {
            clip->Decode();
            if (clip->GetStatus() == SdlClipData::Status::Ready) return true;
            out.data.reset();
            out.error = clip->Error();
            return false;
        }
        decoding.push_back(clip);
        sound.Decode(std::move(clip));
        return true;
    }

    VoiceId StartVoice(const AudioClip& clip, const VoiceState& state, float offset) override {
        Poll();
        Voice voice;
        voice.id = NewVoiceId();
        voice.state = state;
        const VoiceId id = voice.id;
        auto data = std::dynamic_pointer_cast<const SdlClipData>(clip.Data());
        if (!data) {
            WarnOnce(warnedForeignClip, "Audio: clip '" + clip.GetName() + "' was not loaded by this device; it plays silently");
            return id;
        }
        if (opening == SoundThread::Opening::Failed || data->GetStatus() == SdlClipData::Status::Failed) return id;
        voice.clipName = clip.GetName();
        voice.pitchKey = PitchKey(*data, state.pitch, voice.clipName);
        voice.waiting = std::move(data);
        voice.offset = offset;
        voice.since = Clock::now();
        if (opening == SoundThread::Opening::Open && voice.waiting->GetStatus() == SdlClipData::Status::Ready) {
            if (Begin(voice, offset)) voices.push_back(std::move(voice));
            return id;
        }
        voices.push_back(std::move(voice));  // it starts once the device is open and the clip decoded
        return id;
    }

    void UpdateVoice(VoiceId id, const VoiceState& state) override {
        Poll();
        Voice* v = Find(id);
        if (!v) return;
        if (v->waiting) {
            v->offset = Played(*v);
            v->since = Clock::now();
            v->state = state;
            return;
        }
        if (state.gain != v->state.gain) Mix_Volume(v->channel, Volume(state.gain));
        if (state.pitch != v->state.pitch && !Frozen(state) && std::lround(state.pitch * 100) != v->pitchKey)
            WarnOnce(warnedPitchChange, "Audio: a pitch change of a sound already playing takes effect from its next start");
        const bool hold = Held(state);
        if (hold != Held(v->state)) hold ? Mix_Pause(v->channel) : Mix_Resume(v->channel);
        // Told to loop after its last pass began: start the next pass when that one ends.
        if (state.loop && !hold && !Mix_Playing(v->channel)) {
            v->view.reset();
            Mix_PlayChannel(v->channel, v->rendering->chunk.get(), -1);
        }
        v->state = state;
    }

    void StopVoice(VoiceId id) override {
        auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        if (it == voices.end()) return;
        if (it->channel >= 0) {
            Mix_HaltChannel(it->channel);
            channelOwner[size_t(it->channel)] = 0;
        }
        voices.erase(it);
    }

private:
    struct Voice {
        VoiceId id = 0;
        std::string clipName;
        VoiceState state;
        int pitchKey = 100;
        int channel = -1;
        std::shared_ptr<Rendering> rendering;
        ChunkPtr view;  // the rest of the clip, for a start part-way in
        // Until it starts: the clip it waits for, the seconds into it it has reached, and since when.
        std::shared_ptr<const SdlClipData> waiting;
        double offset = 0;
        Clock::time_point since;
    };

    static int Volume(float gain) { return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
    static bool Frozen(const VoiceState& state) { return state.pitch <= 0; }
    static bool Held(const VoiceState& state) { return state.paused || Frozen(state); }

    /// Seconds into its clip a voice still waiting to start has reached by now.
    static double Played(const Voice& v) {
        if (Held(v.state)) return v.offset;
        return v.offset + std::chrono::duration<double>(Clock::now() - v.since).count() * v.state.pitch;
    }

    /// Takes in what the sound thread has done since last asked: the device opened (or not),
    /// clips decoded (or not), and starts the voices that waited for them.
    void Poll() {
        const uint64_t progress = sound.Progress();
        if (progress == seenProgress) return;
        seenProgress = progress;
        if (opening == SoundThread::Opening::Waiting) {
            opening = sound.OpenState();
            if (opening == SoundThread::Opening::Failed) {
                Log::Warning("Audio: no sound device (" + sound.OpenError() + "); playing silently");
                voices.clear();
                decoding.clear();
                return;
            }
            if (opening == SoundThread::Opening::Open) channelOwner.assign(size_t(Mix_AllocateChannels(-1)), 0);
        }
        std::erase_if(decoding, [](const std::weak_ptr<SdlClipData>& held) {
            const std::shared_ptr<SdlClipData> clip = held.lock();
            if (!clip) return true;
            const SdlClipData::Status status = clip->GetStatus();
            if (status == SdlClipData::Status::Failed) Log::Error("Audio: " + clip->Error() + "; it plays silently");
            return status != SdlClipData::Status::Waiting;
        });
        if (opening != SoundThread::Opening::Open) return;
        // Taken out first: finding a channel may stop voices that played out.
        std::vector<Voice> starting;
        std::erase_if(voices, [&starting](Voice& v) {
            if (!v.waiting || v.waiting->GetStatus() == SdlClipData::Status::Waiting) return false;
            starting.push_back(std::move(v));
            return true;
        });
        for (Voice& v : starting) {
            if (v.waiting->GetStatus() == SdlClipData::Status::Ready && Begin(v, Played(v)))
                voices.push_back(std::move(v));
        }
    }

    /// Plays a voice whose clip is decoded, `offset` seconds in; false when it cannot sound.
    bool Begin(Voice& voice, double offset) {
        voice.rendering = voice.waiting->At(voice.pitchKey);
        voice.waiting.reset();
        voice.channel = FreeChannel();
        if (voice.channel < 0) {
            WarnOnce(warnedNoChannel, "Audio: every one of " + std::to_string(MaxChannels) +
                                          " mixer channels is in use; further sounds play silently");
            return false;
        }
        Mix_Chunk* chunk = voice.rendering->chunk.get();
        // A start part-way in (a delay that ran out between frames, a clip that waited for its
        // decoding) plays the rest of the clip once; a loop restarts from the top.
        if (!voice.state.loop && offset > 0) {
            const double renderedSeconds = offset / (voice.pitchKey / 100.0);
            const auto skip = Uint32(std::lround(renderedSeconds * settings.frequency)) * Uint32(session->FrameBytes());
            if (skip >= chunk->alen) return false;
            voice.view.reset(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
            if (voice.view) chunk = voice.view.get();
        }
        Mix_Volume(voice.channel, Volume(voice.state.gain));
        if (Mix_PlayChannel(voice.channel, chunk, voice.state.loop ? -1 : 0) < 0) {
            WarnOnce(warnedPlayFailed, "Audio: SDL_mixer cannot play clip '" + voice.clipName + "': " + SdlError());
            return false;
        }
        if (Held(voice.state)) Mix_Pause(voice.channel);
        channelOwner[size_t(voice.channel)] = voice.id;
        return true;
    }

    int PitchKey(const SdlClipData& data, float pitch, const std::string& clipName) {
        // Limited first, then rounded: 1.257 gives 126 and 5 gives 300.
        const int key = int(std::lround(std::clamp(pitch, MinRenderedPitch, MaxRenderedPitch) * 100));
        // A copy takes memory and time in proportion to the clip's length, which this setting
        // bounds; a clip exactly at the limit is still resampled.
        if (key != 100 && data.Length() > settings.maxPitchedClipSeconds) {
            WarnOnce(warnedLongPitch, "Audio: clip '" + clipName + "' is too long to play at another pitch; it plays at its own");
            return 100;
        }
        return key;
    }

    // The pointer is good only until voices gains or loses an entry.
    Voice* Find(VoiceId id) {
        for (Voice& v : voices) {
            if (v.id == id) return &v;
        }
        return nullptr;
    }

    int FreeChannel() {
        for (size_t c = 0; c < channelOwner.size(); ++c) {
            if (channelOwner[c] == 0) return int(c);
        }
        // A voice that played out without looping is done even if nobody stopped it yet.
        for (Voice& v : voices) {
            if (v.channel >= 0 && !v.state.loop && !Mix_Playing(v.channel)) {
                const int channel = v.channel;
                StopVoice(v.id);
                return channel;
            }
        }
        const int had = int(channelOwner.size());
        if (had >= MaxChannels) return -1;
        channelOwner.resize(size_t(Mix_AllocateChannels(std::min(had * 2, MaxChannels))), 0);
        return int(channelOwner.size()) > had ? had : -1;
    }

    // Each kind of problem has its own flag, so it is logged once per device and not for each
    // sound.
    static void WarnOnce(bool& warned, const std::string& text) {
        if (warned) return;
        warned = true;
        Log::Warning(text);
    }

    std::shared_ptr<MixerSession> session;
    const SdlAudioSettings& settings;
    SoundThread sound;
    SoundThread::Opening opening = SoundThread::Opening::Waiting;  // as last taken in
    uint64_t seenProgress = 0;
    std::vector<Voice> voices;
    std::vector<VoiceId> channelOwner;  // the voice on each mixer channel, 0 for none
    std::vector<std::weak_ptr<SdlClipData>> decoding;  // handed to the sound thread, not yet seen done
    bool warnedForeignClip = false;
    bool warnedNoChannel = false;
    bool warnedPlayFailed = false;
    bool warnedPitchChange = false;
    bool warnedLongPitch = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings) {
    ApplySdlHints();
    std::string error;
    auto session = MixerSession::Start(settings, error);
    if (!session) {
        Log::Warning("Audio: no sound device (" + error + "); playing silently");
        return std::make_unique<HeadlessAudioDevice>();
    }
    return std::make_unique<SdlAudioDevice>(std::move(session));
}

}  // namespace Platform
