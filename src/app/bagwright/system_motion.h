// Whether the system asks for less motion. In a browser that is the page's
// `prefers-reduced-motion`; the desktop has no common signal (SDL offers none), so there it is
// the environment's BAGWRIGHT_REDUCE_MOTION=1.
#pragma once

namespace App {

bool SystemAsksReducedMotion();

}  // namespace App
