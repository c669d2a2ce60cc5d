/*
 * Plays clips through SDL_mixer, or hands back a silent device when the mixer cannot be opened. A
 * loaded clip holds its decoded samples and a cache of resampled copies; StartVoice picks the copy
 * for the pitch, claims a mixer channel and records the voice, which UpdateVoice and StopVoice
 * then find by id. A voice that cannot sound still gets an id but no record, so later calls with
 * it do nothing. The voices list and channelOwner must agree: a recorded voice owns one channel.
 */
#include "platform/backend/sdl/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/headless_audio_device.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

constexpr int MaxChannels = 256;
// These limits bound the size of a resampled copy: four times the clip's length at 0.25, a third
// of it at 3.
constexpr float MinRenderedPitch = 0.25f;
constexpr float MaxRenderedPitch = 3.0f;
// The size at which unused copies are dropped, not a hard cap: copies that voices still hold stay
// cached.
constexpr size_t PitchedRenderingsPerClip = 16;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

std::string SdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown SDL error";
}

/// The open mixer. The device and every chunk it decoded hold it, so it closes only once
/// the last chunk is freed.
class MixerSession {
public:
    // On failure returns null with the reason in error, after undoing the steps that had
    // succeeded.
    static std::shared_ptr<MixerSession> Open(const SdlAudioSettings& settings, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SdlError();
            return nullptr;
        }
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            Log::Warning("Audio: SDL_mixer has no Ogg Vorbis decoder (" + SdlError() + "); Ogg clips will fail to load");
        // No allowed changes: SDL converts to the device for us, so chunks are always
        // signed 16-bit samples in the channel count asked for.
        if (Mix_OpenAudioDevice(settings.frequency, AUDIO_S16SYS, settings.channels, settings.bufferFrames, nullptr,
                                0) != 0) {
            error = SdlError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        auto session = std::make_shared<MixerSession>();
        // The requested format can be recorded as the real one because the open call allows no
        // changes.
        session->frequency = settings.frequency;
        session->channels = settings.channels;
        return session;
    }

    MixerSession() = default;
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;
    // Undoes Open in reverse order.
    ~MixerSession() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int frequency = 0;
    int channels = 0;
    // One sample for each channel: stereo gives 2 * 2 = 4 bytes.
    int FrameBytes() const { return channels * int(sizeof(Sint16)); }
};

/// Samples as one voice plays them: the decoded clip, or a resampled copy for a pitch.
struct Rendering {
    std::vector<Uint8> samples;  // a copy's own samples; empty for the decoded clip
    // In a resampled copy this points into samples without copying them, so that vector must not
    // be resized afterwards. Being declared second, the chunk is freed first.
    ChunkPtr chunk;
};

class SdlClipData final : public AudioClipData {
public:
    SdlClipData(uint64_t deviceSerial, std::shared_ptr<MixerSession> session, ChunkPtr chunk, float length)
        : AudioClipData(deviceSerial), session(std::move(session)), length(length) {
        original = std::make_shared<Rendering>();
        original->chunk = std::move(chunk);
    }

    float Length() const { return length; }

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
    // Resamples by linear interpolation; returns null for clips under two frames, an empty result
    // or a failed chunk.
    std::shared_ptr<Rendering> Resample(float pitch) const {
        const int channels = session->channels;
        const auto* in = reinterpret_cast<const Sint16*>(original->chunk->abuf);
        const size_t inFrames = original->chunk->alen / size_t(session->FrameBytes());
        // A higher pitch means fewer frames: 1000 frames at pitch 2 become 500, and output frame
        // 10 reads input frame 20.
        const auto outFrames = size_t(double(inFrames) / pitch);
        if (inFrames < 2 || outFrames == 0) return nullptr;
        auto rendering = std::make_shared<Rendering>();
        rendering->samples.resize(outFrames * size_t(session->FrameBytes()));
        auto* out = reinterpret_cast<Sint16*>(rendering->samples.data());
        for (size_t i = 0; i < outFrames; ++i) {
            const double at = double(i) * pitch;
            // Both indices are held to the last frame, so the end of the clip never reads past the
            // buffer.
            const size_t a = std::min(size_t(at), inFrames - 1);
            const size_t b = std::min(a + 1, inFrames - 1);
            const double t = at - double(a);
            for (int c = 0; c < channels; ++c) {
                // At pitch 0.5, output frame 3 falls at 1.5 and averages input frames 1 and 2. The
                // result lies between two 16-bit samples, so the cast cannot overflow.
                const double s = in[a * channels + c] * (1 - t) + in[b * channels + c] * t;
                out[i * channels + c] = Sint16(std::lround(s));
            }
        }
        rendering->chunk.reset(Mix_QuickLoad_RAW(rendering->samples.data(), Uint32(rendering->samples.size())));
        return rendering->chunk ? rendering : nullptr;
    }

