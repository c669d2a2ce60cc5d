// A hook that sees every drawn frame before it is shown, with a way to keep it as a picture.
#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

/// Writes the frame just drawn as a PNG; false (logged) when it could not.
using SaveFrame = std::function<bool(const std::filesystem::path&)>;
/// Called once per drawn frame.
using AfterDraw = std::function<void(const SaveFrame& save)>;

}  // namespace Platform
