// JSON text as the data files need it read: in time linear in its size, object keys in file
// order, every repeated key kept and reported (a plain parser keeps one of them without a
// word), and nesting bounded so a hostile file cannot exhaust the stack of whatever walks it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::JsonText {

using Json = nlohmann::ordered_json;

/// One step from the top of a document: an object key or a list position.
struct PathStep {
    std::string key;
    size_t index = 0;
    bool isIndex = false;
};
using Path = std::vector<PathStep>;

enum class Outcome { Parsed, NotJson, TooDeep };

struct ParseResult {
    Outcome outcome = Outcome::Parsed;
    /// The document; objects hold repeated keys as separate entries, in file order.
    Json value;
    /// Where each key that repeats an earlier key of its object sits, in file order.
    std::vector<Path> repeats;
    /// Why the text is not JSON: where and what, as the parser says it.
    std::string error;

    bool Ok() const { return outcome == Outcome::Parsed; }
};

/// Parses `text`; lists and objects nested deeper than `maxDepth` stop the parse as TooDeep.
ParseResult Parse(std::string_view text, int maxDepth);

}  // namespace Platform::JsonText