    std::shared_ptr<MixerSession> session;  // first: freed after the chunks
    std::shared_ptr<Rendering> original;
    float length;
    mutable std::map<int, std::shared_ptr<Rendering>> pitched;  // by pitch in hundredths
};

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice(std::shared_ptr<MixerSession> session, const SdlAudioSettings& settings)
        : session(std::move(session)), settings(settings) {
        // Sized by the count the mixer reports, which need not be the count asked for.
        channelOwner.assign(size_t(Mix_AllocateChannels(std::clamp(settings.voices, 1, MaxChannels))), 0);
    }

    ~SdlAudioDevice() override {
        // Channels are halted before the members go, while the samples they play still exist.
        for (const Voice& v : voices) {
            if (v.channel >= 0) Mix_HaltChannel(v.channel);
        }
    }

    std::string_view Name() const override { return "SDL_mixer"; }

    bool LoadClip(const std::filesystem::path& file, ClipLoad& out) override {
        std::vector<uint8_t> bytes;
        if (!ReadAudioFile(file, bytes, out.info, out.error)) return false;
        // Reads straight from bytes, which lives until decoding is done; the 1 passed below makes
        // SDL_mixer close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        ChunkPtr chunk(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!chunk) {
            out.error = "sound file '" + file.string() + "': SDL_mixer cannot decode it: " + SdlError();
            return false;
        }
        // The clip shares the session, so it may outlive the device and still free its chunk with
        // the mixer open.
        out.data = std::make_shared<SdlClipData>(Serial(), session, std::move(chunk), out.info.Length());
        return true;
    }

    VoiceId StartVoice(const AudioClip& clip, const VoiceState& state, float offset) override {
        Voice voice{NewVoiceId(), -1, nullptr, nullptr, state, 0};
        // Gives null for a clip with no data or with data of another device's type.
        const auto* data = dynamic_cast<const SdlClipData*>(clip.Data().get());
        if (!data) {
            WarnOnce(warnedForeignClip, "Audio: clip '" + clip.GetName() + "' was not loaded by this device; it plays silently");
            return voice.id;
        }
        voice.pitchKey = PitchKey(*data, state.pitch, clip.GetName());
        voice.rendering = data->At(voice.pitchKey);
        voice.channel = FreeChannel();
        if (voice.channel < 0) {
            WarnOnce(warnedNoChannel, "Audio: every one of " + std::to_string(MaxChannels) +
                                          " mixer channels is in use; further sounds play silently");
            return voice.id;
        }
        Mix_Chunk* chunk = voice.rendering->chunk.get();
        // A start part-way in (a delay that ran out between frames) plays the rest of the
        // clip once; a loop restarts from the top, a frame's worth early at most.
        if (!state.loop && offset > 0) {
            // The offset is in clip seconds, but the copy is already sped up or slowed down. An
            // offset of 3 at pitch 1.5 is 2 seconds into the copy; at 44100 Hz stereo that skips
            // 88200 frames, or 352800 bytes. Skipping whole frames keeps the channels aligned.
            const double renderedSeconds = offset / (voice.pitchKey / 100.0);
            const auto skip = Uint32(std::lround(renderedSeconds * session->frequency)) * Uint32(session->FrameBytes());
            // The offset lies at or past the end, so there is nothing left to play.
            if (skip >= chunk->alen) return voice.id;
            // The view points into the rendering's samples, so the voice holds on to both. If it
            // cannot be made, the clip plays from its start.
            voice.view.reset(Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip));
            if (voice.view) chunk = voice.view.get();
        }
        // Set before playback begins, so the channel does not start at its previous owner's
        // volume.
        Mix_Volume(voice.channel, Volume(state.gain));
        // SDL_mixer counts extra passes: -1 repeats without end, 0 plays once.
        if (Mix_PlayChannel(voice.channel, chunk, state.loop ? -1 : 0) < 0) {
            WarnOnce(warnedPlayFailed, "Audio: SDL_mixer cannot play clip '" + clip.GetName() + "': " + SdlError());
            return voice.id;
        }
        if (state.paused || Frozen(state)) Mix_Pause(voice.channel);
        // Claimed only once playback has started, so the early returns above leave the channel
        // free.
        channelOwner[size_t(voice.channel)] = voice.id;
        voices.push_back(std::move(voice));
        return voices.back().id;
    }

    void UpdateVoice(VoiceId id, const VoiceState& state) override {
        Voice* v = Find(id);
        if (!v) return;
        if (state.gain != v->state.gain) Mix_Volume(v->channel, Volume(state.gain));
        // The samples were chosen at the start and are not swapped here; a change too small to
        // alter the rounded key gives no warning.
        if (state.pitch != v->state.pitch && !Frozen(state) && std::lround(state.pitch * 100) != v->pitchKey)
            WarnOnce(warnedPitchChange, "Audio: a pitch change of a sound already playing takes effect from its next start");
        const bool hold = state.paused || Frozen(state);
        // Pausing and a pitch of zero both hold the channel, so lifting one while the other
        // remains does not resume it.
        if (hold != (v->state.paused || Frozen(v->state))) hold ? Mix_Pause(v->channel) : Mix_Resume(v->channel);
        // Told to loop after its last pass began: start the next pass when that one ends.
        if (state.loop && !hold && !Mix_Playing(v->channel)) {
            // The channel has finished, so the partial view can go and looping covers the whole
            // clip. This relies on UpdateVoice being called again after the pass has ended.
            v->view.reset();
            Mix_PlayChannel(v->channel, v->rendering->chunk.get(), -1);
        }
        v->state = state;
    }

    void StopVoice(VoiceId id) override {
        auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        if (it == voices.end()) return;
        // Halted before the erase, which may free the samples the channel is playing.
        Mix_HaltChannel(it->channel);
        channelOwner[size_t(it->channel)] = 0;
        voices.erase(it);
    }

