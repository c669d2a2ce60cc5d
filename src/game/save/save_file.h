// game.json in the data directory: the saved game written whole and atomically (temporary
// file, fsync, rename, fsync of the folder), read back strictly, and a bad one set aside under
// a new name so that nothing in it is lost and the next save does not overwrite it.
#pragma once

#include <filesystem>
#include <string>

#include "game/save/game_restore.h"
#include "game/save/saved_game.h"

namespace Bagwright::Save {

class SaveFile {
public:
    static constexpr const char* FileName = "game.json";

    explicit SaveFile(std::filesystem::path dataDir) : path(std::move(dataDir) / FileName) {}
    /// The file of the data directory the preference store was opened on; none while the store
    /// is in memory (tests, tools), and then nothing is ever saved.
    static SaveFile ForPreferences();

    const std::filesystem::path& Path() const { return path; }
    bool Enabled() const { return !path.empty(); }
    bool Exists() const;

    /// False with `error` (naming the file) when it could not be written; the old save stays.
    bool Write(const SavedGame& game, std::string& error) const;
    /// Removes the save of a finished game; a missing one is no error.
    bool Remove(std::string& error) const;

    enum class LoadResult { Missing, Loaded, SetAside };
    /// Reads, checks and resolves the save against `content`. A bad one is moved aside and
    /// `error` names the file, why it was refused and where it now lies.
    LoadResult Load(const ContentSet& content, SavedGame& game, ResolvedGame& resolved, std::string& error) const;
    /// Moves the save aside with the reason it cannot be continued (a restore the rules refused).
    void SetAside(const std::string& reason, std::string& error) const;

private:
    SaveFile() = default;

    std::filesystem::path path;
};

}  // namespace Bagwright::Save
