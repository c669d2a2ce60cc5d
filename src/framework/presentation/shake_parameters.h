// Shake parameter sets: the shape of a shake as a data asset. Each parameter may override or
// blend with the authored set when a shake is triggered with another set.
#pragma once

#include <memory>

#include "framework/core/pm_data_asset.h"
#include "framework/presentation/overridable_parameter.h"

namespace Pellmont {

class ShakeParameters : public Platform::DataAssetOf<ShakeParameters, PMDataAsset> {
public:
    /// Starting intensity of a shake.
    Shake::OverridableFloat Intensity{1, Shake::OverrideMode::None};
    /// Oscillations per second (directional shakes).
    Shake::OverridableFloat Speed{1, Shake::OverrideMode::None};
    /// Fraction of the intensity lost every frame.
    Shake::OverridableFloat Decay{0.1f, Shake::OverrideMode::None};
    /// Per-axis factor on the displacement.
    Shake::OverridableVector3 Scale{glm::vec3(1), Shake::OverrideMode::None};

    ShakeParameters() = default;
    ShakeParameters(const ShakeParameters&) = default;
    ShakeParameters& operator=(const ShakeParameters&) = default;

    /// The four common parameters; kinds add their own when `other` is of their kind.
    virtual void Copy(const ShakeParameters& other);
    virtual void Merge(const ShakeParameters& other);

    /// A new set of a's kind: a copy of `a` with `b` merged in.
    static std::unique_ptr<ShakeParameters> Merge(const ShakeParameters& a, const ShakeParameters& b);
};

class DirectionalShakeParameters : public Platform::DataAssetOf<DirectionalShakeParameters, ShakeParameters> {
public:
    Shake::OverridableVector3 Direction{glm::vec3(0), Shake::OverrideMode::None};

    void Copy(const ShakeParameters& other) override;
    void Merge(const ShakeParameters& other) override;
};

/// The look-ahead wobble's set: how far ahead the point it keeps looking at lies.
class FerrandShakeParams : public Platform::DataAssetOf<FerrandShakeParams, DirectionalShakeParameters> {
public:
    Shake::OverridableFloat Distance{3, Shake::OverrideMode::None};

    void Copy(const ShakeParameters& other) override;
    void Merge(const ShakeParameters& other) override;
};

}  // namespace Pellmont
