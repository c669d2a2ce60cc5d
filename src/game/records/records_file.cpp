/*
 * Turns PlayerRecords into JSON text and back, and keeps that text in one file. Add is the whole
 * path for a finished game: Load reads and checks the file, Count changes the records in memory,
 * Write stores them under the data folder's lock. Reading goes from the parser through ReadAll,
 * where a single Reader carries the first error out in the caller's string. FromJson hands the
 * records over after the last check has passed, so its caller does not see a half-read set. A
 * RecordsFile with an empty path is disabled, and its operations then do no file work.
 */
#include "game/records/records_file.h"

#include <charconv>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/log/quoted_text.h"
#include "platform/storage/data_dir_lock.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/json_text.h"
#include "platform/storage/preferences.h"

namespace Bagwright::Records {
namespace {

namespace fs = std::filesystem;
using Json = Platform::JsonText::Json;

constexpr int MaxNesting = 16;
constexpr int64_t MaxCount = 1'000'000'000;
// Far beyond any tableau's total, either way: junk can take a total below zero.
constexpr int64_t MaxScore = 1'000'000;

std::string Found(const Json& value) {
    if (value.is_number()) return "the number " + value.dump();
    return std::string("a ") + value.type_name();
}

// Walks one object, refusing unknown and missing fields; the first problem wins.
class Reader {
public:
    // An empty reason means no error so far, so the string has to be empty when the Reader is
    // made; FromJson clears it first.
    explicit Reader(std::string& reason) : reason(reason) {}

    bool Failed() const { return !reason.empty(); }
    bool Fail(const std::string& where, const std::string& what) {
        if (reason.empty()) reason = where + ": " + what;
        return false;
    }

    const Json* Field(const Json& object, const std::string& where, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fail(where, std::string("missing \"") + key + "\"");
            return nullptr;
        }
        return &*found;
    }
    // Looks for unknown fields only; one of keys that is absent passes here and is caught by Field
    // when it is read. That is what lets lastGame be optional.
    bool OnlyFields(const Json& object, const std::string& where, std::initializer_list<const char*> keys) {
        if (!object.is_object()) return Fail(where, "expected an object, found " + Found(object));
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) return Fail(where, "not a known field " + Platform::QuoteForMessage(key));
        }
        return true;
    }
    // Reads a whole number from low to high, both included, and leaves out untouched on failure. A
    // value held as floating point is refused even when it is whole. The range must fit T, since
    // the cast at the end does not check it; MaxCount and MaxScore both fit an int.
    template <class T>
    bool Number(const Json& object, const std::string& where, const char* key, int64_t low, int64_t high, T& out) {
        const Json* value = Field(object, where, key);
        if (!value) return false;
        const std::string at = where.empty() ? key : where + "." + key;
        // The unsigned test covers values too large for int64_t: 18446744073709551615 would read
        // as -1 there, inside a range that starts at -1000000, and is caught by comparing it as
        // uint64_t.
        if (!value->is_number_integer() || value->get<int64_t>() < low || value->get<int64_t>() > high ||
            (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(high)))
            return Fail(at, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                                ", found " + Found(*value));
        out = static_cast<T>(value->get<int64_t>());
        return true;
    }

private:
    std::string& reason;
};

// Reads one tally of games. With wins false, gamesWon counts as an unknown field and is refused,
// and out.won keeps its initial 0, which matches what ToJson writes for two or more players.
bool ReadMode(Reader& r, const Json& mode, const std::string& where, bool wins, ModeRecord& out) {
    if (!r.OnlyFields(mode, where, wins ? std::initializer_list<const char*>{"gamesPlayed", "gamesWon"}
                                        : std::initializer_list<const char*>{"gamesPlayed"}))
        return false;
    if (!r.Number(mode, where, "gamesPlayed", 0, MaxCount, out.played)) return false;
    if (!wins) return true;
    if (!r.Number(mode, where, "gamesWon", 0, MaxCount, out.won)) return false;
    if (out.won > out.played) return r.Fail(where + ".gamesWon", "more wins than games played");
    return true;
}

