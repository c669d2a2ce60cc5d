// The world a benchmark of the game scene starts from: time at zero, a phone's screen, the
// seed, preferences in memory, local game services, a fresh setup, and the shipped content.
#pragma once

#include <memory>

namespace Bagwright {
class ContentSet;
}

namespace Bench {

/// Sets the world up and loads the shipped content; null when the content cannot be read.
std::unique_ptr<Bagwright::ContentSet> FreshGameWorld();

}  // namespace Bench
