// A SAX handler that builds the document itself: each object's entries are collected in file
// order and handed to the object whole, without the lookup per key that the order-keeping
// object does on insert, which made big files quadratic.
#include "platform/storage/json_text.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Platform::JsonText {
namespace {

class Builder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Builder(ParseResult& result, int maxDepth) : result(result), maxDepth(maxDepth) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Put(Json(value)); }
    bool string(string_t& value) { return Put(Json(std::move(value))); }
    bool binary(binary_t& value) { return Put(Json::binary(value)); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }

    bool end_object() {
        Frame& top = frames.back();
        NoteRepeats(top);
        // The entries move into the object in one go: the object's own insert would look
        // every key up first.
        auto& object = top.node->get_ref<Json::object_t&>();
        object.reserve(top.entries.size());
        for (auto& [key, value] : top.entries) object.Json::object_t::Container::emplace_back(std::move(key), std::move(value));
        frames.pop_back();
        return true;
    }

    bool end_array() {
        frames.pop_back();
        return true;
    }

    bool key(string_t& key) {
        Frame& top = frames.back();
        top.entries.emplace_back(std::move(key), nullptr);
        top.order.push_back(keysRead++);
        return true;
    }

    /// The repeats, in the order their keys appear in the text.
    std::vector<Path> TakeRepeats() {
        std::stable_sort(repeats.begin(), repeats.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Path> paths;
        paths.reserve(repeats.size());
        for (auto& [order, path] : repeats) paths.push_back(std::move(path));
        return paths;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        result.outcome = Outcome::NotJson;
        // The library's own text after its "[json.exception...] " tag says where and why.
        std::string what = e.what();
        if (auto tag = what.find("] "); tag != std::string::npos) what = what.substr(tag + 2);
        result.error = std::move(what);
        return false;
    }

private:
    struct Frame {
        Json* node;
        std::vector<std::pair<std::string, Json>> entries;  // of an object, until it closes
        std::vector<size_t> order;                          // when each entry's key was read
    };

    // Every entry whose key an earlier entry of the object has. A small object is compared
    // pair by pair; a big one by sorted key hashes, so neither costs more than n log n.
    void NoteRepeats(const Frame& frame) {
        const auto& entries = frame.entries;
        std::vector<size_t> repeated;
        constexpr size_t ComparedPairwise = 16;
        if (entries.size() <= ComparedPairwise) {
            for (size_t i = 1; i < entries.size(); ++i) {
                for (size_t j = 0; j < i; ++j) {
                    if (entries[j].first == entries[i].first) {
                        repeated.push_back(i);
                        break;
                    }
                }
            }
        } else {
            std::vector<std::pair<size_t, size_t>> hashes;  // hash, entry
            hashes.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i) hashes.emplace_back(std::hash<std::string>{}(entries[i].first), i);
            std::sort(hashes.begin(), hashes.end());
            for (size_t start = 0; start < hashes.size();) {
                size_t end = start + 1;
                while (end < hashes.size() && hashes[end].first == hashes[start].first) ++end;
                // Within one hash, every entry after the first of its key is a repeat.
                for (size_t i = start + 1; i < end; ++i) {
                    for (size_t j = start; j < i; ++j) {
                        if (entries[hashes[j].second].first == entries[hashes[i].second].first) {
                            repeated.push_back(hashes[i].second);
                            break;
                        }
                    }
                }
                start = end;
            }
        }
        if (repeated.empty()) return;
        const Path parents = PathOfTop();
        for (size_t i : repeated) {
            Path path = parents;
            path.push_back({entries[i].first, 0, false});
            repeats.emplace_back(frame.order[i], std::move(path));
        }
    }

    // Where the next value goes: the top of the document, a list, or the slot of a key.
    Json* Slot() {
        if (frames.empty()) return &result.value;
        Frame& top = frames.back();
        if (top.node->is_array()) {
            auto& list = top.node->get_ref<Json::array_t&>();
            list.emplace_back();
            return &list.back();
        }
        return &top.entries.back().second;
    }

    bool Put(Json value) {
        *Slot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (static_cast<int>(frames.size()) >= maxDepth) {
            result.outcome = Outcome::TooDeep;
            return false;
        }
        Json* node = Slot();
        *node = std::move(container);
        frames.push_back({node, {}, {}});
        return true;
    }

    Path PathOfTop() const {
        Path path;
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const Frame& frame = frames[i];
            if (frame.node->is_array()) {
                path.push_back({"", frame.node->size() - 1, true});
            } else {
                path.push_back({frame.entries.back().first, 0, false});
            }
        }
        return path;
    }

    ParseResult& result;
    int maxDepth;
    std::vector<Frame> frames;
    size_t keysRead = 0;
    std::vector<std::pair<size_t, Path>> repeats;  // when the key was read, where
};

}  // namespace

ParseResult Parse(std::string_view text, int maxDepth) {
    ParseResult result;
    Builder builder(result, maxDepth);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    result.repeats = builder.TakeRepeats();
    if (!parsed && result.outcome == Outcome::Parsed) result.outcome = Outcome::NotJson;
    if (!result.Ok()) {
        result.value = Json();
        result.repeats.clear();
    }
    return result;
}

}  // namespace Platform::JsonText
