// File format: {"version": 1, "achievements": {id: {"completed": bool, "progress": 0..1}}}.
// A file that cannot be read or parsed is put aside as achievements.json.damaged-<time> and
// the client starts with none unlocked. A file that parses but holds bad entries (a wrong
// type, a progress outside 0..1, an id or section given twice, a field of no such name) keeps
// every good entry: an exact copy goes aside first, the bad entries are named in one error,
// and the file is rewritten. Whenever the damaged file cannot be put aside, or another run
// holds the data directory, changes stay in memory for the run so no copy is overwritten.
#include "platform/services/local_game_services.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/log/log.h"
#include "platform/log/quoted_text.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/json_text.h"

namespace Platform {
namespace {

using Json = nlohmann::json;
using ReadJson = JsonText::Json;
namespace fs = std::filesystem;

// ParseFile accepts only this number, and Load moves a refused file aside whole. Raising it
// without also reading the older number would make each existing file start over with nothing
// unlocked.
constexpr int FormatVersion = 1;
// A well-formed file nests three objects deep: the document, its achievements and one entry. The
// parser stops when a 33rd level opens.
constexpr int MaxNesting = 32;
constexpr size_t MaxListedBadEntries = 10;

// Being thread_local, the client belongs to the calling thread: one installed on one thread is not
// seen on another. Until Install runs, a thread gets a client with no data directory, which keeps
// everything in memory.
std::unique_ptr<GameServices>& CurrentClient() {
    thread_local std::unique_ptr<GameServices> client = std::make_unique<LocalGameServices>();
    return client;
}

float Clamp01(float f) { return f < 0 ? 0 : (f > 1 ? 1 : f); }

// A number is shown by value, because its type alone would not explain a refusal: a progress of
// 1.5 reads "the number 1.5", while text reads "a string".
std::string Found(const ReadJson& value) {
    if (value.is_number()) return "the number " + value.dump();
    return std::string("a ") + value.type_name();
}

// Keeps the log line short however damaged the file is: 12 bad entries give the first ten, then ";
// and 2 more".
std::string ListBadEntries(const std::vector<std::string>& bad) {
    std::string list;
    for (size_t i = 0; i < bad.size() && i < MaxListedBadEntries; ++i) list += (i > 0 ? "; " : "") + bad[i];
    if (bad.size() > MaxListedBadEntries) list += "; and " + std::to_string(bad.size() - MaxListedBadEntries) + " more";
    return list;
}

// Filled by ParseFile and meaningful only when that returns true. Anything in `bad` tells Load
// that the file needs a copy put aside and a rewrite.
struct Parsed {
    std::map<std::string, LocalGameServices::State, std::less<>> achievements;
    std::vector<std::string> bad;
};

// The entry's state, or nothing with a description of what is wrong in `problem`.
std::optional<LocalGameServices::State> ReadState(const ReadJson& entry, std::string& problem) {
    const std::string expected = "expected {\"completed\": true or false, \"progress\": a number from 0 to 1}";
    if (!entry.is_object()) {
        problem = expected + ", found " + Found(entry);
        return std::nullopt;
    }
    const auto completed = entry.find("completed");
    const auto progress = entry.find("progress");
    if (completed == entry.end() || !completed->is_boolean()) {
        problem = expected + ", found \"completed\" " + (completed == entry.end() ? "missing" : Found(*completed));
        return std::nullopt;
    }
    // Checked as a double: converting one outside the float range is undefined.
    const double fraction = progress != entry.end() && progress->is_number() ? progress->get<double>() : NAN;
    // Written as a negated test so that NaN, which stands for a missing or non-numeric progress,
    // fails it too. Asking whether the value is below 0 or above 1 would let NaN through.
    if (!(fraction >= 0 && fraction <= 1)) {
        problem = expected + ", found \"progress\" " + (progress == entry.end() ? "missing" : Found(*progress));
        return std::nullopt;
    }
    // An extra field spoils the entry because Save writes only these two, so accepting it would
    // drop the extra one without a word.
    for (const auto& [field, value] : entry.items()) {
        if (field != "completed" && field != "progress") {
            problem = expected + ", found a field " + QuoteForMessage(field);
            return std::nullopt;
        }
    }
    return LocalGameServices::State{completed->get<bool>(), static_cast<float>(fraction)};
}

// False with `reason` when the document as a whole is not an achievement file.
bool ParseFile(const std::string& bytes, Parsed& out, std::string& reason) {
    JsonText::ParseResult parsed = JsonText::Parse(bytes, MaxNesting);
    if (!parsed.Ok()) {
        // For TooDeep the parser sets only the outcome and no error text, so the reason is worded
        // here.
        reason = parsed.outcome == JsonText::Outcome::TooDeep ? "it nests deeper than " + std::to_string(MaxNesting)
                                                               : "it is not valid JSON: " + EscapeForMessage(parsed.error);
        return false;
    }
    const ReadJson& doc = parsed.value;
    if (!doc.is_object()) {
        reason = "expected an object at the top level, found " + Found(doc);
        return false;
    }
    const auto version = doc.find("version");
    // Compared as 64 bits because a narrower read could wrap: 4294967297 cut to 32 bits would pass
    // as 1. A version of 1.0 is refused, being a floating-point number.
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != FormatVersion) {
        reason = "\"version\" is not " + std::to_string(FormatVersion);
        return false;
    }
    std::map<std::string, int> seen;
    for (const auto& [section, contents] : doc.items()) {
        // Testing for exactly 2 reports a section once even if it appears three times. The loop
        // still reads a repeated achievements section, and its entries merge with the earlier ones
        // below.
        if (++seen[section] == 2) out.bad.push_back(QuoteForMessage(section) + ": appears more than once");
        if (section == "version") continue;
        if (section != "achievements") {
            out.bad.push_back(QuoteForMessage(section) + ": not a known field (expected version and achievements)");
            continue;
        }
        if (!contents.is_object()) {
            out.bad.push_back("achievements: expected an object, found " + Found(contents));
            continue;
        }
        for (const auto& [id, entry] : contents.items()) {
            const std::string where = "achievements." + QuoteForMessage(id);
            std::string problem;
            const auto state = ReadState(entry, problem);
            if (!state) {
                out.bad.push_back(where + ": " + problem);
                continue;
            }
            auto [it, added] = out.achievements.try_emplace(id, *state);
            if (!added) {
                // Progress never goes back, so the furthest of the two is the one to keep.
                it->second.completed = it->second.completed || state->completed;
                // Repeats at 0.4 and 0.7 leave 0.7, whichever came first. The entry is still
                // listed as bad, so that the rewrite leaves a single one.
                it->second.progress = std::max(it->second.progress, state->progress);
                out.bad.push_back(where + ": appears more than once; the furthest progress is kept");
            }
        }
    }
    // Only a section that is absent fails the whole file. One of the wrong type was counted in
    // `seen`, so it is a bad entry and the file is rewritten.
    if (seen.find("achievements") == seen.end()) {
        reason = "it has no \"achievements\" object";
        return false;
    }
    return true;
}

}  // namespace

