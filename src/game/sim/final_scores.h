// The one line a whole game ends with, printed alike by the simulator and by the game's own
// autoplay so that the two can be compared: "final scores: 31 27".
#pragma once

#include <string>
#include <vector>

namespace Bagwright {

inline std::string FinalScoresLine(const std::vector<int>& totals) {
    std::string line = "final scores:";
    for (int total : totals) line += " " + std::to_string(total);
    return line;
}

}  // namespace Bagwright
