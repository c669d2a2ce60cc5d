// SharedValue: a read-only value kept in content so that many components use the same one.
#pragma once

#include "platform/scene/data_asset.h"

namespace Bagwright {

template <class T>
class SharedValue : public Platform::DataAsset {
public:
    virtual T Value() const = 0;
    operator T() const { return Value(); }
};

}  // namespace Bagwright
