// Object templates: a named builder that creates an object tree with its components and wires
// their references. Instantiating runs the builder again; there is no deep copy.
#pragma once

#include <functional>
#include <string>

namespace Platform {

class GameObject;

struct ObjectTemplate {
    std::string name;
    /// Fills in the new root object (already named after the template).
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace Platform
