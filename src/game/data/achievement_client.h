// The part of the game-services client that squires and quests call themselves: unlocking an
// achievement by name and asking whether one is completed.
#pragma once

#include <functional>
#include <string_view>

namespace Bagwright {

class IAchievementClient {
public:
    virtual ~IAchievementClient() = default;
    /// Unlocks the named achievement, without a completion callback.
    virtual void UnlockAchievement(std::string_view name) = 0;
    /// Hands `callback` whether the named achievement is completed, now or once known.
    virtual void QueryAchievementCompleted(std::string_view name, std::function<void(bool)> callback) = 0;
};

}  // namespace Bagwright
