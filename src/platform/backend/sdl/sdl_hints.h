// The SDL hints the backend sets. SDL keeps hints without a lock, so they are all set on the
// frame's thread before the sound thread starts reading them.
#pragma once

namespace Platform {

void ApplySdlHints();

}  // namespace Platform
