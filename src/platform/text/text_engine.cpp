/*
 * Holds the one installed engine as a plain pointer, null at first; installing neither copies nor
 * deletes it.
 */
#include "platform/text/text_engine.h"

namespace Platform {
namespace {

TextEngine*& Slot() {
    static TextEngine* installed = nullptr;
    return installed;
}

}  // namespace

TextEngine* TextEngine::Installed() {
    return Slot();
}
void TextEngine::Install(TextEngine* engine) {
    Slot() = engine;
}

}  // namespace Platform
