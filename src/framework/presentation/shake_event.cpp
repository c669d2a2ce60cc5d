/*
 * Fills one event per thread and tests its patterns against a shake's group or id. Prepare
 * replaces the fields but not the two matchers, so a pattern repeated in the next event reuses its
 * compiled expression. Every reference it returned on a thread shows the newest fill.
 */
#include "framework/presentation/shake_event.h"

#include <algorithm>

#include "platform/log/log.h"

namespace Pellmont {

thread_local ShakeEvent ShakeEvent::cached;

ShakeEvent& ShakeEvent::Prepare(std::string_view group, std::string_view id, float intensity, bool overrideIntensity,
                                const ShakeParameters* parameters) {
    cached.Group.assign(group);
    cached.ID.assign(id);
    cached.Intensity = intensity;
    cached.OverrideIntensity = overrideIntensity;
    cached.Parameters = parameters;
    return cached;
}

bool ShakePattern::Matches(const std::string& pattern, const std::string& text) {
    if (pattern == text || pattern == ShakeEvent::Wildcard) return true;
    if (!compiled || pattern != source) {
        source = pattern;
        compiled = true;
        // Emptied first, so an invalid pattern cannot match through the previous pattern's
        // expression.
        expression.reset();
        if (std::find(reported.begin(), reported.end(), pattern) == reported.end()) {
            try {
                expression.emplace(pattern);
            } catch (const std::regex_error& e) {
                reported.push_back(pattern);
                Platform::Log::Error("[ShakeEvent] \"" + pattern + "\" is not a valid regular expression (" + e.what() +
                                     "); it matches only by equality or the wildcard");
            }
        }
    }
    // A part is enough: "cam" matches "camera2", while "^cam$" does not.
    return expression && std::regex_search(text, *expression);
}

}  // namespace Pellmont
