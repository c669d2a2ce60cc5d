// LevelSequenceManager: loads the levels of a level database, remembers across runs the last
// level started, and moves on to the next level (after the last, the first).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/level_database.h"
#include "framework/core/player_pref.h"
#include "framework/core/pm_behaviour.h"
#include "platform/scene/action_list.h"
#include "platform/scene/ref.h"

namespace Pellmont {

class LevelSequenceManager : public PMBehaviour {
public:
    Platform::Ref<const ::Pellmont::LevelDatabase> LevelDatabase;
    std::string PlayerPrefsKey = "currentLevel";
    std::string StartupSceneName = "_init";
    Platform::ActionList OnLevelLoadStarted;
    /// The level of the scene on show; −1 when that scene is not in the database.
    int CurrentLevel = 0;

    /// −1 without a current level or without levels.
    int NextLevel() const;

    void LoadLevel(int level);
    void LoadNextLevel() { LoadLevel(NextLevel()); }
    void ReloadCurrentLevel() { LoadLevel(CurrentLevel); }
    void LoadScene(const std::string& name);

    /// The level of the active scene, or −1.
    int GetCurrentLevel() const;
    int GetSavedLevel() const;
    void SetSavedLevel(int level);

protected:
    void SafeInitialize() override;
    void OnFrame() override;

private:
    PlayerPref<int> currentLevelPref{"currentLevel", 0};
    int loadingLevel = 0;
    bool loadPending = false;
    uint64_t loadRequestedFrame = 0;
};

}  // namespace Pellmont
