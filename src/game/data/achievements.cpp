/*
 * Fetches achievements through the game services, keeps the last result in one shared static list,
 * and answers completion queries from it. A query uses the kept list when it has entries and
 * otherwise loads first, then answers from whatever arrived. When the services aren't initialised,
 * the load delivers null, which clears the list and makes the query answer false.
 */
#include "game/data/achievements.h"

#include "platform/log/log.h"

namespace Bagwright {

void Achievements::GetAchievements(const std::function<void(const List*)>& callback) {
    Platform::GameServices& services = Platform::GameServices::Current();
    if (!services.IsInitialized()) {
        Platform::Log::Error("Can't get achievements because GameServices isn't initialized!");
        if (callback) callback(nullptr);
        return;
    }
    services.LoadAchievements([callback](const List& list) {
        Platform::Log::Message("Loaded " + std::to_string(list.size()) + " achievements.");
        if (callback) callback(&list);
    });
}

void Achievements::LoadAchievements(const std::function<void()>& onFinished) {
    GetAchievements([onFinished](const List* list) {
        if (list) {
            all = *list;
        } else {
            all.reset();
        }
        if (onFinished) onFinished();
    });
}

void Achievements::QueryAchievementCompleted(std::string_view id, const std::function<void(bool)>& callback) {
    // The id is copied because the answer may run after the caller's string_view has expired.
    auto answer = [id = std::string(id), callback] {
        bool completed = false;
        if (all) {
            for (const auto& a : *all) {
                if (a.id == id) {
                    completed = a.completed;
                    break;
                }
            }
        }
        if (callback) callback(completed);
    };
    // An empty list counts as not loaded, so the next query asks again.
    if (all && !all->empty()) {
        answer();
    } else {
        LoadAchievements(answer);
    }
}

void GameServicesUIHooks::ShowAchievements() {
    Platform::GameServices& services = Platform::GameServices::Current();
    if (!services.IsInitialized()) services.Initialize();
    services.ShowAchievements();
}

}  // namespace Bagwright
