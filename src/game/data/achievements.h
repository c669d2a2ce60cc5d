// The signed-in player's achievements as the game-services client last loaded them, and the
// hooks authored buttons call to reach the client.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/pm_behaviour.h"
#include "platform/services/game_services.h"

namespace Bagwright {

class Achievements {
public:
    using List = std::vector<Platform::AchievementRecord>;

    /// The list last loaded, or none.
    static const std::optional<List>& All() { return all; }

    /// Loads the list from the client; `callback` gets none when the client is not initialised.
    static void GetAchievements(const std::function<void(const List*)>& callback);
    /// Gets the list, keeps it in All, then calls `onFinished` if given.
    static void LoadAchievements(const std::function<void()>& onFinished = {});
    /// Whether the first entry with this identifier is completed; false when there is none.
    static void QueryAchievementCompleted(std::string_view id, const std::function<void(bool)>& callback);

    /// Forgets the loaded list (a new run, or tests).
    static void Forget() { all.reset(); }

private:
    static inline thread_local std::optional<List> all;
};

/// Actions for authored buttons.
class GameServicesUIHooks : public Pellmont::PMBehaviour {
public:
    bool GS_IsInitialized() const { return Platform::GameServices::Current().IsInitialized(); }
    void Init() { Platform::GameServices::Current().Initialize(); }
    void ShowAchievements();
    void UnlockTestAchivement() { Platform::GameServices::Current().Unlock("TEST"); }
};

}  // namespace Bagwright
