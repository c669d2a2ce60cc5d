#include "framework/core/level_sequence_manager.h"

#include "platform/loop/time.h"
#include "platform/scene/scene.h"

namespace Pellmont {

void LevelSequenceManager::SafeInitialize() {
    LogErrorIfUnset(LevelDatabase.Get(), "Level Database");
    currentLevelPref = PlayerPref<int>(PlayerPrefsKey, 0);
    const ::Pellmont::LevelDatabase* database = LevelDatabase.Get();
    if (database && GetScene().Name() == StartupSceneName) {
        LoadLevel(database->ValidateLevelNumber(GetSavedLevel()));
    } else {
        CurrentLevel = GetCurrentLevel();
    }
    PMBehaviour::SafeInitialize();
}

int LevelSequenceManager::NextLevel() const {
    const ::Pellmont::LevelDatabase* database = LevelDatabase.Get();
    // Without levels there is no next one: a modulo by zero otherwise.
    if (CurrentLevel < 0 || !database || database->Count() == 0) return -1;
    return (CurrentLevel + 1) % database->Count();
}

void LevelSequenceManager::LoadLevel(int level) {
    OnLevelLoadStarted.Invoke();
    const ::Pellmont::LevelDatabase* database = LevelDatabase.Get();
    const std::string* name = database ? database->GetSceneName(level) : nullptr;
    loadingLevel = level;
    if (name && !name->empty()) {
        LoadScene(*name);
        SetSavedLevel(level);
        return;
    }
    // Reloading the bootstrap scene would come straight back here, for ever.
    if (GetScene().Name() == StartupSceneName) {
        LogError(
            "Level being loaded isn't in the level database, and the bootstrap scene can't reload "
            "itself.");
        return;
    }
    LogWarning(
        "Level being loaded isn't in the level database. The current level will be reloaded.");
    LoadScene(GetScene().Name());
}

void LevelSequenceManager::LoadScene(const std::string& name) {
    GetScene().Load(name);
    // The load happens when this frame ends; a manager the load destroys never hears of it,
    // and its successor finds its level from its own scene.
    loadPending = true;
    loadRequestedFrame = Platform::Time::FrameCount();
}

void LevelSequenceManager::OnFrame() {
    if (!loadPending || Platform::Time::FrameCount() == loadRequestedFrame) return;
    loadPending = false;
    CurrentLevel = loadingLevel;
}

int LevelSequenceManager::GetCurrentLevel() const {
    const ::Pellmont::LevelDatabase* database = LevelDatabase.Get();
    return database ? database->GetLevelNumber(GetScene().Name()) : -1;
}

int LevelSequenceManager::GetSavedLevel() const {
    return PlayerPrefHelper::GetValue(currentLevelPref);
}

void LevelSequenceManager::SetSavedLevel(int level) {
    PlayerPrefHelper::SetValue(currentLevelPref, level);
}

}  // namespace Pellmont
