/*
 * Turns the command line into an AppOptions and a list of error messages, and holds the help text.
 * ParseArguments walks the arguments once, each branch storing its option or adding a message, and
 * then checks the rules that tie flags together. Parsing does not stop at a bad argument, so one
 * run can report several mistakes. The options are filled in even when there are errors, so a
 * caller has to look at the errors before acting on them.
 */
#include "app/bagwright/app_options.h"

#include <filesystem>
#include <optional>

#include "app/command_line.h"

namespace App {

namespace {

/// The folder for preferences and progress must be one, or a path where one can be made: the
/// nearest part of it that exists is a folder. Otherwise the run would go on without saving.
std::optional<std::string> DataDirProblem(const std::string& dir) {
    // Passed only to pick the overload of status that reports failure by its return value. Without
    // it, a path that cannot be examined would throw out of the parser.
    std::error_code ec;
    // Climbs from the full path towards its root and judges the first part that exists. For
    // "saves/new" with neither part present, it tries "saves/new", then "saves", then reaches the
    // empty path and ends with no problem. For "notes.txt/saves" where notes.txt is a file, the
    // second step finds that file and the message names it.
    for (std::filesystem::path p = dir; !p.empty(); p = p.parent_path()) {
        const auto status = std::filesystem::status(p, ec);
        if (!std::filesystem::exists(status)) {
            // A root is its own parent, so when the root itself does not exist (a missing drive,
            // say) the climb would never end without this.
            if (p == p.parent_path()) break;
            continue;
        }
        if (std::filesystem::is_directory(status)) return std::nullopt;
        return "--data-dir: expected a folder to keep preferences and progress in, found the file \"" + p.string() +
               "\"";
    }
    return std::nullopt;
}

}  // namespace

// Later flags overwrite earlier ones: "--seed 5 --seed 9" leaves 9. A value that is missing or
// refused by valueOf adds its message and leaves the option as it was.
ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    // An empty value would silently mean the default (or nothing at all) instead of what was typed.
    auto valueOf = [&](size_t& i, const std::string& flag) -> const std::string* {
        // The index is taken by reference because a flag with a value uses up two arguments, and
        // the loop must not read the value as a flag of its own.
        const std::string* value = App::FlagValue(args, i, flag, result.errors);
        if (value && value->empty()) {
            result.errors.push_back(flag + ": expected a value after it, found an empty one");
            return nullptr;
        }
        return value;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the flag's own element, so it still names the flag in messages after the index
        // has moved on to the value.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
            // The folder is optional: the next argument is taken as one unless it starts with
            // "--". In "--check-content --json" nothing is taken and contentDir stays as it was,
            // while "--check-content data" sets it to "data" and steps over it.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.contentDir = args[++i];
        } else if (a == "--frames") {
            if (const std::string* v = valueOf(i, a)) {
                // Zero is refused although it is the field's default, because there it stands for
                // no --frames given.
                if (!ParseNumber(*v, o.frames) || o.frames < 1)
                    result.errors.push_back("--frames: expected a whole number of at least 1, found \"" + *v + "\"");
            }
        } else if (a == "--seed") {
            if (const std::string* v = valueOf(i, a)) {
                // Parsed into a local first, so the optional is set only by a good number. "--seed
                // x" leaves it without a value, which keeps no seed distinct from seed 0.
                uint64_t seed = 0;
                if (ParseNumber(*v, seed)) {
                    o.seed = seed;
                } else {
                    result.errors.push_back("--seed: expected a non-negative whole number, found \"" + *v + "\"");
                }
            }
        } else if (a == "--screenshot") {
            if (const std::string* v = valueOf(i, a)) o.screenshot = *v;
        } else if (a == "--shots") {
            if (const std::string* v = valueOf(i, a)) {
                if (v->empty()) result.errors.push_back("--shots: expected a folder, found an empty name");
                o.shotsDir = *v;
            }
        } else if (a == "--content") {
            if (const std::string* v = valueOf(i, a)) o.contentDir = *v;
        } else if (a == "--scenario") {
            if (const std::string* v = valueOf(i, a)) o.scenario = *v;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--data-dir") {
            if (const std::string* v = valueOf(i, a)) {
                o.dataDir = *v;
                // Checked while parsing, so a path blocked by a file is reported with the other
                // errors. The check only looks and creates nothing.
                if (auto problem = DataDirProblem(*v)) result.errors.push_back(*problem);
            }
        } else if (a == "--reduce-motion") {
            if (const std::string* v = valueOf(i, a)) {
                // The optional has three states: on, off, and unset when the flag is absent, which
                // leaves the stored setting in charge. Any other word is an error and leaves it
                // unset.
                if (*v == "on" || *v == "off")
                    o.reduceMotion = *v == "on";
                else
                    result.errors.push_back("--reduce-motion: expected on or off, found \"" + *v + "\"");
            }
        } else if (a == "--log-audio") {
            if (const std::string* v = valueOf(i, a)) {
                if (v->empty()) result.errors.push_back("--log-audio: expected a file, found an empty name");
                o.logAudio = *v;
            }
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--tutorial") {
            o.tutorial = true;
        } else if (a == "--players") {
            // Noted before the value is read, so the checks after the loop count the flag as given
            // even when its number is bad.
            o.gameFlag = a;
            if (const std::string* v = valueOf(i, a)) {
                if (!ParseNumber(*v, o.players) || o.players < 1 || o.players > 4)
                    result.errors.push_back("--players: expected a whole number from 1 to 4, found \"" + *v + "\"");
            }
        } else if (ReadGameFlag(args, i, o, result.errors)) {
            // Keeps the name of an earlier game flag, since the checks below need just one to show
            // in their messages.
            if (o.gameFlag.empty()) o.gameFlag = a;
        } else {
            result.errors.push_back("unknown argument \"" + a + "\"");
        }
    }
    // Rules between flags wait until every argument has been read, so the order typed does not
    // matter: "--json --scenario f" and "--scenario f --json" both pass. Each rule is tested
    // separately, so "--tutorial --players 2" without --autoplay brings three messages: one for
    // --players, one for --tutorial, and one for using the two together.
    if (o.json && o.scenario.empty()) result.errors.push_back("--json: only with --scenario FILE");
    if (!o.screenshot.empty() && !o.headless)
        result.errors.push_back("--screenshot: only with --headless (the picture is drawn offscreen)");
    if (o.autoplay && !o.headless)
        result.errors.push_back("--autoplay: only with --headless (the robot plays offscreen)");
    if (!o.autoplay && !o.gameFlag.empty())
        result.errors.push_back(o.gameFlag + ": only with --autoplay (the screens ask a person which game to play)");
    if (o.tutorial && !o.autoplay)
        result.errors.push_back("--tutorial: only with --autoplay (the robot follows the guided game's coach)");
    if (o.tutorial && !o.gameFlag.empty())
        result.errors.push_back(o.gameFlag + ": not with --tutorial (the guided game is dealt as authored)");
    // Without --autoplay, a game flag has already been refused above, so its details are not worth
    // a second message.
    if (o.autoplay) CheckGameFlags(o, result.errors);
    return result;
}

