// The game's entry point: reads the command line and starts the right run.
#include <iostream>
#include <string>
#include <vector>

#include "app/bagwright/app_options.h"
#include "app/bagwright/engine_demo.h"
#include "platform/preferences.h"
#include "platform/random.h"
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
    if (options.seed) Platform::Random::Seed(*options.seed);
    const std::filesystem::path dataDir = options.dataDir.empty() ? Platform::Preferences::DefaultDataDir()
                                                                  : std::filesystem::path(options.dataDir);
    Platform::Preferences::Open(dataDir);
    Platform::GameServices::Install(std::make_unique<Platform::LocalGameServices>(dataDir));
    return App::RunEngineDemo(options.frames > 0 ? options.frames : 120, std::cout);
}
