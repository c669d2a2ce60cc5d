#include "game/tableau/camera_fit.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Bagwright {
namespace {

ViewArea Usable(ViewArea area) {
    if (!(area.max.x > area.min.x) || !(area.max.y > area.min.y)) return {};
    return area;
}

float UsableAspect(float aspect) { return aspect > 0 ? aspect : 1; }

}  // namespace

float SizeToFit(const WorldBox& box, float aspect, ViewArea area) {
    area = Usable(area);
    const glm::vec2 share = area.max - area.min;
    const glm::vec2 extent = glm::max(box.max - box.min, glm::vec2(0));
    // The view is 2 × size high and 2 × size × aspect wide; the area is its share of each.
    return std::max(extent.y / (2 * share.y), extent.x / (2 * share.x * UsableAspect(aspect)));
}

glm::vec2 PositionToCentre(glm::vec2 point, float size, float aspect, ViewArea area) {
    area = Usable(area);
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    const glm::vec2 view{2 * size * UsableAspect(aspect), 2 * size};
    return point - (centre - glm::vec2(0.5f)) * view;
}

}  // namespace Bagwright
