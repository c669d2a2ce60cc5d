/*
 * Answers lookups in the ordered level list, by number or by scene name. Numbers out of range give
 * null and unmatched names give -1, so an empty database needs no special case.
 */
#include "framework/core/level_database.h"

namespace Pellmont {

const std::string* LevelDatabase::GetSceneName(int level) const {
    return InRange(level) ? &Levels[level].SceneName() : nullptr;
}

const Platform::DataAsset* LevelDatabase::GetData(int level) const {
    return InRange(level) ? Levels[level].Data.Get() : nullptr;
}

int LevelDatabase::GetLevelNumber(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        if (Levels[i].SceneName() == name) return i;
    }
    return -1;
}

// Tells apart levels that share a scene by their data, compared by address and not by content.
int LevelDatabase::GetLevelNumber(std::string_view name, const Platform::DataAsset* data) const {
    for (int i = 0; i < Count(); ++i) {
        if (Levels[i].SceneName() == name && Levels[i].Data.Get() == data) return i;
    }
    return -1;
}

}  // namespace Pellmont
