// The preference store on disk.
//
// File format (JSON, UTF-8):
//   {"version": 1, "ints": {key: integer}, "floats": {key: number | "nan" | "inf" | "-inf"},
//    "texts": {key: string}}
// A key lives in one section only. Floats are written with enough digits to read back the same
// bits; JSON has no numbers for the non-finite ones, so they are spelled as strings.
//
// Writing: the whole store goes to preferences.json.tmp in the same directory, which is
// flushed and fsynced, renamed over preferences.json, and the directory fsynced. A kill or a
// power cut at any moment leaves the old store or the new one, never a mix. Open removes a
// temporary file left by a run that died mid-write. One run per data directory: the store
// claims it (DataDirLock), and a second run reads the store but keeps its changes in memory,
// saying so, rather than overwrite the first run's saves.
//
// Loading: a file that cannot be read or parsed, or whose top level is not a version-1 store,
// is renamed to preferences.json.damaged-<UTC time> (a numbered suffix keeps earlier copies)
// and the store starts empty. A file that parses but holds bad entries (a value of the wrong
// JSON type, an int outside 32 bits, an unknown section, a key in two sections, a section or
// key that appears twice) keeps every good entry: the original is first copied aside unchanged, the bad entries are listed in one
// error, and the store is rewritten with the good ones. Whenever the damaged file cannot be
// put aside, the store keeps changes in memory for the run rather than overwrite the only copy.
//
// Keys and texts that are not valid UTF-8 cannot be written as JSON: such a value is kept in
// memory for the run and an error says it was not saved.
#include "platform/storage/preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/log/log.h"
#include "platform/log/quoted_text.h"
#include "platform/storage/data_dir_lock.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/json_text.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;
using namespace DurableFile;
using Json = nlohmann::json;
using ReadJson = JsonText::Json;

constexpr const char* FileName = "preferences.json";
constexpr int FormatVersion = 1;
// The store is three levels deep; anything much deeper is damage, not preferences.
constexpr int MaxNesting = 32;
constexpr size_t MaxListedBadEntries = 10;

using Value = std::variant<int32_t, float, std::string>;

struct Entry {
    Value value;
    bool saved = true;  // false when the key or text cannot be written
};

struct Store {
    std::map<std::string, Entry, std::less<>> entries;
    fs::path file;  // empty while in memory
    DataDirLock lock;
    int batches = 0;       // open Preferences::Batch scopes
    bool unwritten = false;  // changed inside a batch, not yet on the disk
};

Store& TheStore() {
    thread_local Store store;
    return store;
}


// A key as it appears in a log line: quoted, control and broken bytes escaped, cut when long.
std::string QuoteKey(std::string_view key) { return QuoteForMessage(key, 80); }

Json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value);
}

std::string Serialize(const Store& store) {
    Json ints = Json::object();
    Json floats = Json::object();
    Json texts = Json::object();
    for (const auto& [key, entry] : store.entries) {
        if (!entry.saved) continue;
        if (const auto* i = std::get_if<int32_t>(&entry.value)) {
            ints[key] = *i;
        } else if (const auto* f = std::get_if<float>(&entry.value)) {
            floats[key] = FloatToJson(*f);
        } else {
            texts[key] = std::get<std::string>(entry.value);
        }
    }
    Json doc = Json::object();
    doc["version"] = FormatVersion;
    doc["ints"] = std::move(ints);
    doc["floats"] = std::move(floats);
    doc["texts"] = std::move(texts);
    // Every key and text was checked for UTF-8 when set, so the writer never meets bad bytes.
    std::string out = doc.dump(2, ' ', false, Json::error_handler_t::replace);
    out += '\n';
    return out;
}

void Persist(Store& store) {
    if (store.file.empty()) return;
    if (store.batches > 0) {
        store.unwritten = true;
        return;
    }
    store.unwritten = false;
    if (!store.lock.Confirm()) {
        Log::Error("Preferences: " + store.lock.Holder() + " has taken the data directory " +
                   DirectoryOf(store.file).string() + "; this run's changes stay in memory and are not saved");
        store.file.clear();
        return;
    }
    std::string error;
    if (!WriteAtomically(store.file, Serialize(store), error)) {
        Log::Error("Preferences: could not save " + store.file.string() + " (" + error +
                   "); the change is kept in memory for this run");
    }
}

struct Parsed {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> bad;  // one description per entry left out
};

const char* SectionOf(const Value& value) {
    if (std::holds_alternative<int32_t>(value)) return "ints";
    if (std::holds_alternative<float>(value)) return "floats";
    return "texts";
}

std::string Found(const ReadJson& value) {
    if (value.is_number()) return "the number " + value.dump();
    return std::string("a ") + value.type_name();
}

