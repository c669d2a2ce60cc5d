// The scenario runner: lays the cards a scenario file names, in order, through the real rules
// on a headless tableau, and reports for each whether it was legal (and which rule refused it),
// then the final inventory and the score entries. Designers use it to try a tableau; tests use
// it as a black box. `bagwright --scenario FILE [--json]` calls RunScenario.
#pragma once

#include <filesystem>
#include <ostream>

namespace Bagwright {

struct ScenarioOptions {
    /// Print one JSON document instead of text.
    bool json = false;
    /// The content folder when the scenario names none.
    std::filesystem::path defaultContentDir = "content";
};

/// Runs the scenario in `file`. The report goes to `out`; mistakes in the scenario or its
/// content, and warnings and errors the game writes while laying the cards, go to `errors`.
/// Returns the process exit code: 0 when the scenario ran (refused placements included), 1
/// when the scenario or its content is broken.
int RunScenario(const std::filesystem::path& file, const ScenarioOptions& options, std::ostream& out,
                std::ostream& errors);

}  // namespace Bagwright
