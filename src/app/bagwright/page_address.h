// The page's address as the game's command line: `index.html?autoplay&seed=5&players=2` is
// `--headless --autoplay --seed 5 --players 2`, `?deal=48213` deals that game. A parameter the
// game does not know, or a value a flag refuses, is a message for the page; the rest still
// counts, and with any refused the page shows the title as a plain visit would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace App {

struct PageArguments {
    std::vector<std::string> args;
    std::vector<std::string> messages;
};

/// `query` is the address's search part, with or without its leading '?'.
PageArguments ArgumentsFromQuery(std::string_view query);

}  // namespace App
