// SceneDataPair: one level, its scene and the optional data asset with its settings.
#pragma once

#include <string>

#include "framework/core/scene_field.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/ref.h"

namespace Pellmont {

struct SceneDataPair {
    Utility::SceneField Scene;
    Platform::Ref<const Platform::DataAsset> Data;

    const std::string& SceneName() const { return Scene.sceneName; }
};

/// Reads the level's data as a T; none when it is absent or of another type.
template <class T>
const T* DataAs(const SceneDataPair& pair) {
    return dynamic_cast<const T*>(pair.Data.Get());
}

}  // namespace Pellmont
