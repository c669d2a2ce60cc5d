// Finding content files, reading them within bounds and parsing them with repeated keys caught.
#include "game/content/content_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log/quoted_text.h"
#include "platform/storage/json_text.h"

namespace Bagwright::Content {
namespace {

namespace fs = std::filesystem;

// Content files are small; these bounds turn a wrong or hostile file into an error rather
// than a stall or an exhausted memory.
constexpr std::uintmax_t MaxFileBytes = 8u * 1024u * 1024u;

// Only the file name counts, compared exactly, so files of one kind may sit in different
// subfolders. Null means the name belongs to no kind.
const RecordKind* KindOf(const fs::path& path) {
    const std::string name = path.filename().string();
    for (const RecordKind& kind : RecordKinds()) {
        if (kind.FileName == name) return &kind;
    }
    return nullptr;
}

std::string KnownFileNames() {
    std::vector<std::string_view> names;
    for (const RecordKind& kind : RecordKinds()) names.push_back(kind.FileName);
    return JoinNames(names);
}

/// "bag.contents[2].position": the steps of a path below its record.
std::string FieldPath(const Platform::JsonText::Path& path) {
    std::string field;
    // Step 0 is the record's name, which ContentError carries in its own field, so the path starts
    // at step 1.
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i].isIndex) {
            field += "[" + std::to_string(path[i].index) + "]";
        } else {
            if (!field.empty()) field += '.';
            field += path[i].key;
        }
    }
    return field;
}

// Returns nothing after adding one error. An empty file is not an error here; its empty text goes
// on to Parse.
std::optional<std::string> ReadText(const fs::path& path, const std::string& name, std::vector<ContentError>& errors) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        errors.push_back({name, "", "", "expected a readable file, found " + ec.message()});
        return std::nullopt;
    }
    // The size is checked before anything is read, so an oversized file never reaches memory. A
    // file of exactly 8388608 bytes still passes.
    if (size > MaxFileBytes) {
        errors.push_back({name, "", "", "expected a content file of at most " + std::to_string(MaxFileBytes) +
                                            " bytes, found " + std::to_string(size) + " bytes"});
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open sets failbit, not badbit, so is_open has to be asked as well as bad.
    if (!in.is_open() || in.bad()) {
        errors.push_back({name, "", "", std::string("expected a readable file, found ") + std::strerror(errno)});
        return std::nullopt;
    }
    return text;
}

std::optional<Json> Parse(const std::string& text, const std::string& name, std::vector<ContentError>& errors) {
    Platform::JsonText::ParseResult parsed = Platform::JsonText::Parse(text, MaxContentNesting);
    // Excessive nesting is tested before the general failure so that it gets a message naming the
    // limit.
    if (parsed.outcome == Platform::JsonText::Outcome::TooDeep) {
        errors.push_back({name, "", "", "expected lists and objects nested at most " + std::to_string(MaxContentNesting) +
                                            " deep, found deeper nesting"});
        return std::nullopt;
    }
    if (!parsed.Ok()) {
        // ContentError::ToString escapes the file, record and field but not the message, so the
        // parser's text is escaped here.
        errors.push_back({name, "", "", "expected JSON, found " + Platform::EscapeForMessage(parsed.error)});
        return std::nullopt;
    }
    // The parser would keep only one of two repeats, and the other would be lost without a word.
    for (const auto& at : parsed.repeats) {
        // A path of one step is a repeated record name; a longer one is a repeated field inside
        // the record named by its first step. All repeats are reported before the file is refused.
        if (at.size() == 1) {
            errors.push_back({name, at[0].key, "", "expected each record name once in a file, found it again"});
        } else {
            errors.push_back({name, at[0].key, FieldPath(at), "expected each field once, found it again"});
        }
    }
    if (!parsed.repeats.empty()) return std::nullopt;
    if (!parsed.value.is_object()) {
        errors.push_back({name, "", "", "expected an object of records keyed by name, found " + Describe(parsed.value)});
        return std::nullopt;
    }
    return std::move(parsed.value);
}

}  // namespace

// Errors are added to the list while the remaining files are still read, so one call can report
// mistakes from many files. The returned list may therefore be partial, and the caller must look
// at `errors` to know whether everything was read.
std::vector<ContentFile> ReadContentFiles(const fs::path& dir, std::vector<ContentError>& errors) {
    const std::string dirName = dir.generic_string();
    std::error_code ec;
    const auto status = fs::status(dir, ec);
    if (!fs::exists(status)) {
        errors.push_back({dirName, "", "", "expected a content folder, found nothing"});
        return {};
    }
    if (!fs::is_directory(status)) {
        errors.push_back({dirName, "", "", "expected a content folder, found a file"});
        return {};
    }
    std::vector<fs::path> paths;
    std::vector<fs::path> odd;  // named like content files, but not files
    // The error_code forms make a failed step end the loop instead of throwing. The check after
    // the loop tells such a failure from a normal end and gives up the whole scan.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // A folder named like a content file lands in `odd`, yet the iterator still descends into
        // it.
        std::error_code typeError;
        (it->is_regular_file(typeError) ? paths : odd).push_back(it->path());
    }
    if (ec) {
        errors.push_back({dirName, "", "", "expected a readable folder, found " + ec.message()});
        return {};
    }
    // Directory iteration has no specified order; sorting makes the files and their errors come
    // out in the same order on each run.
    std::sort(paths.begin(), paths.end());
    std::sort(odd.begin(), odd.end());
    for (const fs::path& path : odd) {
        std::error_code typeError;
        const bool folder = fs::is_directory(path, typeError);
        errors.push_back({path.generic_string(), "", "",
                          std::string("expected a content file, found ") +
                              (folder ? "a folder" : "something that is not a regular file")});
    }
    // Entries in `odd` have already been reported, so "found none" is kept for a folder with no
    // .json entry whatever.
    if (paths.empty() && odd.empty()) {
        errors.push_back({dirName, "", "", "expected content files (" + KnownFileNames() + "), found none"});
        return {};
    }
    std::vector<ContentFile> files;
    for (const fs::path& path : paths) {
        const std::string name = path.generic_string();
        const RecordKind* kind = KindOf(path);
        // A .json file with an unknown name is a mistake rather than something to ignore, so a
        // misspelt file name does not silently drop its records.
        if (!kind) {
            errors.push_back({name, "", "", "expected a content file named " + KnownFileNames() + ", found " +
                                                Quote(path.filename().string())});
            continue;
        }
        auto text = ReadText(path, name, errors);
        if (!text) continue;
        auto root = Parse(*text, name, errors);
        if (!root) continue;
        files.push_back({name, kind, std::move(*root)});
    }
    return files;
}

}  // namespace Bagwright::Content
