// records.json in the data folder: the player's records, versioned, written whole through the
// durable file, read strictly by the one JSON reader; a damaged file is set aside under a new
// name with a message saying so, and the records start again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/records/player_records.h"

namespace Bagwright::Records {

/// Raised whenever the meaning of a field changes; a newer file is refused, not guessed at.
inline constexpr int RecordsVersion = 1;

std::string ToJson(const PlayerRecords& records);
/// False with `reason` naming the field and what was expected.
bool FromJson(std::string_view text, PlayerRecords& records, std::string& reason);

class RecordsFile {
public:
    static constexpr const char* FileName = "records.json";

    explicit RecordsFile(std::filesystem::path dataDir);
    /// The file beside the preference store; none while the store is in memory (tests, tools),
    /// and then nothing is kept.
    static RecordsFile ForPreferences();

    const std::filesystem::path& Path() const { return path; }
    bool Enabled() const { return !path.empty(); }

    enum class LoadResult { Missing, Loaded, SetAside };
    /// Missing and SetAside leave `records` empty; SetAside says in `message` what was wrong and
    /// where the file now lies.
    LoadResult Load(PlayerRecords& records, std::string& message) const;
    /// False with `error` naming the file; the old file stays whole.
    bool Write(const PlayerRecords& records, std::string& error) const;

    /// Counts a finished game into the file; false with `message` when something went wrong
    /// (a damaged file set aside still counts the game, into fresh records).
    bool Add(const FinishedGame& game, std::string& message) const;

private:
    RecordsFile() = default;

    std::filesystem::path path;
};

}  // namespace Bagwright::Records
