/*
 * Answers from a source picked at compile time: the page's media query under Emscripten, where a
 * missing matchMedia counts as no, or else an environment variable that must be exactly "1".
 */
#include "app/bagwright/system_motion.h"

#include <cstdlib>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(int, page_prefers_reduced_motion, (), {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on
#endif

namespace App {

bool SystemAsksReducedMotion() {
#ifdef __EMSCRIPTEN__
    return page_prefers_reduced_motion() != 0;
#else
    const char* value = std::getenv("BAGWRIGHT_REDUCE_MOTION");
    return value && std::string_view(value) == "1";
#endif
}

}  // namespace App