// The reference is good until this thread installs another client, which destroys the one before
// it.
GameServices& GameServices::Current() { return *CurrentClient(); }

void GameServices::Install(std::unique_ptr<GameServices> client) {
    // A null client is ignored, so Current always has something to dereference.
    if (client) CurrentClient() = std::move(client);
}

LocalGameServices::LocalGameServices(fs::path dataDir) {
    if (dataDir.empty()) return;
    std::error_code error;
    // A failure is not reported here. If the folder is still missing, the lock counts as
    // Unlockable rather than taken, and each save logs its own error.
    fs::create_directories(dataDir, error);
    file = dataDir / "achievements.json";
    lock = DataDirLock(dataDir);
    if (lock.TakenByOthers()) {
        writable = false;
        Log::Error("Game services: " + lock.Holder() + " is using the data directory " + dataDir.string() +
                   " (another run of the game?); this run reads the achievements there but keeps its progress "
                   "in memory and does not save it");
    }
    // Must come after the lock is tried: Load may rename or rewrite the file, and `writable` tells
    // it whether it may.
    Load();
}

void LocalGameServices::Initialize() { initialized = true; }

void LocalGameServices::Load() {
    std::string bytes, reason;
    Parsed parsed;
    bool whole = false;
    switch (DurableFile::ReadFile(file, bytes, reason)) {
        // A first run: nothing is logged, and no file appears until something is saved.
        case DurableFile::ReadResult::Missing: return;
        case DurableFile::ReadResult::Failed: break;
        case DurableFile::ReadResult::Read: whole = ParseFile(bytes, parsed, reason); break;
    }
    const std::string leftAlone = "; another run holds the data directory, so the file is left as it is";
    if (whole) {
        // Taken over before `writable` is looked at, so a run that may not save still shows the
        // good entries.
        achievements = std::move(parsed.achievements);
        if (parsed.bad.empty()) return;
        const std::string damaged = "Game services: " + file.string() + " has bad entries, left out: " +
                                    ListBadEntries(parsed.bad);
        if (!writable) {
            Log::Error(damaged + leftAlone);
            return;
        }
        const fs::path aside = DurableFile::FreeDamagedPath(file);
        std::string error;
        // The copy is written from the bytes already read while the original stays in place, so a
        // crash before Save finishes loses neither.
        if (!DurableFile::WriteAtomically(aside, bytes, error)) {
            // Stops Save from replacing the file, which is still the only place the bad entries
            // exist.
            writable = false;
            Log::Error(damaged + ". Could not keep a copy of it at " + aside.string() + " (" + error +
                       "); the good entries are kept, and changes stay in memory for this run");
            return;
        }
        Log::Error(damaged + ". The original is kept at " + aside.string() + "; the good entries are kept");
        Save();
        return;
    }
    const std::string damaged = "Game services: " + file.string() + " is damaged (" + reason + ")";
    if (!writable) {
        Log::Error(damaged + leftAlone + " and this run starts with no achievements");
        return;
    }
    const fs::path aside = DurableFile::FreeDamagedPath(file);
    // Renamed rather than copied, since the content may have been unreadable or too large to load.
    // Afterwards the name is free and the next Save starts a new file.
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        writable = false;
        Log::Error(damaged + " and could not be moved to " + aside.string() +
                   "; starting with no achievements, and changes stay in memory for this run");
        return;
    }
    Log::Error(damaged + "; moved it to " + aside.string() + " and started with no achievements");
}

