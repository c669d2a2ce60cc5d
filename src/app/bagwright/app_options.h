// The command line of the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game_flags.h"

namespace App {

/// With --autoplay, the game flags (1 to 4 players, as the setup screens offer) say which game the
/// robot plays.
struct AppOptions : GameFlags {
    bool help = false;
    bool headless = false;
    bool gallery = false;
    int frames = 0;  // 0: run until quit (windowed) or the default headless count
    std::string screenshot;
    std::optional<uint64_t> seed;
    std::string contentDir;  // empty: look in the usual places (content_location.h)
    std::string shotsDir;    // a picture of every screen shown goes here
    std::string dataDir;  // empty: the user's data directory
    std::string logAudio;  // a line per sound or music start and stop goes here
    /// --reduce-motion on|off: this run only, the stored setting untouched.
    std::optional<bool> reduceMotion;
    bool checkContent = false;
    std::string scenario;  // a scenario file to lay through the rules and report on
    bool json = false;
    bool autoplay = false;
    /// With --autoplay: the guided first game, following its coach.
    bool tutorial = false;
    /// Set when any game flag was given (they mean something only with --autoplay).
    std::string gameFlag;
};

struct ParseResult {
    AppOptions options;
    std::vector<std::string> errors;
};

ParseResult ParseArguments(const std::vector<std::string>& args);

std::string Usage();

}  // namespace App