// The entry's value, or a description of what is wrong with it.
std::variant<Value, std::string> ReadEntry(const std::string& section, const ReadJson& value) {
    if (section == "ints") {
        if (value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX) {
            return Value(static_cast<int32_t>(value.get<uint64_t>()));
        }
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            const auto wide = value.get<int64_t>();
            if (wide >= INT32_MIN && wide <= INT32_MAX) return Value(static_cast<int32_t>(wide));
        }
        return "expected a 32-bit integer, found " + Found(value);
    }
    if (section == "floats") {
        if (value.is_number()) {
            const double wide = value.get<double>();
            if (std::isfinite(wide) && std::fabs(wide) <= FLT_MAX) return Value(static_cast<float>(wide));
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "nan") return Value(std::numeric_limits<float>::quiet_NaN());
            if (text == "inf") return Value(std::numeric_limits<float>::infinity());
            if (text == "-inf") return Value(-std::numeric_limits<float>::infinity());
        }
        return "expected a float (a number, \"nan\", \"inf\" or \"-inf\"), found " + Found(value);
    }
    if (value.is_string()) return Value(value.get<std::string>());
    return "expected a string, found " + Found(value);
}

// False with `reason` when the document as a whole is not a store; otherwise every good entry
// lands in `out.entries` and every bad one in `out.bad`.
bool ParseStore(const std::string& bytes, Parsed& out, std::string& reason) {
    JsonText::ParseResult parsed = JsonText::Parse(bytes, MaxNesting);
    if (parsed.outcome == JsonText::Outcome::TooDeep) {
        reason = "it nests lists and objects deeper than " + std::to_string(MaxNesting);
        return false;
    }
    if (!parsed.Ok()) {
        reason = "it is not valid JSON: " + EscapeForMessage(parsed.error);
        return false;
    }
    const ReadJson& doc = parsed.value;
    if (!doc.is_object()) {
        reason = std::string("expected an object at the top level, found ") + Found(doc);
        return false;
    }
    const auto version = doc.find("version");
    if (version == doc.end()) {
        reason = "it has no \"version\" field";
        return false;
    }
    if (!version->is_number_integer() || version->get<int64_t>() != FormatVersion) {
        reason = "\"version\" is " + version->dump() + ", expected " + std::to_string(FormatVersion) +
                 " (a newer version of the game may have written it)";
        return false;
    }
    // A repeat keeps its entries: the file says both, and only one of two values can be kept.
    std::map<std::string, size_t> seenSections;
    for (const auto& [section, contents] : doc.items()) {
        if (++seenSections[section] == 2) {
            out.bad.push_back(QuoteKey(section) + ": appears more than once" +
                              (section == "version" ? "" : "; the entries of each are kept"));
        }
        if (section == "version") continue;
        if (section != "ints" && section != "floats" && section != "texts") {
            out.bad.push_back(QuoteKey(section) + ": not a known section (expected ints, floats or texts)");
            continue;
        }
        if (!contents.is_object()) {
            out.bad.push_back(section + ": expected an object, found " + Found(contents));
            continue;
        }
        for (const auto& [key, value] : contents.items()) {
            const std::string where = section + "." + QuoteKey(key);
            auto read = ReadEntry(section, value);
            if (auto* problem = std::get_if<std::string>(&read)) {
                out.bad.push_back(where + ": " + *problem);
                continue;
            }
            auto [it, added] = out.entries.try_emplace(key, Entry{std::get<Value>(std::move(read))});
            if (!added) {
                const char* kept = SectionOf(it->second.value);
                out.bad.push_back(where + (kept == section ? ": appears again in " + section + ", the first value is kept"
                                                           : ": the key is also in " + std::string(kept) + ", which is kept"));
            }
        }
    }
    return true;
}

std::string ListBadEntries(const std::vector<std::string>& bad) {
    std::string list;
    for (size_t i = 0; i < bad.size() && i < MaxListedBadEntries; ++i) {
        if (i > 0) list += "; ";
        list += bad[i];
    }
    if (bad.size() > MaxListedBadEntries) {
        list += "; and " + std::to_string(bad.size() - MaxListedBadEntries) + " more";
    }
    return list;
}

void MoveDamagedAside(Store& store, const std::string& reason) {
    const fs::path aside = FreeDamagedPath(store.file);
    const std::string damaged = "Preferences: " + store.file.string() + " is damaged (" + reason + ")";
    if (::rename(store.file.c_str(), aside.c_str()) != 0) {
        Log::Error(damaged + " and could not be moved to " + aside.string() + ": " + ErrnoText(errno) +
                   "; starting on defaults, and changes stay in memory for this run so the file is "
                   "not overwritten");
        store.file.clear();
        return;
    }
    std::string ignored;
    SyncDirectory(DirectoryOf(store.file), ignored);
    Log::Error(damaged + "; moved it to " + aside.string() + " and started on defaults");
}

