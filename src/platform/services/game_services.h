// The game-services client: sign-in, achievements unlocked by name, progress as a fraction,
// the achievements screen and the list of the player's achievements. One client per run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct AchievementRecord {
    std::string id;
    bool completed = false;
    float progress = 0;  // 0..1
};

class GameServices {
public:
    using UnlockCallback = std::function<void(bool unlocked)>;
    using ListCallback = std::function<void(const std::vector<AchievementRecord>&)>;

    virtual ~GameServices() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Unlocks the achievement named `id`; unlocking one already unlocked is harmless.
    virtual void Unlock(std::string_view id, UnlockCallback onDone = {}) = 0;
    /// Reports progress 0..1; reaching 1 unlocks it.
    virtual void ReportProgress(std::string_view id, float fraction) = 0;
    virtual void ShowAchievements() = 0;
    /// Loads the signed-in player's achievements and hands them to `onLoaded`.
    virtual void LoadAchievements(ListCallback onLoaded) = 0;

    /// The client of the run (a local one in memory until the app installs another).
    static GameServices& Current();
    static void Install(std::unique_ptr<GameServices> client);
};

}  // namespace Platform
