// LevelDatabase: the levels of a game made of scenes, in order; a level's number is its index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_data_pair.h"
#include "platform/scene/data_asset.h"

namespace Pellmont {

class LevelDatabase : public Platform::DataAssetOf<LevelDatabase> {
public:
    std::vector<SceneDataPair> Levels;

    int Count() const { return static_cast<int>(Levels.size()); }
    /// None outside 0 … Count − 1.
    const std::string* GetSceneName(int level) const;
    const Platform::DataAsset* GetData(int level) const;
    template <class T>
    const T* GetData(int level) const {
        return InRange(level) ? DataAs<T>(Levels[level]) : nullptr;
    }
    /// `level` when it is a level of the database, otherwise 0.
    int ValidateLevelNumber(int level) const { return InRange(level) ? level : 0; }
    /// The first level of that scene, or −1.
    int GetLevelNumber(std::string_view name) const;
    int GetLevelNumber(std::string_view name, const Platform::DataAsset* data) const;

private:
    bool InRange(int level) const { return level >= 0 && level < Count(); }
};

/// A database whose level data is all of one type.
template <class T>
class LevelDatabaseOf : public LevelDatabase {
public:
    const T* GetData(int level) const { return LevelDatabase::GetData<T>(level); }
};

}  // namespace Pellmont