// Written by hand, apart from the parser: a flag, range or default changed in ParseArguments has
// to be changed here too.
std::string Usage() {
    return "usage: bagwright [options]\n"
           "  --headless            run without a window\n"
           "  --frames N            run N frames, then exit\n"
           "  --screenshot FILE     with --headless: write the last frame as a PNG\n"
           "  --shots DIR           write a picture of every screen shown (DIR/NNN-SCREEN.png)\n"
           "  --gallery             show the gallery of UI controls instead of the game\n"
           "  --seed N              deal the first game from seed N (the same deal every time)\n"
           "  --content DIR         read the game's content from DIR (default: ./content, then beside\n"
           "                        the program, then the installed data folder)\n"
           "  --data-dir DIR        keep preferences and progress in DIR\n"
           "  --reduce-motion on|off  for this run, no spins, shakes, flips or glides (on), or all of\n"
           "                        them (off), whatever the setting says\n"
           "  --log-audio FILE      write a line to FILE for every sound and music start and stop\n"
           "  --check-content [DIR] check the content files and exit (non-zero when broken)\n"
           "  --scenario FILE       lay a scenario's cards through the rules and report (--json for JSON)\n"
           "  --autoplay            with --headless: a robot plays one whole game through the screens,\n"
           "                        from the title to game over, and prints \"final scores: A B ...\";\n"
           "                        exit 3 when it is stuck (the screen is named); with a saved game\n"
           "                        in --data-dir it continues that game and the game flags are ignored\n"
           "  --tutorial            with --autoplay: the robot plays the guided first game by doing what\n"
           "                        the coach points at, and prints \"tutorial finished\"; exit 3 when\n"
           "                        it is stuck (the step is named)\n"
           "  --bot greedy|random   the robot's choices: the best total after each placement (default),\n"
           "                        or any legal choice\n"
           "  --players P           players, 1 to 4 (default 1)\n"
           "  --decks base|expansion|both   the card sets (default base; the others must be unlocked)\n"
           "  --stacking            the two-squire variant\n"
           "  --quest NAME          the campaign quest NAME instead of an ordinary game\n"
           "  --help                show this text\n";
}

}  // namespace App