private:
    struct Voice {
        VoiceId id;
        int channel;
        std::shared_ptr<Rendering> rendering;
        ChunkPtr view;  // the rest of the clip, for a start part-way in
        VoiceState state;
        // Pitch of the chosen rendering in hundredths, which can differ from the pitch in state.
        int pitchKey;
    };

    // Gains above 1 are not amplified: 0.5 gives 64 of SDL_mixer's 128, and 2 gives 128.
    static int Volume(float gain) { return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
    // No copy can be rendered for a pitch of zero or below, so such a voice is held like a paused
    // one.
    static bool Frozen(const VoiceState& state) { return state.pitch <= 0; }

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

    // Tries an unowned channel, then one whose voice has played out, then more channels; -1 when
    // none can be had.
    int FreeChannel() {
        for (size_t c = 0; c < channelOwner.size(); ++c) {
            if (channelOwner[c] == 0) return int(c);
        }
        // A voice that played out without looping is done even if nobody stopped it yet.
        for (Voice& v : voices) {
            // Mix_Playing also counts a paused channel as playing, so the channel of a held voice
            // is not taken.
            if (!v.state.loop && !Mix_Playing(v.channel)) {
                // Copied first because StopVoice erases the element v refers to; returning at once
                // also ends the loop over the changed list.
                const int channel = v.channel;
                StopVoice(v.id);
                return channel;
            }
        }
        // The old count is also the index of the first new channel: growing from 32 to 64 returns
        // 32. Doubling stops at MaxChannels.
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
    SdlAudioSettings settings;
    std::vector<Voice> voices;
    std::vector<VoiceId> channelOwner;  // the voice on each mixer channel, 0 for none
    bool warnedForeignClip = false;
    bool warnedNoChannel = false;
    bool warnedPlayFailed = false;
    bool warnedPitchChange = false;
    bool warnedLongPitch = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlAudioDevice(const SdlAudioSettings& settings) {
    std::string error;
    auto session = MixerSession::Open(settings, error);
    // Callers get a working device either way; without a mixer the silent one keeps voice timing
    // going.
    if (!session) {
        Log::Warning("Audio: no sound device (" + error + "); playing silently");
        return std::make_unique<HeadlessAudioDevice>();
    }
    return std::make_unique<SdlAudioDevice>(std::move(session), settings);
}

}  // namespace Platform
