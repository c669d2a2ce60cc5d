// SharedFloat: a shared number, such as the tableau's snap distance.
#pragma once

#include <string>

#include "game/data/shared_value.h"

namespace Bagwright {

class SharedFloat final : public Platform::DataAssetOf<SharedFloat, SharedValue<float>> {
public:
    SharedFloat() = default;
    SharedFloat(std::string name, float value) : value(value) { SetName(std::move(name)); }

    float Value() const override { return value; }

private:
    float value = 0.0f;
};

}  // namespace Bagwright
