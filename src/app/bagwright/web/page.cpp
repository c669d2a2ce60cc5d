/*
 * Fits the game to a browser tab, which cannot respond while the program keeps running. Arguments
 * turns the address's query into a command line, WithDealLink adds an object to the scene once its
 * setup has succeeded, and the frame driver wraps LoopFrameDriver to step frames and sleep between
 * some of them.
 */
#include "app/bagwright/web/page.h"

#include <emscripten.h>

#include <iostream>

#include "app/bagwright/page_address.h"
#include "app/bagwright/web/page_deal_link.h"
#include "app/robot/loop_frame_driver.h"
#include "platform/backend/web/page_storage.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace App::Page {
namespace {

// stringToNewUTF8 allocates its result on the C heap, so the caller must free it.
EM_JS(char*, page_query, (), { return stringToNewUTF8(location.search); });

/// The page's script mounts the browser's storage here and packs the content here.
constexpr const char* kDataDir = "/data";
constexpr const char* kContentDir = "/content";

class PageFrameDriver final : public Bagwright::FrameDriver {
public:
    PageFrameDriver(Platform::Scene& scene, Platform::FrameLoop& loop) : frames(scene, loop) {}

    Platform::Scene& Scene() override { return frames.Scene(); }
    Platform::InputCollector& Input() override { return frames.Input(); }
    void StepFrame() override {
        frames.StepFrame();
        // Comes before the early return, so it runs on every frame and not just on those that
        // yield.
        Platform::PageStorage::PersistIfChanged();
        const double now = emscripten_get_now();
        // At 1 ms a frame the pause comes after about 15 frames; if the clock never moves, the
        // 60th call brings it.
        if (++sinceYield < kMaxFramesBetweenTurns && now - lastYield < kMillisecondsBetweenTurns) return;
        emscripten_sleep(0);
        // Read again after the sleep, so the time the browser took does not count towards the next
        // 15 ms.
        lastYield = emscripten_get_now();
        sinceYield = 0;
    }

private:
    static constexpr double kMillisecondsBetweenTurns = 15;
    // A clock that stands still (a browser's virtual time) still lets the page run now and then.
    static constexpr int kMaxFramesBetweenTurns = 60;

    Bagwright::LoopFrameDriver frames;
    double lastYield = emscripten_get_now();
    int sinceYield = 0;
};

}  // namespace

std::vector<std::string> Arguments() {
    std::unique_ptr<char, decltype(&free)> query(page_query(), &free);
    PageArguments page = ArgumentsFromQuery(query ? query.get() : "");
    // The page shows what the game says on its error stream.
    for (const std::string& m : page.messages) std::cerr << "bagwright: " << m << "\n";
    std::vector<std::string> args{"--content", kContentDir, "--data-dir", kDataDir};
    args.insert(args.end(), page.args.begin(), page.args.end());
    return args;
}

std::unique_ptr<Bagwright::FrameDriver> AutoplayFrameDriver(Platform::Scene& scene, Platform::FrameLoop& loop) {
    return std::make_unique<PageFrameDriver>(scene, loop);
}

std::function<bool(Platform::Scene&)> WithDealLink(std::function<bool(Platform::Scene&)> setup) {
    return [setup = std::move(setup)](Platform::Scene& scene) {
        if (!setup(scene)) return false;
        // Made only after the inner setup succeeds, and kept across loads so that the link still
        // works once another scene is loaded.
        Platform::GameObject& object = scene.CreateObject("PageDealLink");
        scene.KeepAcrossLoads(object);
        object.AddComponent<PageDealLink>();
        return true;
    };
}

}  // namespace App::Page