void KeepGoodEntries(Store& store, const std::string& original, const std::vector<std::string>& bad) {
    const fs::path aside = FreeDamagedPath(store.file);
    const std::string damaged =
        "Preferences: " + store.file.string() + " has bad entries, left out: " + ListBadEntries(bad);
    std::string error;
    if (!WriteAtomically(aside, original, error)) {
        Log::Error(damaged + ". Could not keep a copy of it at " + aside.string() + " (" + error +
                   "); the good entries are kept, and changes stay in memory for this run so the "
                   "file is not overwritten");
        store.file.clear();
        return;
    }
    Log::Error(damaged + ". The original is kept at " + aside.string() + "; the good entries are kept");
    Persist(store);
}

// Another run owns the file: reading it is safe, moving or rewriting it is not.
void Load(Store& store, bool ownsFile) {
    std::string bytes;
    std::string reason;
    Parsed parsed;
    bool whole = false;
    switch (ReadFile(store.file, bytes, reason)) {
        case ReadResult::Missing: return;
        case ReadResult::Failed: break;
        case ReadResult::Read: whole = ParseStore(bytes, parsed, reason); break;
    }
    const std::string leftAlone = "; another run holds the data directory, so the file is left as it is";
    if (!whole) {
        if (ownsFile) {
            MoveDamagedAside(store, reason);
        } else {
            Log::Error("Preferences: " + store.file.string() + " is damaged (" + reason + ")" + leftAlone +
                       " and this run starts on defaults");
        }
        return;
    }
    store.entries = std::move(parsed.entries);
    if (parsed.bad.empty()) return;
    if (ownsFile) {
        KeepGoodEntries(store, bytes, parsed.bad);
    } else {
        Log::Error("Preferences: " + store.file.string() + " has bad entries, left out: " + ListBadEntries(parsed.bad) +
                   leftAlone);
    }
}

void Set(std::string_view key, Value value, bool writable) {
    Store& store = TheStore();
    writable = writable && IsUtf8(key);
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        store.entries.emplace(std::string(key), Entry{std::move(value), writable});
    } else {
        it->second = Entry{std::move(value), writable};
    }
    if (!writable && !store.file.empty()) {
        Log::Error("Preferences: the key " + QuoteKey(key) + " or its text is not valid UTF-8; the value is "
                   "kept for this run but not saved to " + store.file.string());
    }
    Persist(store);
}

template <class T>
const T* Find(std::string_view key) {
    const Store& store = TheStore();
    const auto it = store.entries.find(key);
    return it == store.entries.end() ? nullptr : std::get_if<T>(&it->second.value);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& dataDir) {
    Store& store = TheStore();
    store = Store{};
    if (dataDir.empty()) {
        Log::Error("Preferences: no data directory is known; preferences stay in memory for this run");
        return;
    }
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        Log::Error("Preferences: cannot create the data directory " + dataDir.string() + ": " +
                   error.message() + "; preferences stay in memory for this run");
        return;
    }
    store.file = dataDir / FileName;
    store.lock = DataDirLock(dataDir);
    if (store.lock.TakenByOthers()) {
        Log::Error("Preferences: " + store.lock.Holder() + " is using the data directory " + dataDir.string() +
                   " (another run of the game?); this run reads the preferences there but keeps its changes "
                   "in memory and does not save them");
        Load(store, false);
        store.file.clear();
        return;
    }
    fs::remove(TempPathFor(store.file), error);
    Load(store, true);
}

void Preferences::OpenInMemory() { TheStore() = Store{}; }

Preferences::Batch::Batch() { ++TheStore().batches; }

Preferences::Batch::~Batch() {
    Store& store = TheStore();
    if (store.batches > 0 && --store.batches == 0 && store.unwritten) Persist(store);
}

std::filesystem::path Preferences::DefaultDataDir() {
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and are ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / "bagwright";
    }
    fs::path home;
    if (const char* env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
        home = env;
    } else {
        std::vector<char> buffer(16384);
        passwd account{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr && found->pw_dir[0] != '\0') {
            home = found->pw_dir;
        }
    }
    if (home.empty()) return {};
    return home / ".local" / "share" / "bagwright";
}

std::filesystem::path Preferences::FilePath() { return TheStore().file; }

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    const auto* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
    const Store& store = TheStore();
    return store.entries.find(key) != store.entries.end();
}

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, Value(value), true); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, Value(value), true); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)), IsUtf8(value));
}

}  // namespace Platform
