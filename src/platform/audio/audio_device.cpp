#include "platform/audio/audio_device.h"

#include <utility>

#include "platform/audio/headless_audio_device.h"

namespace Platform {
namespace {

// One counter for device serials and voice ids: neither may repeat across devices, so a
// stale id held over a device change can never reach someone else's voice.
uint64_t NextNumber() {
    thread_local uint64_t next = 0;
    return ++next;
}

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

AudioDevice::AudioDevice() : serial(NextNumber()) {}

VoiceId AudioDevice::NewVoiceId() { return NextNumber(); }

AudioDevice& AudioDevice::Current() {
    auto& device = Installed();
    if (!device) device = std::make_unique<HeadlessAudioDevice>();
    return *device;
}

std::unique_ptr<AudioDevice> AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<HeadlessAudioDevice>();
    return std::exchange(Installed(), std::move(device));
}

}  // namespace Platform
