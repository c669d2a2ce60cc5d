// Finding content files, reading them within bounds and parsing them with repeated keys caught.
#include "game/content/content_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace Bagwright::Content {
namespace {

namespace fs = std::filesystem;

// Content files are small; these bounds turn a wrong or hostile file into an error rather
// than a stall or an exhausted memory.
constexpr std::uintmax_t MaxFileBytes = 8u * 1024u * 1024u;
constexpr int MaxNesting = 20;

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

/// The deepest nesting of arrays and objects, counted before parsing so that a file of a
/// million brackets is refused without building anything.
int NestingDepth(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// Notes every key that repeats within one object: the parser would keep only the last, and
/// the others would be lost without a word.
class RepeatedKeys {
public:
    struct Repeat {
        std::string Record;
        std::string Field;
    };

    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                CountElement();
                frames.push_back({event == Json::parse_event_t::object_start, {}, {}, 0});
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                if (!frames.empty()) frames.pop_back();
                break;
            case Json::parse_event_t::key: {
                if (frames.empty()) break;
                Frame& top = frames.back();
                top.key = parsed.get<std::string>();
                if (!top.keys.insert(top.key).second) repeats.push_back(PathOfTop());
                break;
            }
            case Json::parse_event_t::value: CountElement(); break;
        }
        return true;
    }

    const std::vector<Repeat>& Repeats() const { return repeats; }

private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        size_t elements;
    };

    void CountElement() {
        if (!frames.empty() && !frames.back().isObject) ++frames.back().elements;
    }

    /// The record and field of the key just read: the first key names the record, the keys
    /// and list positions below it the field.
    Repeat PathOfTop() const {
        Repeat at;
        at.Record = frames.front().key;
        for (size_t i = 1; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            if (f.isObject) {
                if (!at.Field.empty()) at.Field += '.';
                at.Field += f.key;
            } else {
                at.Field += "[" + std::to_string(f.elements - 1) + "]";
            }
        }
        return at;
    }

    std::vector<Frame> frames;
    std::vector<Repeat> repeats;
};

std::optional<std::string> ReadText(const fs::path& path, const std::string& name, std::vector<ContentError>& errors) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        errors.push_back({name, "", "", "expected a readable file, found " + ec.message()});
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        errors.push_back({name, "", "", "expected a content file of at most " + std::to_string(MaxFileBytes) +
                                            " bytes, found " + std::to_string(size) + " bytes"});
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        errors.push_back({name, "", "", std::string("expected a readable file, found ") + std::strerror(errno)});
        return std::nullopt;
    }
    return text;
}

std::optional<Json> Parse(const std::string& text, const std::string& name, std::vector<ContentError>& errors) {
    if (NestingDepth(text) > MaxNesting) {
        errors.push_back({name, "", "", "expected lists and objects nested at most " + std::to_string(MaxNesting) +
                                            " deep, found deeper nesting"});
        return std::nullopt;
    }
    RepeatedKeys repeated;
    Json root;
    try {
        root = Json::parse(text, [&repeated](int, Json::parse_event_t event, Json& parsed) {
            return repeated.OnEvent(event, parsed);
        });
    } catch (const Json::exception& e) {
        // The library's own text after its "[json.exception...] " tag says where and why.
        std::string what = e.what();
        if (auto tag = what.find("] "); tag != std::string::npos) what = what.substr(tag + 2);
        errors.push_back({name, "", "", "expected JSON, found " + what});
        return std::nullopt;
    }
    for (const auto& at : repeated.Repeats()) {
        if (at.Field.empty()) {
            errors.push_back({name, at.Record, "", "expected each record name once in a file, found it again"});
        } else {
            errors.push_back({name, at.Record, at.Field, "expected each field once, found it again"});
        }
    }
    if (!repeated.Repeats().empty()) return std::nullopt;
    if (!root.is_object()) {
        errors.push_back({name, "", "", "expected an object of records keyed by name, found " + Describe(root)});
        return std::nullopt;
    }
    return root;
}

}  // namespace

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
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json" && !it->is_directory(ec)) paths.push_back(it->path());
    }
    if (ec) {
        errors.push_back({dirName, "", "", "expected a readable folder, found " + ec.message()});
        return {};
    }
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        errors.push_back({dirName, "", "", "expected content files (" + KnownFileNames() + "), found none"});
        return {};
    }
    std::vector<ContentFile> files;
    for (const fs::path& path : paths) {
        const std::string name = path.generic_string();
        const RecordKind* kind = KindOf(path);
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
