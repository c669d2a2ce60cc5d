// The game's entry point: reads the command line and starts the right run.
#include <iostream>
#include <string>
#include <vector>

#include "app/bagwright/app_options.h"
#include "app/bagwright/window_app.h"
#include "game/content/check_content.h"
#include "game/tableau/card_template.h"
#include "app/scenario/scenario_runner.h"
#include "platform/storage/preferences.h"
#include "platform/loop/random.h"
#include "platform/services/local_game_services.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::ParseResult parsed = App::ParseArguments(args);
    if (!parsed.errors.empty()) {
        for (const std::string& e : parsed.errors) std::cerr << "bagwright: " << e << "\n";
        std::cerr << App::Usage();
        return 2;
    }
    const App::AppOptions& options = parsed.options;
    if (options.help) {
        std::cout << App::Usage();
        return 0;
    }
    if (options.checkContent) {
        int code = Bagwright::CheckContent(options.contentDir, std::cerr, Bagwright::CardTemplatePictures());
        if (code == 0) std::cout << "bagwright: the content in " << options.contentDir << " is good\n";
        return code;
    }
    if (options.seed) Platform::Random::Seed(*options.seed);
    if (!options.scenario.empty()) {
        Bagwright::ScenarioOptions scenario;
        scenario.json = options.json;
        scenario.defaultContentDir = options.contentDir;
        return Bagwright::RunScenario(options.scenario, scenario, std::cout, std::cerr);
    }
    const std::filesystem::path dataDir = options.dataDir.empty() ? Platform::Preferences::DefaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    Platform::Preferences::Open(dataDir);
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>(dataDir));
    // The game refuses to start on broken content rather than run with part of it.
    std::unique_ptr<Bagwright::ContentSet> content = Bagwright::LoadContentOrReport(options.contentDir, std::cerr, Bagwright::CardTemplatePictures());
    if (!content) return 1;
    // Until the game's screens exist, the window shows the gallery of controls.
    return options.headless ? App::RunHeadless(options, App::LoadGallery) : App::RunWindowed(options, App::LoadGallery);
}
