/*
 * Turns the simulator's arguments into SimOptions and writes the help text that describes them.
 * One pass walks the list by index; reading a flag's value moves the index onto that value, and
 * the loop's own increment then steps past it. Bad input does not end the pass: its message joins
 * one error list, so a single run can report several mistakes. Rules between flags are checked
 * after the pass, when the whole line is known. Callers must look at the errors before using the
 * options, since a refused number may already be stored.
 */
#include "app/bagwright_sim/sim_options.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/game_flags.h"
#include "game/tableau/table_bounds.h"

namespace SimApp {

using App::ParseNumber;

// A repeated flag overwrites the earlier value, so the last one wins. --help does not cut the pass
// short, and main looks at the errors first, so "--help --foo" exits with 2.
ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    SimOptions& o = result.options;
    // When the value is missing the index stays put, so the flag that follows is still read:
    // "--games --seed 5" reports --games and sets the seed to 5.
    auto valueOf = [&](size_t& i, const std::string& flag) { return App::FlagValue(args, i, flag, result.errors); };
    auto count = [&](size_t& i, const std::string& flag, int& out, int min, int max) {
        const std::string* v = valueOf(i, flag);
        if (!v) return;
        // ParseNumber writes to out before the range is tested: "--players 9" leaves 9 in the
        // options beside its error.
        if (!ParseNumber(*v, out) || out < min || out > max)
            result.errors.push_back(flag + ": expected a whole number from " + std::to_string(min) +
                                    " to " + std::to_string(max) + ", found \"" + *v + "\"");
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--games") {
            count(i, a, o.games, 1, 10000000);
        } else if (a == "--players") {
            count(i, a, o.players, 1, 8);
        } else if (a == "--frame-ms") {
            count(i, a, o.frameMilliseconds, 0, 1000);
        } else if (a == "--jobs") {
            count(i, a, o.jobs, 1, 256);
        } else if (a == "--candidates") {
            count(i, a, o.candidates, 1, 1000);
        } else if (a == "--bounds") {
            if (const std::string* v = valueOf(i, a)) {
                // Without a comma both sizes are the same, so "30" means 30 by 30, while "30,20"
                // splits in two. "30," leaves the height empty and "1,2,3" leaves it as "2,3";
                // neither parses.
                const size_t comma = v->find(',');
                const std::string w = v->substr(0, comma);
                const std::string h = comma == std::string::npos ? w : v->substr(comma + 1);
                // Written as !(x > 0) so that a parsed "nan" is refused too; x <= 0 would let it
                // through.
                if (!ParseNumber(w, o.boundsWidth) || !ParseNumber(h, o.boundsHeight) ||
                    !(o.boundsWidth > 0) || !(o.boundsHeight > 0) || o.boundsWidth > 1000 ||
                    o.boundsHeight > 1000) {
                    result.errors.push_back(
                        "--bounds: expected W or W,H with sizes above 0 and up to 1000, found \"" +
                        *v + "\"");
                    // One of the sizes may have been stored before the other failed, so both go
                    // back to 0, which means unbounded.
                    o.boundsWidth = o.boundsHeight = 0;
                }
            }
        } else if (a == "--seed") {
            // The seed is unsigned, so from_chars refuses a minus sign as well as a number too
            // large for 64 bits.
            if (const std::string* v = valueOf(i, a); v && !ParseNumber(*v, o.seed))
                result.errors.push_back("--seed: expected a non-negative whole number, found \"" +
                                        *v + "\"");
        } else if (App::ReadGameFlag(args, i, o, result.errors)) {
        } else if (a == "--content") {
            if (const std::string* v = valueOf(i, a)) o.contentDir = *v;
        } else if (a == "--data-dir") {
            if (const std::string* v = valueOf(i, a)) o.dataDir = *v;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            // A stray value ends up here as well, such as the 6 in "--games 5 6".
            result.errors.push_back("unknown argument \"" + a + "\"");
        }
    }
    // Runs after the loop so that --quest clashes with --players 2 whichever of them comes first.
    App::CheckGameFlags(o, result.errors);
    // With several jobs main gives each thread its own preferences in memory and looks for no
    // saved game, so a data folder is refused rather than silently ignored.
    if (o.jobs > 1 && !o.dataDir.empty())
        result.errors.push_back("--jobs: more than one job keeps everything in memory; leave out --data-dir or use --jobs 1");
    return result;
}

namespace {

// %g drops trailing zeros, giving "30 by 22.5" where std::to_string would give six decimals.
std::string Size(glm::vec2 size) {
    char text[48];
    std::snprintf(text, sizeof text, "%g by %g", size.x, size.y);
    return text;
}

}  // namespace

// The bounds are taken from TableBounds and follow it, but the other defaults and ranges are plain
// text: change them together with SimOptions and the limits in ParseArguments. The exit codes
// listed are the ones main returns.
std::string Usage() {
    return std::string("usage: bagwright-sim [options]\n"
           "Plays complete games headless through the game's flow and rules with a seeded bot\n"
           "and prints the spread of final scores.\n"
           "  --games N             games to play (default 100)\n"
           "  --players P           players per game, 1 to 8 (default 1)\n"
           "  --seed S              game g of the run is played with seed S + g (default 1)\n"
           "  --bot greedy|random   greedy: best total right after each placement (default);\n"
           "                        random: any legal choice\n"
           "  --quest NAME          play the campaign quest NAME (solo, its own deck)\n"
           "  --decks base|expansion|both   the card sets of an ordinary game (default base)\n"
           "  --stacking            the squire stacking variant (two squires each)\n"
           "  --candidates K        placements the greedy bot counts exactly per pile (default 2)\n"
           "  --bounds W[,H]        keep every card's centre within W by H units of the tableau's\n"
           "                        origin, in place of the game's own (") + Size(Bagwright::TableBounds::OneSet) + ", or\n"
           "                        " + Size(Bagwright::TableBounds::BothSets) + " for both sets)\n"
           "  --content DIR         read the game's content from DIR (default: content)\n"
           "  --data-dir DIR        keep preferences, achievements and a game cut short in DIR;\n"
           "                        a saved game there is continued (default: in memory)\n"
           "  --frame-ms N          make every frame last at least N milliseconds, as a game held\n"
           "                        to its display's rate (default: 0, as fast as it goes)\n"
           "  --jobs N              play the games on N threads, 1 to 256 (default 1); the report\n"
           "                        is the same as with one; not with --data-dir\n"
           "  --verbose             pass every log line through (default: the first errors only)\n"
           "  --help                show this text\n"
           "Exit codes: 0 done, 1 broken content, 2 bad flags, 3 a game did not finish.\n";
}

}  // namespace SimApp
