/*
 * Translates a URL query into command-line arguments. Each part between & signs is split at its
 * first =, decoded and looked up in a table that gives the matching flag; a part that fails a step
 * adds a message and is skipped. The collected flags then go through ParseArguments as a trial,
 * and are handed back only if it reports no errors.
 */
#include "app/bagwright/page_address.h"

#include <array>
#include <optional>

#include "app/bagwright/app_options.h"

namespace App {
namespace {

struct Parameter {
    std::string_view name;
    std::string_view flag;
    bool takesValue;
};

// seed and deal share one flag. The array size must match the list: a spare slot would have an
// empty name, which a part such as "=5" would match.
constexpr std::array<Parameter, 9> kParameters{{
    {"autoplay", "--autoplay", false},
    {"seed", "--seed", true},
    {"deal", "--seed", true},
    {"players", "--players", true},
    {"decks", "--decks", true},
    {"stacking", "--stacking", false},
    {"quest", "--quest", true},
    {"bot", "--bot", true},
    {"reduce-motion", "--reduce-motion", true},
}};

std::string KnownNames() {
    std::string names;
    for (const Parameter& p : kParameters) names += (names.empty() ? "" : ", ") + std::string(p.name);
    return names;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Percent-decoding as a form does it ('+' is a space); nullopt for a broken escape.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // A % needs two characters after it. In "%41", i + 2 is 2 and the size 3, so it passes
            // and gives 4 * 16 + 1 = 65, the letter A; "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

PageArguments ArgumentsFromQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    PageArguments page;
    std::vector<std::string> given;
    bool autoplay = false;
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view part = query.substr(0, end);
        // npos + 1 wraps to 0, so without the npos case the last part would be read again for
        // ever.
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        // Splitting comes before decoding, so an escaped & or = (%26, %3D) inside a value stays
        // part of that value.
        const std::optional<std::string> name = Decode(part.substr(0, eq));
        const std::optional<std::string> value =
            eq == std::string_view::npos ? std::optional<std::string>("") : Decode(part.substr(eq + 1));
        if (!name || !value) {
            page.messages.push_back("the page address: \"" + std::string(part) +
                                    "\" is not a well-formed parameter (a % must start two hex digits)");
            continue;
        }
        const Parameter* known = nullptr;
        for (const Parameter& p : kParameters)
            if (p.name == *name) known = &p;
        if (!known) {
            page.messages.push_back("the page address: unknown parameter \"" + *name + "\" (expected " +
                                    KnownNames() + ")");
            continue;
        }
        if (known->takesValue) {
            if (value->empty()) {
                page.messages.push_back("the page address: " + *name + ": expected a value, as " + *name + "=...");
                continue;
            }
            given.insert(given.end(), {std::string(known->flag), *value});
        } else if (value->empty() || *value == "1" || *value == "true") {
            // "stacking", "stacking=" and "stacking=1" all give the bare flag, while "stacking=0"
            // is reported and not read as off.
            given.emplace_back(known->flag);
            if (known->name == "autoplay") autoplay = true;
        } else {
            page.messages.push_back("the page address: " + *name + ": takes no value (or 1, true), found \"" +
                                    *value + "\"");
        }
    }
    // The robot plays offscreen, as the desktop's --headless --autoplay does.
    if (autoplay) given.insert(given.begin(), "--headless");
    // Only the errors of this parse are used. When there are any, page.args stays empty, so one
    // refused value drops the accepted parameters too.
    const ParseResult parsed = ParseArguments(given);
    if (parsed.errors.empty()) {
        page.args = std::move(given);
        return page;
    }
    for (const std::string& e : parsed.errors) {
        std::string message = "the page address: " + e;
        // Flags are the desktop's words; the page's are its parameters.
        for (size_t at = message.find("--"); at != std::string::npos; at = message.find("--", at))
            message.erase(at, 2);
        page.messages.push_back(message);
    }
    return page;
}

}  // namespace App
