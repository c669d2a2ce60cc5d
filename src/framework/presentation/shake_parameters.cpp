/*
 * Copies or merges parameter sets level by level. An override first hands the other set to its
 * base class, then adds its own parameter if the other set turns out to have it. Sets of different
 * kinds can therefore be combined, and a parameter the other set lacks keeps its value.
 */
#include "framework/presentation/shake_parameters.h"

namespace Pellmont {

void ShakeParameters::Copy(const ShakeParameters& other) {
    Intensity.Copy(other.Intensity);
    Speed.Copy(other.Speed);
    Decay.Copy(other.Decay);
    Scale.Copy(other.Scale);
}

void ShakeParameters::Merge(const ShakeParameters& other) {
    Intensity.Merge(other.Intensity);
    Speed.Merge(other.Speed);
    Decay.Merge(other.Decay);
    Scale.Merge(other.Scale);
}

std::unique_ptr<ShakeParameters> ShakeParameters::Merge(const ShakeParameters& a, const ShakeParameters& b) {
    std::unique_ptr<Platform::DataAsset> copy = a.CloneAsset();
    // The clone comes back typed as the asset base, so ownership is released and taken up again
    // under the derived type.
    std::unique_ptr<ShakeParameters> merged(static_cast<ShakeParameters*>(copy.release()));
    // Virtual, so the kind of `a` decides: a FerrandShakeParams merged with a
    // DirectionalShakeParameters takes part in Direction but keeps its Distance.
    merged->Merge(b);
    return merged;
}

void DirectionalShakeParameters::Copy(const ShakeParameters& other) {
    ShakeParameters::Copy(other);
    if (auto* d = dynamic_cast<const DirectionalShakeParameters*>(&other)) Direction.Copy(d->Direction);
}

void DirectionalShakeParameters::Merge(const ShakeParameters& other) {
    ShakeParameters::Merge(other);
    if (auto* d = dynamic_cast<const DirectionalShakeParameters*>(&other)) Direction.Merge(d->Direction);
}

void FerrandShakeParams::Copy(const ShakeParameters& other) {
    DirectionalShakeParameters::Copy(other);
    if (auto* f = dynamic_cast<const FerrandShakeParams*>(&other)) Distance.Copy(f->Distance);
}

void FerrandShakeParams::Merge(const ShakeParameters& other) {
    DirectionalShakeParameters::Merge(other);
    if (auto* f = dynamic_cast<const FerrandShakeParams*>(&other)) Distance.Merge(f->Distance);
}

}  // namespace Pellmont
