// Small helpers on scene objects that look at the object's own active flag only.
#pragma once

namespace Platform {
class GameObject;
}

namespace Pellmont::Core {

class PMCoreHelper {
public:
    static void ActivateIfInactive(Platform::GameObject& obj);
    static void DeactivateIfActive(Platform::GameObject& obj);
};

}  // namespace Pellmont::Core
