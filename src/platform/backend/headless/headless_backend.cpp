/*
 * Drives a frame loop for a set number of fixed steps, with scripted input and an offscreen
 * renderer that is made on the first draw. Run lends the loop callbacks that capture its own
 * locals, so it clears them before returning.
 */
#include "platform/backend/headless/headless_backend.h"

#include "platform/loop/frame_loop.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"

namespace Platform {

HeadlessBackend::HeadlessBackend(MediaServices& media, HeadlessSettings settings)
    : media(media), settings(std::move(settings)) {
    // The parameter has been moved from by now; only the member, reached through this, still holds
    // the values.
    Screen::Set(this->settings.width, this->settings.height, this->settings.dpi);
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::Draw(Scene& scene) {
    if (!renderer)
        renderer = std::make_unique<OffscreenRenderer>(settings.width, settings.height, media);
    renderer->Render(scene);
}

bool HeadlessBackend::Run(FrameLoop& loop) {
    // Zero or a negative count still runs one frame.
    const int frames = settings.frames > 0 ? settings.frames : 1;
    const bool picture = !settings.screenshot.empty();
    int frame = 0;
    loop.pollInput = [&] {
        if (beforeFrame) beforeFrame(frame);
        // Published after the hook, so events scripted for this frame are in this frame's
        // snapshot.
        collector.Publish();
    };
    const SaveFrame save = [this](const std::filesystem::path& file) {
        return renderer && renderer->IsReady() && renderer->SavePng(file);
    };
    for (frame = 0; frame < frames; ++frame) {
        const bool last = frame == frames - 1;
        if (settings.afterDraw) {
            loop.draw = [this, &save](Scene& s) {
                Draw(s);
                settings.afterDraw(save);
            };
        } else {
            // Without a hook a null draw skips rendering, except on the last frame when a picture
            // is wanted.
            loop.draw = last && picture ? std::function<void(Scene&)>([this](Scene& s) { Draw(s); }) : nullptr;
        }
        loop.RunFrame(settings.frameSeconds);
    }
    loop.pollInput = nullptr;
    loop.draw = nullptr;
    if (!picture) return true;
    // The renderer is still null if the loop never called draw.
    if (!renderer || !renderer->IsReady()) {
        Log::Error("Cannot write screenshot \"" + settings.screenshot.string() +
                   "\": nothing could be drawn");
        return false;
    }
    return renderer->SavePng(settings.screenshot);
}

}  // namespace Platform
