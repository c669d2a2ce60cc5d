// The preference store: integers, floats and texts under text keys, kept across runs in one
// file of the user's data directory. There is one store per run, reached statically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class Preferences {
public:
    /// Binds the store to `dataDir`/preferences.json (creating the directory if needed) and
    /// loads it, replacing whatever the store held. A missing file is an empty store; a damaged
    /// one is moved aside with an error and the store starts on defaults. When another run
    /// holds the directory, the store is read but this run's changes stay in memory. Never
    /// fails loudly: problems are logged and the store stays usable.
    static void Open(const std::filesystem::path& dataDir);
    /// An empty store with no file behind it (tests, tools). This is also the state before the
    /// first Open.
    static void OpenInMemory();

    /// $XDG_DATA_HOME/bagwright, else $HOME/.local/share/bagwright, else the account's home
    /// from the user database; empty when no home directory is known.
    static std::filesystem::path DefaultDataDir();
    /// The store file; empty while the store is in memory.
    static std::filesystem::path FilePath();

    /// Reads return `defaultValue` when the key is absent or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    /// True when the key holds a value of any type.
    static bool HasKey(std::string_view key);

    /// Each write replaces the key's value (whatever its type was) and rewrites the file
    /// atomically before returning. A failed write is logged; the value stays readable for
    /// the rest of the run.
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// While one lives, writes change the store but reach the file together, in one atomic
    /// write when the last one ends: what belongs together is never split by a crash.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

}  // namespace Platform
