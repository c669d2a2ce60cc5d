// The data folder of the page lives in memory and is kept in the browser's IndexedDB by the
// page's script (page.js): read before the game starts, written back when it changed. This is
// the game's side of that: it asks for the write after every frame.
#pragma once

namespace Platform::PageStorage {

/// Hands the data folder to the browser's storage when a file in it changed since the last
/// time; cheap when nothing did. Called after every frame.
void PersistIfChanged();

}  // namespace Platform::PageStorage
