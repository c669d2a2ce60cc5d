// MathHelper: the numeric helpers the framework shares, in single precision.
#pragma once

#include <glm/glm.hpp>

namespace Platform {
class Camera;
class UiRect;
}  // namespace Platform

namespace Pellmont {

class MathHelper {
public:
    /// 2π as a 32-bit float.
    static constexpr float Rad = 6.2831855f;

    /// `value` rounded to `decimalPlaces` decimals, exact halves to the even neighbour. A count
    /// of 0 or less is reported as an error and still computed (0 rounds to a whole number).
    static float Round(float value, int decimalPlaces);

    /// Each component clamped to its own range.
    static glm::vec2 ClampComponents(glm::vec2 value, glm::vec2 min, glm::vec2 max);
    static glm::vec3 ClampComponents(glm::vec3 value, glm::vec3 min, glm::vec3 max);

    /// Where the world point `pos` shows on `canvas` (the canvas's rectangle), seen by
    /// `camera`, relative to the canvas centre.
    static glm::vec2 WorldToCanvasSpace(glm::vec3 pos, const Platform::Camera& camera, const Platform::UiRect& canvas);

    /// One turn less when `r` has reached a full turn; only one subtraction.
    static float LoopRad(float r) { return r >= Rad ? r - Rad : r; }

    /// The sum 1 + 2 + ... + n for n > 0 (not the product), and n itself for n <= 0.
    static int Fact(int n);

    /// The inverse hyperbolic sine, as ln(x + sqrt(x² + 1)).
    static float Asinh(float x);
};

}  // namespace Pellmont
