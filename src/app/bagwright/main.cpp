// The game's entry point: reads the command line and starts the right run.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/bagwright/app_options.h"
#include "app/bagwright/autoplay_app.h"
#include "app/bagwright/content_location.h"
#include "app/bagwright/screen_shots.h"
#include "app/bagwright/system_motion.h"
#include "app/bagwright/window_app.h"
#include "app/scenario/scenario_runner.h"
#include "framework/core/logger.h"
#include "framework/presentation/reduce_motion.h"
#include "game/audio/audio_log.h"
#include "game/content/check_content.h"
#include "game/data/shared_audio_clip.h"
#include "game/flow/game_deal.h"
#include "game/scene/game_scene.h"
#include "platform/backend/render/svg_picture.h"
#include "platform/backend/sdl/sdl_audio_device.h"
#include "platform/log/log.h"
#include "platform/loop/random.h"
#include "platform/scene/scene.h"
#include "platform/services/local_game_services.h"
#include "platform/storage/preferences.h"
#ifdef __EMSCRIPTEN__
#include "app/bagwright/web/page.h"
#endif

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // A page has no command line: its address stands for one.
    std::vector<std::string> args = App::Page::Arguments();
    (void)argc;
#else
    std::vector<std::string> args(argv + 1, argv + argc);
#endif
    App::ParseResult parsed = App::ParseArguments(args);
    if (!parsed.errors.empty()) {
        for (const std::string& e : parsed.errors) std::cerr << "bagwright: " << e << "\n";
        std::cerr << App::Usage();
        return 2;
    }
    App::AppOptions options = parsed.options;
    // The game as a player gets it keeps the terminal quiet: only a real fault is reported.
    if (!Pellmont::Logger::LoggingEnabled()) Platform::Log::SetStderrThreshold(Platform::LogLevel::Error);
    if (options.help) {
        std::cout << App::Usage();
        return 0;
    }
    if (options.contentDir.empty()) {
        std::string error;
        std::optional<std::filesystem::path> found = App::FindContent(App::ProgramPath(argv[0]), error);
        if (!found) {
            std::cerr << "bagwright: " << error << "\n";
            return 1;
        }
        options.contentDir = found->string();
    }
    if (options.checkContent) {
        // Every picture is decoded here, as the renderer would, so a file it cannot draw is a mistake.
        int code = Bagwright::CheckContent(options.contentDir, std::cerr, Bagwright::GameSceneDrawing(), {},
                                           Platform::CheckSvgPicture);
        if (code == 0) std::cout << "bagwright: the content in " << options.contentDir << " is good\n";
        return code;
    }
    // The game refuses to start on broken content rather than run with part of it. Loaded before
    // the seed and the preferences: the scene is built once here to learn what it draws.
    std::unique_ptr<Bagwright::ContentSet> loaded;
    if (!options.gallery && options.scenario.empty()) {
        loaded = Bagwright::LoadContentOrReport(options.contentDir, std::cerr, Bagwright::GameSceneDrawing());
        if (!loaded) return 1;
    }
    // The first game is dealt from this seed; without one, from a short number to read out.
    Platform::Random::Seed(options.seed ? *options.seed : Bagwright::GameDeal::FreshSeed());
    if (!options.scenario.empty()) {
        Bagwright::ScenarioOptions scenario;
        scenario.json = options.json;
        scenario.defaultContentDir = options.contentDir;
        return Bagwright::RunScenario(options.scenario, scenario, std::cout, std::cerr);
    }
    const std::filesystem::path dataDir = options.dataDir.empty() ? Platform::Preferences::DefaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    Platform::Preferences::Open(dataDir);
    Pellmont::Animation::ReduceMotion::Start(App::SystemAsksReducedMotion());
    Pellmont::Animation::ReduceMotion::ForRun(options.reduceMotion);
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>(dataDir));

    std::optional<App::ScreenShots> shots;
    Platform::AfterDraw afterDraw;
    if (!options.shotsDir.empty()) {
        shots.emplace(options.shotsDir);
        std::string error;
        if (!shots->Prepare(error)) {
            std::cerr << "bagwright: " << error << "\n";
            return 1;
        }
        afterDraw = [&shots](const Platform::SaveFrame& save) { shots->AfterDraw(save); };
    }

    App::SceneSetup setup = App::LoadGallery;
    std::unique_ptr<Bagwright::ContentSet> content = std::move(loaded);
    Bagwright::GameSceneContent sceneContent;
    if (!options.gallery) {
        std::vector<std::string> missing;
        sceneContent = Bagwright::ResolveGameScene(*content, Bagwright::GameSceneNames{}, missing);
        for (const std::string& m : missing) std::cerr << "bagwright: " << m << "\n";
        if (!missing.empty()) return 1;
        setup = [&sceneContent](Platform::Scene& scene) {
            Bagwright::RegisterGameScene(scene, sceneContent);
            return scene.LoadNow(Bagwright::GameSceneName);
        };
    }
#ifdef __EMSCRIPTEN__
    if (!options.gallery && !options.autoplay) setup = App::Page::WithDealLink(std::move(setup));
#endif
    if (!options.logAudio.empty()) {
        setup = [inner = setup, &options](Platform::Scene& scene) {
            if (!inner(scene)) return false;
            Platform::GameObject& object = scene.CreateObject("AudioLog");
            scene.KeepAcrossLoads(object);
            std::string error;
            if (object.AddComponent<Bagwright::AudioLog>().OpenFile(options.logAudio, error)) return true;
            std::cerr << "bagwright: " << error << "\n";
            return false;
        };
    }
    // Sound for the window only: a headless run keeps the silent device, which still keeps time.
    if (!options.headless) Platform::AudioDevice::Install(Platform::CreateSdlAudioDevice());
    std::function<bool()> drawWanted;
    if (shots) drawWanted = [&shots] { return shots->WantsFrame(); };
    const int code = options.autoplay   ? App::RunAutoplay(options, sceneContent, setup, afterDraw, drawWanted)
                     : options.headless ? App::RunHeadless(options, setup, afterDraw)
                                        : App::RunWindowed(options, setup, afterDraw);
    if (!options.headless) {
        // The clips the device decoded go before the device does.
        if (content) {
            for (const Bagwright::Data::SharedAudioClip* sound : content->All<Bagwright::Data::SharedAudioClip>())
                if (Platform::AudioClip* clip = sound->Audio()) clip->UnloadAudioData();
        }
        Platform::AudioDevice::Install(nullptr);
    }
    if (code == 0 && shots && shots->Failed()) {
        std::cerr << "bagwright: some screen pictures could not be written to " << options.shotsDir << "\n";
        return 1;
    }
    return code;
}