// Fills out field by field and stops at the first problem, so out may be partly filled when this
// returns false. Expects fresh records, as lastSolo is appended to; FromJson passes a new one.
bool ReadAll(const Json& doc, PlayerRecords& out, Reader& r) {
    if (!r.OnlyFields(doc, "the top level",
                      {"version", "singleGames", "campaign", "bestScore", "scoreSum", "scoresCounted",
                       "bestBySquire", "quests", "streak", "longestStreak", "lastSoloScores", "lastGame"}))
        return false;
    int version = 0;
    if (!r.Number(doc, "", "version", RecordsVersion, RecordsVersion, version)) return false;
    if (const auto last = doc.find("lastGame"); last != doc.end()) {
        // Written as text: an id of 64 bits is more than a JSON number keeps exactly everywhere.
        const std::string text = last->is_string() ? last->get<std::string>() : std::string();
        // from_chars stops at the first character it cannot use, so the end has to be checked too:
        // "12x" would otherwise pass as 12. A minus sign, a number beyond 64 bits and a value that
        // is not text, which arrives here as an empty string, are refused as well.
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), out.lastGame);
        if (text.empty() || failed != std::errc() || end != text.data() + text.size())
            return r.Fail("lastGame", "expected the id of a game as a text of digits, found " + Found(*last));
    }

    const Json* single = r.Field(doc, "the top level", "singleGames");
    if (!single) return false;
    if (!single->is_array() || single->size() != out.single.size())
        return r.Fail("singleGames", "expected a list of " + std::to_string(out.single.size()) +
                                         " entries (1 to 4 players), found " + Found(*single));
    for (size_t i = 0; i < out.single.size(); ++i) {
        if (!ReadMode(r, (*single)[i], "singleGames[" + std::to_string(i) + "]", i == 0, out.single[i])) return false;
    }
    const Json* campaign = r.Field(doc, "the top level", "campaign");
    if (!campaign || !ReadMode(r, *campaign, "campaign", true, out.campaign)) return false;

    if (!r.Number(doc, "", "bestScore", -MaxScore, MaxScore, out.bestScore)) return false;
    if (!r.Number(doc, "", "scoresCounted", 0, MaxCount, out.scoresCounted)) return false;
    // The bounds are the product of the two limits, 10^15, which int64_t holds with room to spare.
    if (!r.Number(doc, "", "scoreSum", -MaxScore * MaxCount, MaxScore * MaxCount, out.scoreSum)) return false;

    const Json* squires = r.Field(doc, "the top level", "bestBySquire");
    if (!squires) return false;
    if (!squires->is_object()) return r.Fail("bestBySquire", "expected an object, found " + Found(*squires));
    for (const auto& [name, best] : squires->items()) {
        const std::string where = "bestBySquire." + Platform::QuoteForMessage(name);
        if (!best.is_number_integer() || best.get<int64_t>() < -MaxScore || best.get<int64_t>() > MaxScore)
            return r.Fail(where, "expected a whole-number score, found " + Found(best));
        out.bestBySquire[name] = best.get<int>();
    }

    const Json* quests = r.Field(doc, "the top level", "quests");
    if (!quests) return false;
    if (!quests->is_object()) return r.Fail("quests", "expected an object, found " + Found(*quests));
    for (const auto& [name, entry] : quests->items()) {
        const std::string where = "quests." + Platform::QuoteForMessage(name);
        QuestRecord quest;
        // The medal is stored as the enum's number and goes through an int, so that the range 0 to
        // 3 is checked before the cast. Attempts start at 1, as CountQuest creates an entry and
        // counts its first attempt in the same call.
        int medal = 0;
        if (!r.OnlyFields(entry, where, {"medal", "bestScore", "attempts"}) ||
            !r.Number(entry, where, "medal", 0, 3, medal) ||
            !r.Number(entry, where, "bestScore", -MaxScore, MaxScore, quest.bestScore) ||
            !r.Number(entry, where, "attempts", 1, MaxCount, quest.attempts))
            return false;
        quest.medal = static_cast<Constants::Medal>(medal);
        out.quests[name] = quest;
    }

    if (!r.Number(doc, "", "streak", 0, MaxCount, out.streak)) return false;
    if (!r.Number(doc, "", "longestStreak", 0, MaxCount, out.longestStreak)) return false;
    if (out.streak > out.longestStreak) return r.Fail("streak", "longer than longestStreak");

    const Json* last = r.Field(doc, "the top level", "lastSoloScores");
    if (!last) return false;
    if (!last->is_array() || last->size() > ChartLength)
        return r.Fail("lastSoloScores", "expected a list of at most " + std::to_string(ChartLength) +
                                            " scores, found " + Found(*last));
    for (size_t i = 0; i < last->size(); ++i) {
        const std::string where = "lastSoloScores[" + std::to_string(i) + "]";
        SoloScore score;
        if (!r.OnlyFields((*last)[i], where, {"score", "goal"}) ||
            !r.Number((*last)[i], where, "score", -MaxScore, MaxScore, score.score) ||
            !r.Number((*last)[i], where, "goal", 0, MaxScore, score.goal))
            return false;
        out.lastSolo.push_back(score);
    }
    return true;
}

