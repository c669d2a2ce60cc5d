#include "platform/backend/sdl/sdl_hints.h"

#include <SDL.h>

namespace Platform {

void ApplySdlHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Real touches arrive as finger events; the mouse stands in for a finger on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace Platform
