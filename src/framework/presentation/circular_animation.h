// CircularAnimation: a sine or cosine wave over one turn per unit of interpolant, mapped into
// [0, 1].
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/presentation/animation_object.h"
#include "platform/scene/enum_names.h"

namespace Pellmont::Animation {

enum class CircularMode : int32_t { Sin = 0, Cos = 1 };

class CircularAnimation : public Platform::DataAssetOf<CircularAnimation, AnimationObject> {
public:
    CircularMode Mode = CircularMode::Sin;

protected:
    /// (wave(2π × interpolant) + 1) / 2; not a number for a mode outside the enumeration.
    float DoAnimation(float interpolant, float scalar) const override;
};

}  // namespace Pellmont::Animation

template <>
struct Platform::EnumTable<Pellmont::Animation::CircularMode> {
    using E = Pellmont::Animation::CircularMode;
    static constexpr std::pair<E, std::string_view> entries[] = {{E::Sin, "Sin"}, {E::Cos, "Cos"}};
};