// Writes the way to a value as keys joined by dots, with list places in brackets: the key quests,
// the place 2 and the key medal give quests[2].medal, each key as QuoteForMessage writes it.
std::string PathText(const Platform::JsonText::Path& path) {
    std::string text;
    for (const auto& step : path) {
        if (step.isIndex) {
            text += "[" + std::to_string(step.index) + "]";
        } else {
            text += (text.empty() ? "" : ".") + Platform::QuoteForMessage(step.key);
        }
    }
    return text;
}

}  // namespace

// ordered_json keeps the fields in the order they are set here. Empty tables and zero counts are
// written too, because ReadAll demands each field but lastGame.
std::string ToJson(const PlayerRecords& records) {
    nlohmann::ordered_json doc;
    doc["version"] = RecordsVersion;
    nlohmann::ordered_json single = nlohmann::ordered_json::array();
    for (size_t i = 0; i < records.single.size(); ++i) {
        nlohmann::ordered_json mode = {{"gamesPlayed", records.single[i].played}};
        if (i == 0) mode["gamesWon"] = records.single[i].won;
        single.push_back(std::move(mode));
    }
    doc["singleGames"] = std::move(single);
    doc["campaign"] = {{"gamesPlayed", records.campaign.played}, {"gamesWon", records.campaign.won}};
    doc["bestScore"] = records.bestScore;
    doc["scoreSum"] = records.scoreSum;
    doc["scoresCounted"] = records.scoresCounted;
    // Made an object before the loop, so that records without a squire give an empty object and
    // not null, which ReadAll would refuse. The same goes for the quests and the list of solo
    // scores.
    doc["bestBySquire"] = nlohmann::ordered_json::object();
    for (const auto& [name, best] : records.bestBySquire) doc["bestBySquire"][name] = best;
    doc["quests"] = nlohmann::ordered_json::object();
    for (const auto& [name, quest] : records.quests)
        doc["quests"][name] = {{"medal", static_cast<int>(quest.medal)},
                               {"bestScore", quest.bestScore},
                               {"attempts", quest.attempts}};
    doc["streak"] = records.streak;
    doc["longestStreak"] = records.longestStreak;
    doc["lastSoloScores"] = nlohmann::ordered_json::array();
    for (const SoloScore& s : records.lastSolo) doc["lastSoloScores"].push_back({{"score", s.score}, {"goal", s.goal}});
    if (records.lastGame != 0) doc["lastGame"] = std::to_string(records.lastGame);
    // A name that is not valid UTF-8 gets replacement characters; with the default handler dump
    // would throw and the records would not be written.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool FromJson(std::string_view text, PlayerRecords& records, std::string& reason) {
    reason.clear();
    Platform::JsonText::ParseResult parsed = Platform::JsonText::Parse(text, MaxNesting);
    if (!parsed.Ok()) {
        reason = parsed.outcome == Platform::JsonText::Outcome::TooDeep
                     ? "it nests deeper than " + std::to_string(MaxNesting)
                     : "it is not valid JSON: " + Platform::EscapeForMessage(parsed.error);
        return false;
    }
    if (!parsed.repeats.empty()) {
        reason = PathText(parsed.repeats.front()) + ": given more than once";
        return false;
    }
    PlayerRecords read;
    Reader reader(reason);
    if (!ReadAll(parsed.value, read, reader)) return false;
    records = std::move(read);
    return true;
}