// Writes the whole map each time, so callers change `achievements` first, and a save that fails is
// made good by the next one that works.
void LocalGameServices::Save() {
    if (file.empty() || !writable) return;
    if (!lock.Confirm()) {
        // Nothing sets this back to true, so once the directory is lost this client stops saving
        // for good.
        writable = false;
        Log::Error("Game services: " + lock.Holder() + " has taken the data directory " + file.parent_path().string() +
                   "; this run's progress stays in memory and is not saved");
        return;
    }
    // An explicit object, because a default Json is null: with no achievements the file would hold
    // null, which ParseFile lists as a bad entry.
    Json list = Json::object();
    for (const auto& [id, state] : achievements) list[id] = {{"completed", state.completed}, {"progress", state.progress}};
    Json doc = {{"version", FormatVersion}, {"achievements", std::move(list)}};
    std::string error;
    // An id that is not valid UTF-8 is written with replacement characters, where the default
    // handler would throw out of Save.
    if (!DurableFile::WriteAtomically(file, doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error)) {
        Log::Error("Game services: could not save " + file.string() + " (" + error + "); kept in memory for this run");
    }
}
// The callback runs before this returns, also for an id already unlocked. Its true means unlocked
// in memory, even when the save failed.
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
    // With 0.6 stored, a report of 0.4 ends here without a save, while 1.5 is clamped to 1 and
    // completes the achievement.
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
    // The total counts the ids this client has loaded or been told of, not every achievement the
    // game defines.
    Log::Message("Game services: " + std::to_string(unlocked) + " of " + std::to_string(achievements.size()) +
                 " known achievements unlocked");
}

// The list comes in id order, the order of the map, and the callback runs before this returns.
void LocalGameServices::LoadAchievements(ListCallback onLoaded) {
    std::vector<AchievementRecord> list;
    list.reserve(achievements.size());
    for (const auto& [id, state] : achievements) list.push_back({id, state.completed, state.progress});
    if (onLoaded) onLoaded(list);
}

// Looks up with find, since operator[] would add the id. The map's std::less<> lets it search by
// string_view without building a string.
bool LocalGameServices::IsUnlocked(std::string_view id) const {
    auto it = achievements.find(id);
    return it != achievements.end() && it->second.completed;
}

// An id never seen reads as 0, the same as one without progress.
float LocalGameServices::Progress(std::string_view id) const {
    auto it = achievements.find(id);
    return it == achievements.end() ? 0 : it->second.progress;
}

}  // namespace Platform
