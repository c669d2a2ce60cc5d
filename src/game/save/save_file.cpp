/*
 * Moves a saved game between memory and one path on disk. Load reads, parses and resolves in that
 * order, and a failure in any of these goes through SetAside, which renames the file so the path
 * is free for the next save. An empty path means saving is off: Write and Remove then report
 * success without touching the disk, and Load reports Missing. SetAside has no such check and
 * expects an enabled file.
 */
#include "game/save/save_file.h"

#include <cerrno>
#include <cstdio>

#include "game/save/saved_game_json.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences.h"

namespace Bagwright::Save {

namespace fs = std::filesystem;
using namespace Platform::DurableFile;

SaveFile SaveFile::ForPreferences() {
    const fs::path prefs = Platform::Preferences::FilePath();
    // An empty folder passed to the other constructor would give the relative path game.json,
    // which counts as enabled.
    if (prefs.empty()) return SaveFile();
    return SaveFile(prefs.parent_path());
}

bool SaveFile::Exists() const {
    std::error_code ignored;
    // The error_code overload does not throw; a check that fails reads as no save.
    return Enabled() && fs::exists(path, ignored);
}

bool SaveFile::Write(const SavedGame& game, std::string& error) const {
    if (!Enabled()) return true;
    if (WriteAtomically(path, WriteSavedGameJson(game), error)) return true;
    error = "could not save the game to " + path.string() + " (" + error + ")";
    return false;
}

bool SaveFile::Remove(std::string& error) const {
    if (!Enabled()) return true;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) {
        error = "could not remove the finished game's save " + path.string() + ": " + ec.message();
        return false;
    }
    SyncDirectory(DirectoryOf(path), error);
    return true;
}

void SaveFile::SetAside(const std::string& reason, std::string& error) const {
    const fs::path aside = FreeDamagedPath(path);
    const std::string refused = "the saved game " + path.string() + " cannot be continued: " + reason;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = refused + "; it could not be moved to " + aside.string() + " (" + ErrnoText(errno) + ")";
        return;
    }
    std::string ignored;
    SyncDirectory(DirectoryOf(path), ignored);
    error = refused + "; it is kept as " + aside.string();
}

SaveFile::LoadResult SaveFile::Load(const ContentSet& content, SavedGame& game, ResolvedGame& resolved,
                                    std::string& error) const {
    if (!Enabled()) return LoadResult::Missing;
    std::string bytes;
    std::string reason;
    switch (ReadFile(path, bytes, reason)) {
        case ReadResult::Missing: return LoadResult::Missing;
        case ReadResult::Failed: SetAside(reason, error); return LoadResult::SetAside;
        case ReadResult::Read: break;
    }
    // Resolving runs only on a game that parsed, so the reason comes from the first step that
    // failed. The game may already be filled when resolving fails, so callers must go by the
    // result.
    if (!ReadSavedGameJson(bytes, game, reason) || !ResolveSavedGame(game, content, resolved, reason)) {
        SetAside(reason, error);
        return LoadResult::SetAside;
    }
    return LoadResult::Loaded;
}

}  // namespace Bagwright::Save
