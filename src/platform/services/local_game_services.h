// A game-services client that keeps achievements and their progress in the data directory,
// written atomically like the preference store. Showing the achievements screen is handed to
// whatever the game registers.
#pragma once

#include <filesystem>
#include <map>

#include "platform/services/game_services.h"
#include "platform/storage/data_dir_lock.h"

namespace Platform {

class LocalGameServices : public GameServices {
public:
    /// Keeps achievements in `dataDir`/achievements.json; an empty path keeps them in memory.
    explicit LocalGameServices(std::filesystem::path dataDir = {});

    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    void Unlock(std::string_view id, UnlockCallback onDone = {}) override;
    void ReportProgress(std::string_view id, float fraction) override;
    void ShowAchievements() override;
    void LoadAchievements(ListCallback onLoaded) override;

    /// What ShowAchievements does: the game's in-game achievements screen.
    void SetShowHandler(std::function<void()> handler) { showHandler = std::move(handler); }

    bool IsUnlocked(std::string_view id) const;
    float Progress(std::string_view id) const;
    const std::filesystem::path& FilePath() const { return file; }

    struct State {
        bool completed = false;
        float progress = 0;
    };

private:
    void Load();
    void Save();

    std::filesystem::path file;
    std::map<std::string, State, std::less<>> achievements;
    std::function<void()> showHandler;
    bool initialized = false;
    DataDirLock lock;
    bool writable = true;  // false when a damaged file could not be put aside or another run holds the folder
};

}  // namespace Platform
