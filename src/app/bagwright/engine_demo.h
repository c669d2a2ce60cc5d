// A small scene built from the engine core alone, run headless: what the game runs until its
// screens exist. It shows the frame loop, components, a state machine, events and routines.
#pragma once

#include <ostream>

namespace App {

/// Runs the demo for `frames` frames and reports what happened to `out`. Returns the exit code.
int RunEngineDemo(int frames, std::ostream& out);

}  // namespace App
