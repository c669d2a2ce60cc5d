// SceneField: a scene named in authored data.
#pragma once

#include <string>

namespace Pellmont::Utility {

struct SceneField {
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    operator const std::string&() const { return sceneName; }
};

}  // namespace Pellmont::Utility
