/*
 * Passes the game's save request on to the page's own script.
 */
#include "platform/backend/web/page_storage.h"

extern "C" void page_persist_if_changed();  // page_library.js

namespace Platform::PageStorage {

void PersistIfChanged() { page_persist_if_changed(); }

}  // namespace Platform::PageStorage
