// A SAX handler that builds the document itself: appending each key to its object's list
// without the lookup the order-keeping object would do, which made big files quadratic.
#include "platform/storage/json_text.h"

#include <unordered_set>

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
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key) {
        Frame& top = frames.back();
        if (!top.keys.insert(key).second) {
            Path path = PathOfTop();
            path.push_back({key, 0, false});
            result.repeats.push_back(std::move(path));
        }
        auto& entries = top.node->get_ref<Json::object_t&>();
        entries.Json::object_t::Container::emplace_back(std::move(key), nullptr);
        top.pending = &entries.back().second;
        return true;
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
        Json* pending = nullptr;  // the value slot of the key just read
        std::unordered_set<std::string> keys;
    };

    // Where the next value goes: the top of the document, a list, or the slot of a key.
    Json* Slot() {
        if (frames.empty()) return &result.value;
        Frame& top = frames.back();
        if (top.node->is_array()) {
            top.node->get_ref<Json::array_t&>().emplace_back();
            return &top.node->get_ref<Json::array_t&>().back();
        }
        return top.pending;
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
        frames.push_back({node});
        return true;
    }

    bool Close() {
        frames.pop_back();
        return true;
    }

    Path PathOfTop() const {
        Path path;
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const Json& node = *frames[i].node;
            if (node.is_array()) {
                path.push_back({"", node.size() - 1, true});
            } else {
                path.push_back({node.get_ref<const Json::object_t&>().back().first, 0, false});
            }
        }
        return path;
    }

    ParseResult& result;
    int maxDepth;
    std::vector<Frame> frames;
};

}  // namespace

ParseResult Parse(std::string_view text, int maxDepth) {
    ParseResult result;
    Builder builder(result, maxDepth);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!parsed && result.outcome == Outcome::Parsed) result.outcome = Outcome::NotJson;
    if (!result.Ok()) {
        result.value = Json();
        result.repeats.clear();
    }
    return result;
}

}  // namespace Platform::JsonText