RecordsFile::RecordsFile(fs::path dataDir) : path(std::move(dataDir) / FileName) {}

RecordsFile RecordsFile::ForPreferences() {
    const fs::path prefs = Platform::Preferences::FilePath();
    if (prefs.empty()) return RecordsFile();
    return RecordsFile(prefs.parent_path());
}

// A file that cannot be read takes the same way as one that does not parse: both leave the switch
// by break and are moved aside. A missing file returns early, without a message.
RecordsFile::LoadResult RecordsFile::Load(PlayerRecords& records, std::string& message) const {
    records = PlayerRecords{};
    if (!Enabled()) return LoadResult::Missing;
    std::string bytes, reason;
    switch (Platform::DurableFile::ReadFile(path, bytes, reason)) {
        case Platform::DurableFile::ReadResult::Missing: return LoadResult::Missing;
        case Platform::DurableFile::ReadResult::Failed: break;
        case Platform::DurableFile::ReadResult::Read:
            if (FromJson(bytes, records, reason)) return LoadResult::Loaded;
            break;
    }
    records = PlayerRecords{};
    const fs::path aside = Platform::DurableFile::FreeDamagedPath(path);
    message = "Records: " + path.string() + " is damaged (" + reason + ")";
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        message += " and could not be moved aside to " + aside.string() + " (" +
                   Platform::DurableFile::ErrnoText(errno) + ")";
    } else {
        message += "; it was moved to " + aside.string() + " and the records start again";
    }
    return LoadResult::SetAside;
}

bool RecordsFile::Write(const PlayerRecords& records, std::string& error) const {
    if (!Enabled()) return true;
    Platform::DataDirLock lock(path.parent_path());
    // A lock held elsewhere stops the write; the other lock states go on to it. The lock object
    // lives until the function returns, so it spans WriteAtomically.
    if (lock.GetState() == Platform::DataDirLock::State::TakenElsewhere) {
        error = "Records: " + lock.Holder() + " is using the data folder " + path.parent_path().string() +
                "; " + path.string() + " was not written";
        return false;
    }
    if (!Platform::DurableFile::WriteAtomically(path, ToJson(records), error)) {
        error = "Records: could not write " + path.string() + " (" + error + ")";
        return false;
    }
    return true;
}

bool RecordsFile::Add(const FinishedGame& game, std::string& message) const {
    message.clear();
    if (!Enabled()) return true;
    PlayerRecords records;
    std::string setAside;
    const LoadResult result = Load(records, setAside);
    std::error_code ignored;
    // A damaged file that could not be moved aside is not overwritten: it holds what it holds.
    if (result == LoadResult::SetAside && fs::exists(path, ignored)) {
        message = setAside;
        return false;
    }
    Count(records, game);
    std::string error;
    const bool written = Write(records, error);
    // When both steps have something to say, the two messages are joined with a semicolon. After a
    // set-aside file the result is false even if the new records were written, so false tells the
    // caller that message holds text.
    message = setAside;
    if (!written) message += (message.empty() ? "" : "; ") + error;
    return written && result != LoadResult::SetAside;
}

}  // namespace Bagwright::Records
