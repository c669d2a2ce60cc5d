// Rounding and the other numeric helpers, kept in single precision like the values they serve.
#include "framework/core/math_helper.h"

#include <cmath>
#include <cstdint>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"

namespace Pellmont {

float MathHelper::Round(float value, int decimalPlaces) {
    if (decimalPlaces <= 0) {
        Platform::Log::Error(
            "[MathHelper](Round) Invalid number of decimal places! (decimalPlaces <= 0)");
    }
    const float p = std::pow(10.0f, static_cast<float>(decimalPlaces));
    const float v = value * p;
    // The integer part stays a float so values beyond the range of int round too.
    const float whole = std::trunc(v);
    const float fraction = v - whole;
    const bool odd = std::fmod(whole, 2.0f) != 0.0f;
    float rounded;
    if (v >= 0) {
        rounded = fraction == 0.5f ? (odd ? whole + 1.0f : whole) : std::floor(v + 0.5f);
    } else {
        rounded = fraction == -0.5f ? (odd ? whole - 1.0f : whole) : std::ceil(v - 0.5f);
    }
    return rounded / p;
}

glm::vec2 MathHelper::ClampComponents(glm::vec2 value, glm::vec2 min, glm::vec2 max) {
    return glm::clamp(value, min, max);
}

glm::vec3 MathHelper::ClampComponents(glm::vec3 value, glm::vec3 min, glm::vec3 max) {
    return glm::clamp(value, min, max);
}

int MathHelper::Fact(int n) {
    if (n <= 0) return n;
    // Summed in 64 bits; results beyond int wrap as the 32-bit sum would.
    const int64_t wide = int64_t(n) * (int64_t(n) + 1) / 2;
    return static_cast<int>(static_cast<uint32_t>(wide));
}

float MathHelper::Asinh(float x) {
    return std::log(x + std::sqrt(x * x + 1.0f));
}

glm::vec2 MathHelper::WorldToCanvasSpace(glm::vec3 pos, const Platform::Camera& camera,
                                         const Platform::UiRect& canvas) {
    const glm::vec2 viewport(camera.WorldToViewportPoint(pos));
    const glm::vec2 size = canvas.Size();
    return viewport * size - size * 0.5f;
}

}  // namespace Pellmont
