// ShakeEvent: starts every shake whose group and id it matches. A pattern matches a text it
// equals, the wildcard, or, read as a regular expression, a part of the text. A pattern that
// is no valid expression is reported once and from then on matches only by equality or the
// wildcard, so a typo cannot break the dispatch.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/event_dispatcher.h"

namespace Pellmont {

class ShakeParameters;

/// A group or id pattern and its compiled expression, compiled once per pattern text.
class ShakePattern {
public:
    bool Matches(const std::string& pattern, const std::string& text);

private:
    std::string source;
    std::optional<std::regex> expression;
    bool compiled = false;
    std::vector<std::string> reported;
};

class ShakeEvent : public Events::PMEvent {
public:
    static constexpr std::string_view Wildcard = "*";

    std::string ID;
    std::string Group;
    /// Carried for listeners; the shakes do not read them.
    float Intensity = 1;
    bool OverrideIntensity = false;
    /// Merged into each started shake's authored set; may be absent.
    const ShakeParameters* Parameters = nullptr;

    /// The shared instance, filled in.
    static ShakeEvent& Prepare(std::string_view group, std::string_view id, float intensity, bool overrideIntensity,
                               const ShakeParameters* parameters);

    bool MatchesGroup(const std::string& group) const { return groupPattern.Matches(Group, group); }
    bool MatchesId(const std::string& id) const { return idPattern.Matches(ID, id); }

private:
    static thread_local ShakeEvent cached;
    mutable ShakePattern groupPattern;
    mutable ShakePattern idPattern;
};

}  // namespace Pellmont
