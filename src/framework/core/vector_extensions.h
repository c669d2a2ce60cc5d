// VectorExtensions: small vector helpers; NaN arguments to Set mean "keep this component".
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace Pellmont::Utility {

class VectorExtensions {
public:
    /// A vector of the same kind with every component `components`.
    template <glm::length_t L>
    static glm::vec<L, float> SetAll(glm::vec<L, float> /*vector*/, float components) {
        return glm::vec<L, float>(components);
    }

    /// `v` with each component replaced by the given value, except where that value is NaN.
    static glm::vec3 Set(glm::vec3 v, float x, float y, float z) {
        return {std::isnan(x) ? v.x : x, std::isnan(y) ? v.y : y, std::isnan(z) ? v.z : z};
    }
    static glm::vec2 Set(glm::vec2 v, float x, float y) {
        return {std::isnan(x) ? v.x : x, std::isnan(y) ? v.y : y};
    }

    template <glm::length_t L>
    static glm::vec<L, float> ComponentwiseMultiply(glm::vec<L, float> lhs,
                                                    glm::vec<L, float> rhs) {
        return lhs * rhs;
    }

    /// True when any component is NaN.
    static bool IsNaN(glm::vec2 v) { return std::isnan(v.x) || std::isnan(v.y); }
    static bool IsNaN(glm::vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
};

}  // namespace Pellmont::Utility
