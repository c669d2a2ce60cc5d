// File format: {"version": 1, "achievements": {id: {"completed": bool, "progress": number}}}.
// A file that cannot be read or parsed is put aside as achievements.json.damaged-<time> and
// the client starts with none unlocked; if it cannot be put aside, changes stay in memory for
// the run so the only copy is never overwritten.
#include "platform/services/local_game_services.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/storage/durable_file.h"
#include "platform/log/log.h"

namespace Platform {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr int FormatVersion = 1;

std::unique_ptr<GameServices>& CurrentClient() {
    static std::unique_ptr<GameServices> client = std::make_unique<LocalGameServices>();
    return client;
}

float Clamp01(float f) { return f < 0 ? 0 : (f > 1 ? 1 : f); }

}  // namespace

GameServices& GameServices::Current() { return *CurrentClient(); }

void GameServices::Install(std::unique_ptr<GameServices> client) {
    if (client) CurrentClient() = std::move(client);
}

LocalGameServices::LocalGameServices(fs::path dataDir) {
    if (dataDir.empty()) return;
    std::error_code error;
    fs::create_directories(dataDir, error);
    file = dataDir / "achievements.json";
    Load();
}

void LocalGameServices::Initialize() { initialized = true; }

void LocalGameServices::Load() {
    std::string bytes, reason;
    switch (DurableFile::ReadFile(file, bytes, reason)) {
        case DurableFile::ReadResult::Missing: return;
        case DurableFile::ReadResult::Read: break;
        case DurableFile::ReadResult::Failed: bytes.clear(); break;
    }
    std::map<std::string, State, std::less<>> loaded;
    if (reason.empty()) {
        Json doc = Json::parse(bytes, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            reason = "it is not a JSON object";
        } else if (!doc.contains("version") || doc["version"] != FormatVersion) {
            reason = "\"version\" is not " + std::to_string(FormatVersion);
        } else if (!doc.contains("achievements") || !doc["achievements"].is_object()) {
            reason = "\"achievements\" is not an object";
        } else {
            for (const auto& [id, entry] : doc["achievements"].items()) {
                if (!entry.is_object() || !entry.value("completed", Json()).is_boolean() ||
                    !entry.value("progress", Json()).is_number()) {
                    reason = "achievements." + id + ": expected {\"completed\": bool, \"progress\": number}";
                    break;
                }
                loaded[id] = State{entry["completed"].get<bool>(), Clamp01(entry["progress"].get<float>())};
            }
        }
    }
    if (reason.empty()) {
        achievements = std::move(loaded);
        return;
    }
    const fs::path aside = DurableFile::FreeDamagedPath(file);
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        writable = false;
        Log::Error("Game services: " + file.string() + " is damaged (" + reason + ") and could not be moved to " +
                   aside.string() + "; starting with no achievements, and changes stay in memory for this run");
        return;
    }
    Log::Error("Game services: " + file.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
               " and started with no achievements");
}

void LocalGameServices::Save() {
    if (file.empty() || !writable) return;
    Json list = Json::object();
    for (const auto& [id, state] : achievements) list[id] = {{"completed", state.completed}, {"progress", state.progress}};
    Json doc = {{"version", FormatVersion}, {"achievements", std::move(list)}};
    std::string error;
    if (!DurableFile::WriteAtomically(file, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error)) {
        Log::Error("Game services: could not save " + file.string() + " (" + error + "); kept in memory for this run");
    }
}

void LocalGameServices::Unlock(std::string_view id, UnlockCallback onDone) {
    State& state = achievements[std::string(id)];
    if (!state.completed) {
        state.completed = true;
        state.progress = 1;
        Save();
    }
    if (onDone) onDone(true);
}

void LocalGameServices::ReportProgress(std::string_view id, float fraction) {
    State& state = achievements[std::string(id)];
    // Progress never goes back, as a player expects of a progress bar.
    const float next = Clamp01(fraction);
    if (state.completed || next <= state.progress) return;
    state.progress = next;
    state.completed = next >= 1;
    Save();
}

void LocalGameServices::ShowAchievements() {
    if (showHandler) {
        showHandler();
        return;
    }
    size_t unlocked = 0;
    for (const auto& [id, state] : achievements) unlocked += state.completed;
    Log::Message("Game services: " + std::to_string(unlocked) + " of " + std::to_string(achievements.size()) +
                 " known achievements unlocked");
}

void LocalGameServices::LoadAchievements(ListCallback onLoaded) {
    std::vector<AchievementRecord> list;
    list.reserve(achievements.size());
    for (const auto& [id, state] : achievements) list.push_back({id, state.completed, state.progress});
    if (onLoaded) onLoaded(list);
}

bool LocalGameServices::IsUnlocked(std::string_view id) const {
    auto it = achievements.find(id);
    return it != achievements.end() && it->second.completed;
}

float LocalGameServices::Progress(std::string_view id) const {
    auto it = achievements.find(id);
    return it == achievements.end() ? 0 : it->second.progress;
}

}  // namespace Platform
